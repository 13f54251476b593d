#include "platform/graphics/render/glx_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/io/shared_libraries.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace meridian {
namespace {

// Names of the GLX protocol's attributes.
constexpr int kVisualId = 0x800B;
constexpr int kDrawableType = 0x8010;
constexpr int kWindowBit = 0x1;
constexpr int kRenderType = 0x8011;
constexpr int kRgbaBit = 0x1;
constexpr int kDoubleBuffer = 5;
constexpr int kRedSize = 8;
constexpr int kGreenSize = 9;
constexpr int kBlueSize = 10;
constexpr int kMajorVersion = 0x2091;
constexpr int kMinorVersion = 0x2092;
constexpr int kProfileMask = 0x9126;
constexpr int kEsProfileBit = 0x4;

/// The context that `GlxWindow` last made current on this thread, if it still is.
thread_local bool isCurrent = false;

/// Whether the X server refused a request while `RefusalWatch` watched.
std::atomic<bool> wasRefused = false;

int NoteRefusal(Display*, XErrorEvent*) {
  wasRefused = true;
  return 0;
}

bool HasExtension(std::string_view extensions, std::string_view name) {
  for (size_t start = 0; start < extensions.size();) {
    const size_t end = std::min(extensions.find(' ', start), extensions.size());
    if (extensions.substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

#define MERIDIAN_X_FUNCTIONS(EACH) \
  EACH(XGetWindowAttributes)       \
  EACH(XCreateGC)                  \
  EACH(XFreeGC)                    \
  EACH(XSetErrorHandler)           \
  EACH(XScreenNumberOfScreen)      \
  EACH(XInitImage)                 \
  EACH(XPutImage)                  \
  EACH(XSync)                      \
  EACH(XVisualIDFromVisual)        \
  EACH(XFree)

namespace {

/// The X library ends the process when the server refuses a request, unless told otherwise; while
/// this lives, a refusal is noted instead, for the requests that it follows to the server. The
/// handler is the process's, as SDL's own are while it makes a context.
class RefusalWatch {
 public:
  using Handler = int (*)(Display*, XErrorEvent*);

  RefusalWatch(Display* display, Handler (*setHandler)(Handler), int (*sync)(Display*, Bool))
      : _display(display), _setHandler(setHandler), _sync(sync) {
    _sync(_display, False);
    wasRefused = false;
    _previous = _setHandler(NoteRefusal);
  }
  RefusalWatch(const RefusalWatch&) = delete;
  ~RefusalWatch() { _setHandler(_previous); }

  /// Waits for the server to answer what came before.
  bool WasRefused() {
    _sync(_display, False);
    return wasRefused;
  }

 private:
  Display* _display;
  Handler (*_setHandler)(Handler);
  int (*_sync)(Display*, Bool);
  Handler _previous = nullptr;
};

}  // namespace

struct GlxWindow::Functions {
  MERIDIAN_FUNCTION_TABLE(MERIDIAN_X_FUNCTIONS)
  void* (*getProcAddress)(const unsigned char* name) = nullptr;
  const char* (*queryExtensions)(Display* display, int screen) = nullptr;
  void** (*chooseConfig)(Display* display, int screen, const int* attributes, int* count) = nullptr;
  int (*getConfigAttribute)(Display* display, void* config, int attribute, int* value) = nullptr;
  void* (*createContext)(Display* display, void* config, void* shared, int direct,
                         const int* attributes) = nullptr;
  void (*destroyContext)(Display* display, void* context) = nullptr;
  int (*makeCurrent)(Display* display, unsigned long draw, unsigned long read,
                     void* context) = nullptr;
  void (*swapBuffers)(Display* display, unsigned long drawable) = nullptr;
  XWindowAttributes attributes{};

  template <class Function>
  bool Find(const char* name, Function& function) const {
    function =
        reinterpret_cast<Function>(getProcAddress(reinterpret_cast<const unsigned char*>(name)));
    return function != nullptr;
  }
};

std::unique_ptr<GlxWindow> GlxWindow::Find(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  const unsigned long drawable = info.info.x11.window;
  // The X library is SDL's; the GL library is the one that SDL's window for GL would take, and it
  // stays loaded: Mesa leaks its tables when it is unloaded.
  constexpr std::array kLibraries = {"libX11.so.6", "libGL.so.1"};
  auto functions = std::make_unique<Functions>();
  MERIDIAN_LOAD_FUNCTION_TABLE(*functions, kLibraries, MERIDIAN_X_FUNCTIONS);
  if (!functions->isLoaded) return nullptr;
  std::vector<void*> libraries;
  if (!OpenLibraries(std::array{"libGL.so.1"}, libraries) ||
      !FindSymbol(libraries, "glXGetProcAddressARB", functions->getProcAddress)) {
    return nullptr;
  }
  XWindowAttributes& attributes = functions->attributes;
  if (!functions->XGetWindowAttributes(display, drawable, &attributes) || !attributes.visual) {
    return nullptr;
  }
  const Visual& visual = *attributes.visual;
  if ((attributes.depth != 24 && attributes.depth != 32) || visual.red_mask != 0xff0000 ||
      visual.green_mask != 0xff00 || visual.blue_mask != 0xff) {
    return nullptr;
  }
  return std::unique_ptr<GlxWindow>(new GlxWindow(display, drawable, std::move(functions)));
}

bool GlxWindow::IsCurrent() { return isCurrent; }

GlxWindow::GlxWindow(void* display, unsigned long drawable, std::unique_ptr<Functions> functions)
    : _display(display), _drawable(drawable), _functions(std::move(functions)) {}

GlxWindow::~GlxWindow() {
  if (!_context) return;
  LetGo();
  _functions->destroyContext(static_cast<Display*>(_display), _context);
}

bool GlxWindow::ShowPicture(const Bitmap& picture) {
  const XWindowAttributes& attributes = _functions->attributes;
  if (picture.width != attributes.width || picture.height != attributes.height) return false;
  // The server's pixels are 0x00RRGGBB words, which the X library sends in the server's order.
  std::vector<uint32_t> words(static_cast<size_t>(picture.width) * picture.height);
  const uint8_t* from = picture.pixels.data();
  for (uint32_t& word : words) {
    word = uint32_t{from[0]} << 16 | uint32_t{from[1]} << 8 | from[2];
    from += Bitmap::kChannels;
  }
  XImage image{};
  image.width = picture.width;
  image.height = picture.height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char*>(words.data());
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = attributes.depth;
  image.bytes_per_line = picture.width * 4;
  image.bits_per_pixel = 32;
  image.red_mask = attributes.visual->red_mask;
  image.green_mask = attributes.visual->green_mask;
  image.blue_mask = attributes.visual->blue_mask;
  if (!_functions->XInitImage(&image)) return false;
  auto* display = static_cast<Display*>(_display);
  RefusalWatch watch(display, _functions->XSetErrorHandler, _functions->XSync);
  GC context = _functions->XCreateGC(display, _drawable, 0, nullptr);
  _functions->XPutImage(display, _drawable, context, &image, 0, 0, 0, 0, picture.width,
                        picture.height);
  _functions->XFreeGC(display, context);
  return !watch.WasRefused();
}

bool GlxWindow::CreateContext() {
  Functions& functions = *_functions;
  auto* display = static_cast<Display*>(_display);
  const int screen = functions.XScreenNumberOfScreen(functions.attributes.screen);
  if (!functions.Find("glXQueryExtensionsString", functions.queryExtensions)) return false;
  const char* extensions = functions.queryExtensions(display, screen);
  if (!extensions || !HasExtension(extensions, "GLX_ARB_create_context") ||
      !HasExtension(extensions, "GLX_EXT_create_context_es2_profile") ||
      !functions.Find("glXChooseFBConfig", functions.chooseConfig) ||
      !functions.Find("glXGetFBConfigAttrib", functions.getConfigAttribute) ||
      !functions.Find("glXCreateContextAttribsARB", functions.createContext) ||
      !functions.Find("glXDestroyContext", functions.destroyContext) ||
      !functions.Find("glXMakeContextCurrent", functions.makeCurrent) ||
      !functions.Find("glXSwapBuffers", functions.swapBuffers)) {
    return false;
  }
  constexpr std::array<int, 15> kConfig = {kDrawableType,
                                           kWindowBit,
                                           kRenderType,
                                           kRgbaBit,
                                           kDoubleBuffer,
                                           1,
                                           kRedSize,
                                           8,
                                           kGreenSize,
                                           8,
                                           kBlueSize,
                                           8,
                                           0,
                                           0,
                                           0};
  int count = 0;
  void** configs = functions.chooseConfig(display, screen, kConfig.data(), &count);
  if (!configs) return false;
  // The window's pixels are of its visual's kind, which the context must draw.
  const auto visual = static_cast<int>(functions.XVisualIDFromVisual(functions.attributes.visual));
  void* chosen = nullptr;
  for (int i = 0; i < count && !chosen; ++i) {
    int id = 0;
    if (functions.getConfigAttribute(display, configs[i], kVisualId, &id) == 0 && id == visual) {
      chosen = configs[i];
    }
  }
  constexpr std::array<int, 7> kVersion = {kMajorVersion, 3, kMinorVersion, 0, kProfileMask,
                                           kEsProfileBit, 0};
  if (chosen) {
    RefusalWatch watch(display, functions.XSetErrorHandler, functions.XSync);
    _context = functions.createContext(display, chosen, nullptr, 1, kVersion.data());
    if (watch.WasRefused() && _context) {
      functions.destroyContext(display, std::exchange(_context, nullptr));
    }
  }
  functions.XFree(configs);
  if (!_context || !MakeCurrent()) return false;
  // Swaps wait for the display where the server's GL can say so.
  using SwapIntervalExt = void (*)(Display*, unsigned long, int);
  using SwapIntervalMesa = int (*)(unsigned);
  SwapIntervalExt swapIntervalExt = nullptr;
  SwapIntervalMesa swapIntervalMesa = nullptr;
  if (HasExtension(extensions, "GLX_EXT_swap_control") &&
      functions.Find("glXSwapIntervalEXT", swapIntervalExt)) {
    swapIntervalExt(display, _drawable, 1);
  } else if (HasExtension(extensions, "GLX_MESA_swap_control") &&
             functions.Find("glXSwapIntervalMESA", swapIntervalMesa)) {
    swapIntervalMesa(1);
  }
  return true;
}

bool GlxWindow::MakeCurrent() {
  isCurrent =
      _functions->makeCurrent(static_cast<Display*>(_display), _drawable, _drawable, _context);
  return isCurrent;
}

void GlxWindow::LetGo() {
  _functions->makeCurrent(static_cast<Display*>(_display), 0, 0, nullptr);
  isCurrent = false;
}

void GlxWindow::Swap() { _functions->swapBuffers(static_cast<Display*>(_display), _drawable); }

void* GlxWindow::FindFunction(const char* name) const {
  return _functions->getProcAddress(reinterpret_cast<const unsigned char*>(name));
}

}  // namespace meridian

#include "platform/graphics/render/glx_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/render/glx_protocol.h"
#include "platform/io/shared_libraries.h"

#include <sys/ipc.h>
#include <sys/shm.h>

// Last, for their macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <xcb/xcb.h>

namespace meridian {
namespace {

using namespace glx;

/// The context that `GlxWindow` last made current on this thread, if it still is.
thread_local bool isCurrent = false;

/// Whether the X server refused a request while `RefusalWatch` watched.
std::atomic<bool> wasRefused = false;

int NoteRefusal(Display*, XErrorEvent*) {
  wasRefused = true;
  return 0;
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

#define MERIDIAN_X_SHARED_MEMORY_FUNCTIONS(EACH) \
  EACH(XShmQueryExtension)                       \
  EACH(XShmAttach)                               \
  EACH(XShmDetach)                               \
  EACH(XShmPutImage)

/// The X server's extension for pictures in shared memory, which it reads without a copy.
struct SharedMemoryFunctions {
  MERIDIAN_FUNCTION_TABLE(MERIDIAN_X_SHARED_MEMORY_FUNCTIONS)
};

struct GlxWindow::Functions {
  MERIDIAN_FUNCTION_TABLE(MERIDIAN_X_FUNCTIONS)
  SharedMemoryFunctions sharedMemory;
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
  MERIDIAN_LOAD_FUNCTION_TABLE(functions->sharedMemory, std::array{"libXext.so.6"},
                               MERIDIAN_X_SHARED_MEMORY_FUNCTIONS);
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

namespace {

// Names and values of the GLX protocol's properties of a kind of drawing.
constexpr uint32_t kLevel = 3;
constexpr uint32_t kAlphaSize = 11;
constexpr uint32_t kVisualType = 0x22;
constexpr uint32_t kTrueColor = 0x8002;
constexpr uint32_t kSrgbCapable = 0x20B2;

/// The start of the server's answer to a request for its kinds of drawing.
struct ConfigsReply {
  uint8_t responseType;
  uint8_t unused;
  uint16_t sequence;
  uint32_t length;
  uint32_t configCount;
  uint32_t propertyCount;
};

/// The few calls of the X protocol's library, and of its part for GL, that ask for them.
#define MERIDIAN_XCB_FUNCTIONS(EACH) \
  EACH(xcb_connect)                  \
  EACH(xcb_connection_has_error)     \
  EACH(xcb_disconnect)

struct XcbFunctions {
  MERIDIAN_FUNCTION_TABLE(MERIDIAN_XCB_FUNCTIONS)
  unsigned (*getConfigs)(xcb_connection_t* connection, uint32_t screen) = nullptr;
  ConfigsReply* (*getConfigsReply)(xcb_connection_t* connection, unsigned request,
                                   void** error) = nullptr;
  uint32_t* (*getProperties)(const ConfigsReply* reply) = nullptr;
  int (*getPropertiesLength)(const ConfigsReply* reply) = nullptr;
};

}  // namespace

GlxWindow::PlainVisual GlxWindow::FindPlainVisual() {
  XcbFunctions functions;
  constexpr std::array kLibraries = {"libxcb.so.1", "libxcb-glx.so.0"};
  MERIDIAN_LOAD_FUNCTION_TABLE(functions, kLibraries, MERIDIAN_XCB_FUNCTIONS);
  std::vector<void*> libraries;
  if (!functions.isLoaded || !OpenLibraries(std::array{"libxcb-glx.so.0"}, libraries) ||
      !FindSymbol(libraries, "xcb_glx_get_fb_configs", functions.getConfigs) ||
      !FindSymbol(libraries, "xcb_glx_get_fb_configs_reply", functions.getConfigsReply) ||
      !FindSymbol(libraries, "xcb_glx_get_fb_configs_property_list", functions.getProperties) ||
      !FindSymbol(libraries, "xcb_glx_get_fb_configs_property_list_length",
                  functions.getPropertiesLength)) {
    return {};
  }
  int screen = 0;
  xcb_connection_t* connection = functions.xcb_connect(nullptr, &screen);
  PlainVisual found;
  if (!connection) return found;
  found.connection =
      std::shared_ptr<void>(connection, [close = functions.xcb_disconnect](void* open) {
        close(static_cast<xcb_connection_t*>(open));
      });
  if (!functions.xcb_connection_has_error(connection)) {
    void* error = nullptr;
    ConfigsReply* reply = functions.getConfigsReply(
        connection, functions.getConfigs(connection, static_cast<uint32_t>(screen)), &error);
    std::free(error);
    if (reply) {
      found.visual = ChoosePlainVisual(
          {functions.getProperties(reply),
           static_cast<size_t>(std::max(functions.getPropertiesLength(reply), 0))},
          reply->propertyCount);
      std::free(reply);
    }
  }
  return found;
}

std::optional<unsigned long> GlxWindow::ChoosePlainVisual(std::span<const uint32_t> properties,
                                                          size_t pairsEach) {
  std::optional<unsigned long> chosen;
  const size_t perConfig = pairsEach * 2;
  std::array<uint32_t, 4> least{};
  for (size_t start = 0; perConfig > 0 && start + perConfig <= properties.size();
       start += perConfig) {
    const auto get = [&](uint32_t name) -> std::optional<uint32_t> {
      for (size_t at = start; at < start + perConfig; at += 2) {
        if (properties[at] == name) return properties[at + 1];
      }
      return std::nullopt;
    };
    const auto is = [&](uint32_t name, uint32_t value) { return get(name) == value; };
    const auto has = [&](uint32_t name, uint32_t bit) { return (get(name).value_or(0) & bit); };
    if (!get(kVisualId).value_or(0) || !is(kVisualType, kTrueColor) || !is(kLevel, 0) ||
        !is(kDoubleBuffer, 1) || !has(kDrawableType, kWindowBit) || !has(kRenderType, kRgbaBit) ||
        !is(kRedSize, 8) || !is(kGreenSize, 8) || !is(kBlueSize, 8) || !is(kAlphaSize, 0) ||
        get(kSrgbCapable).value_or(0) != 0) {
      continue;
    }
    if (!get(kDepthSize)) continue;
    const std::array<uint32_t, 4> extras = {get(kSamples).value_or(0), *get(kDepthSize),
                                            get(kStencilSize).value_or(0),
                                            get(kAccumRedSize).value_or(0)};
    if (!chosen || extras < least) {
      chosen = *get(kVisualId);
      least = extras;
    }
  }
  if (least != std::array<uint32_t, 4>{}) chosen.reset();
  return chosen;
}

GlxWindow::GlxWindow(void* display, unsigned long drawable, std::unique_ptr<Functions> functions)
    : _display(display), _drawable(drawable), _functions(std::move(functions)) {}

GlxWindow::~GlxWindow() {
  LetGoOfSharedPicture();
  if (!_context) return;
  LetGo();
  _functions->destroyContext(static_cast<Display*>(_display), _context);
}

namespace {

/// The server's pixels are 0xAARRGGBB words, which the X library sends in the server's order;
/// `opaque` holds the bits of opacity, where the window has them.
void ToWords(const Bitmap& picture, uint32_t opaque, uint32_t* words) {
  const size_t count = static_cast<size_t>(picture.width) * picture.height;
  const uint8_t* from = picture.pixels.data();
  for (size_t i = 0; i < count; ++i) {
    uint32_t pixel;
    std::memcpy(&pixel, from + i * Bitmap::kChannels, sizeof(pixel));
    if constexpr (std::endian::native == std::endian::little) {
      // Red is the lowest byte and alpha the highest: red and blue change places.
      pixel = (pixel & 0xff) << 16 | (pixel & 0xff00) | (pixel >> 16 & 0xff);
    } else {
      pixel >>= 8;
    }
    words[i] = opaque | pixel;
  }
}

/// Of a window 32 bits deep, the bits that are none of the colours' are its opacity, which a
/// compositing desktop reads.
uint32_t GetOpaqueBits(const XImage& image) {
  return image.depth == 32
             ? ~static_cast<uint32_t>(image.red_mask | image.green_mask | image.blue_mask)
             : 0;
}

/// A segment of shared memory, which the system hands back once both sides have let go of it.
class SharedSegment {
 public:
  explicit SharedSegment(size_t bytes) : _bytes(bytes) {
    _id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (_id < 0) return;
    void* memory = shmat(_id, nullptr, 0);
    if (memory != reinterpret_cast<void*>(-1)) _memory = memory;
  }
  SharedSegment(const SharedSegment&) = delete;
  ~SharedSegment() {
    if (_memory) shmdt(_memory);
    if (_id >= 0) shmctl(_id, IPC_RMID, nullptr);
  }

  int GetId() const { return _id; }
  size_t GetBytes() const { return _bytes; }
  void* GetMemory() const { return _memory; }

 private:
  size_t _bytes;
  int _id = -1;
  void* _memory = nullptr;
};

}  // namespace

bool GlxWindow::ShowPicture(const Bitmap& picture) {
  auto* display = static_cast<Display*>(_display);
  // The window may have been resized since it opened.
  XWindowAttributes& attributes = _functions->attributes;
  if (!_functions->XGetWindowAttributes(display, _drawable, &attributes) ||
      picture.width != attributes.width || picture.height != attributes.height) {
    return false;
  }
  XImage image{};
  image.width = picture.width;
  image.height = picture.height;
  image.format = ZPixmap;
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
  // Through shared memory where the server is on this machine, which spares it reading the
  // picture from the connection; else through the connection.
  if (ShowShared(image, picture)) return true;
  std::vector<uint32_t> words(static_cast<size_t>(picture.width) * picture.height);
  ToWords(picture, GetOpaqueBits(image), words.data());
  image.data = reinterpret_cast<char*>(words.data());
  RefusalWatch watch(display, _functions->XSetErrorHandler, _functions->XSync);
  GC context = _functions->XCreateGC(display, _drawable, 0, nullptr);
  _functions->XPutImage(display, _drawable, context, &image, 0, 0, 0, 0, picture.width,
                        picture.height);
  _functions->XFreeGC(display, context);
  return !watch.WasRefused();
}

struct GlxWindow::SharedPicture {
  explicit SharedPicture(size_t bytes) : segment(bytes) {}

  SharedSegment segment;
  XShmSegmentInfo info{};
  bool isAttached = false;
};

void GlxWindow::PrepareSharedPicture() {
  const SharedMemoryFunctions& shared = _functions->sharedMemory;
  auto* display = static_cast<Display*>(_display);
  if (!shared.isLoaded || !shared.XShmQueryExtension(display)) return;
  const XWindowAttributes& attributes = _functions->attributes;
  const size_t bytes = static_cast<size_t>(attributes.width) * attributes.height * 4;
  auto prepared = std::make_unique<SharedPicture>(bytes);
  void* memory = prepared->segment.GetMemory();
  if (!memory) return;
  // Its pages are made now, rather than one at a time as the picture is written.
  std::memset(memory, 0, bytes);
  prepared->info = {.shmseg = 0,
                    .shmid = prepared->segment.GetId(),
                    .shmaddr = static_cast<char*>(memory),
                    .readOnly = True};
  // A server elsewhere refuses the segment.
  RefusalWatch watch(display, _functions->XSetErrorHandler, _functions->XSync);
  prepared->isAttached = shared.XShmAttach(display, &prepared->info);
  const bool isRefused = watch.WasRefused();
  _sharedPicture = std::move(prepared);
  if (isRefused) LetGoOfSharedPicture();
}

bool GlxWindow::ShowShared(XImage& image, const Bitmap& picture) {
  if (!_sharedPicture || !_sharedPicture->isAttached ||
      _sharedPicture->segment.GetBytes() !=
          static_cast<size_t>(image.bytes_per_line) * image.height) {
    return false;
  }
  auto* display = static_cast<Display*>(_display);
  ToWords(picture, GetOpaqueBits(image), reinterpret_cast<uint32_t*>(_sharedPicture->info.shmaddr));
  image.data = _sharedPicture->info.shmaddr;
  image.obdata = reinterpret_cast<char*>(&_sharedPicture->info);
  bool isShown = false;
  {
    RefusalWatch watch(display, _functions->XSetErrorHandler, _functions->XSync);
    GC context = _functions->XCreateGC(display, _drawable, 0, nullptr);
    _functions->sharedMemory.XShmPutImage(display, _drawable, context, &image, 0, 0, 0, 0,
                                          image.width, image.height, False);
    _functions->XFreeGC(display, context);
    isShown = !watch.WasRefused();
  }
  image.data = nullptr;
  image.obdata = nullptr;
  // The server lets go of the segment later, off the way to the picture.
  if (!isShown) LetGoOfSharedPicture();
  return isShown;
}

void GlxWindow::LetGoOfSharedPicture() {
  if (!_sharedPicture) return;
  if (_sharedPicture->isAttached) {
    auto* display = static_cast<Display*>(_display);
    RefusalWatch watch(display, _functions->XSetErrorHandler, _functions->XSync);
    _functions->sharedMemory.XShmDetach(display, &_sharedPicture->info);
    watch.WasRefused();
  }
  _sharedPicture.reset();
}

bool GlxWindow::CreateContext() {
  LetGoOfSharedPicture();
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
  // The window's pixels are of its visual's kind, which the context must draw; of the kinds of
  // context that draw them, the game takes the one with the least beside its colours, since it
  // draws without depth, stencil or samples, which each would cost a buffer of the window's size.
  const auto visual = static_cast<int>(functions.XVisualIDFromVisual(functions.attributes.visual));
  void* chosen = nullptr;
  std::array<int, 4> least{};
  for (int i = 0; i < count; ++i) {
    const auto get = [&](int attribute) {
      int value = 0;
      return functions.getConfigAttribute(display, configs[i], attribute, &value) == 0 ? value : -1;
    };
    if (get(kVisualId) != visual) continue;
    const std::array<int, 4> extras = {get(kSamples), get(kDepthSize), get(kStencilSize),
                                       get(kAccumRedSize)};
    if (std::ranges::any_of(extras, [](int value) { return value < 0; })) continue;
    if (!chosen || extras < least) {
      chosen = configs[i];
      least = extras;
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

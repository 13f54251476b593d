#include "platform/graphics/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <dlfcn.h>

#include <cmath>
#include <future>
#include <stdexcept>

#include "foundation/log.h"
#include "platform/graphics/camera.h"

namespace meridian {
namespace {

/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.9f;
constexpr int kMinimumSide = 160;
constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

[[noreturn]] void ThrowNoOpenGl() {
  throw std::runtime_error(fmt::format(
      "Meridian needs OpenGL ES 3: install libgles2, libegl1 and libgl1-mesa-dri, or the driver of "
      "your graphics card ({}).",
      SDL_GetError()));
}

SDL_Window* CreateWindow(const char* title, PixelSize size, Uint32 flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, flags | SDL_WINDOW_OPENGL);
  if (!window) ThrowNoOpenGl();
  return window;
}

/// Destroys the window when it throws.
SDL_GLContext CreateContext(SDL_Window* window) {
  if (SDL_GLContext context = SDL_GL_CreateContext(window)) return context;
  SDL_DestroyWindow(window);
  ThrowNoOpenGl();
}

/// SDL falls back to drawing into nothing, where the player would wait for a window in vain.
void StartDisplay() {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool isChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      (!isChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")) {
    throw std::runtime_error("Meridian found no display to open its window on.");
  }
}

PixelSize FitDesktop(PixelSize shape) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return shape;
  const float scale = std::min(
      {1.0f, desktop.w * kDesktopShare / shape.width, desktop.h * kDesktopShare / shape.height});
  return {static_cast<int>(std::lround(shape.width * scale)),
          static_cast<int>(std::lround(shape.height * scale))};
}

Vec2 GetSize(void (*get)(SDL_Window*, int*, int*), SDL_Window* window) {
  PixelSize size;
  get(window, &size.width, &size.height);
  return Vec2(std::max(size.width, 1), std::max(size.height, 1));
}

}  // namespace

// The context serves every later run of the process, so it is never closed.
void Window::RequireContext() {
  if (SDL_GL_GetCurrentContext() || GlxWindow::IsCurrent()) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoOpenGl();
  CreateContext(CreateWindow("", {1, 1}, SDL_WINDOW_HIDDEN));
}

Window::Window(const std::string& title, std::optional<PixelSize> size, bool isContextLater)
    : _shape(size.value_or(PixelSize{kReferenceWidth, kReferenceHeight})), _title(title) {
  // Asking the X server which visual to take is a round trip of its own, which goes meanwhile.
  std::future<GlxWindow::PlainVisual> plainVisual;
  if (isContextLater) plainVisual = std::async(std::launch::async, &GlxWindow::FindPlainVisual);
  StartDisplay();
  const PixelSize opened = size.value_or(FitDesktop(_shape));
  if (isContextLater && std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    // Of the visuals that the X server's GL draws, the plainest, as SDL's window for GL takes it;
    // only for this window. Its question's connection closes once the window is made.
    const GlxWindow::PlainVisual found = plainVisual.get();
    const std::optional<unsigned long> visual = found.visual;
    const char* const chosen = SDL_GetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID);
    const std::string before = chosen ? chosen : "";
    if (visual && before.empty()) {
      SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, fmt::format("{:#x}", *visual).c_str());
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               opened.width, opened.height, kFlags);
    if (visual && before.empty()) SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, "");
    if (_window) _glx = GlxWindow::Find(_window);
    if (_glx) {
      _display = _glx->GetDisplay();
      _drawable = _glx->GetDrawable();
      _glx->PrepareSharedPicture();
    } else if (_window) {
      SDL_DestroyWindow(std::exchange(_window, nullptr));
    }
  }
  if (!_glx) OpenForGl(opened);
  SDL_SetWindowMinimumSize(_window, kMinimumSide, kMinimumSide);
  SDL_StopTextInput();
  if (_context) FindPartialCopy();
  WatchVisibility();
}

void Window::OpenForGl(PixelSize size) {
  _window = CreateWindow(_title.c_str(), size, kFlags);
  _context = CreateContext(_window);
  // Keeps the driver loaded until the process ends: Mesa leaks its tables when it is unloaded.
  SDL_GL_LoadLibrary(nullptr);
  SDL_GL_SetSwapInterval(1);
  _display = nullptr;
  _drawable = 0;
}

// Through the X server's GL, for a context made with it, the back buffer can be copied to the
// window in parts, and is then never swapped, so it keeps its pixels.
void Window::FindPartialCopy() {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
  using GetPointer = void* (*)();
  using GetDrawable = unsigned long (*)();
  using QueryExtensions = const char* (*)(void* display, int screen);
  const auto find = [this](const char* name) {
    return _glx ? _glx->FindFunction(name) : SDL_GL_GetProcAddress(name);
  };
  const auto getContext = reinterpret_cast<GetPointer>(find("glXGetCurrentContext"));
  const auto getDisplay = reinterpret_cast<GetPointer>(find("glXGetCurrentDisplay"));
  const auto getDrawable = reinterpret_cast<GetDrawable>(find("glXGetCurrentDrawable"));
  const auto queryExtensions = reinterpret_cast<QueryExtensions>(find("glXQueryExtensionsString"));
  const auto copyPart = reinterpret_cast<CopyPart>(find("glXCopySubBufferMESA"));
  if (!getContext || !getDisplay || !getDrawable || !queryExtensions || !copyPart) return;
  // SDL may have made the context through EGL instead.
  if (getContext() == nullptr || getContext() != _context) return;
  _display = getDisplay();
  _drawable = getDrawable();
  const char* extensions = _display ? queryExtensions(_display, 0) : nullptr;
  if (!_drawable || !extensions ||
      std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
    return;
  }
  _copyPart = copyPart;
}

// The X server tells a client that asked for it when a window becomes wholly covered, partly
// covered or uncovered; a compositing desktop always says uncovered. The window is SDL's, so the
// question goes through a connection of the game's own, whose event mask is its own too, and the
// functions are looked up in the X library that SDL has already loaded.
struct Window::VisibilityWatch {
  using OpenDisplay = void* (*)(const char* name);
  using CloseDisplay = int (*)(void* display);
  using SelectInput = int (*)(void* display, unsigned long window, long mask);
  using Pending = int (*)(void* display);
  using NextEvent = int (*)(void* display, void* event);

  static constexpr long kVisibilityChangeMask = 1L << 16;
  static constexpr int kVisibilityNotify = 15;
  static constexpr int kFullyObscured = 2;

  // The start of the X library's event record for a change of visibility; the record is always
  // 24 longs long.
  struct VisibilityEvent {
    int type;
    unsigned long serial;
    int sendEvent;
    void* display;
    unsigned long window;
    int state;
  };
  union Event {
    int type;
    VisibilityEvent visibility;
    long padding[24];
  };

  void* display = nullptr;
  CloseDisplay close = nullptr;
  Pending pending = nullptr;
  NextEvent next = nullptr;

  ~VisibilityWatch() {
    if (display) close(display);
  }
};

void Window::WatchVisibility() {
  if (!_drawable) return;
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return;
  const auto find = [library](const char* name) { return dlsym(library, name); };
  using Watch = VisibilityWatch;
  const auto open = reinterpret_cast<Watch::OpenDisplay>(find("XOpenDisplay"));
  const auto select = reinterpret_cast<Watch::SelectInput>(find("XSelectInput"));
  auto watch = std::make_unique<Watch>();
  watch->close = reinterpret_cast<Watch::CloseDisplay>(find("XCloseDisplay"));
  watch->pending = reinterpret_cast<Watch::Pending>(find("XPending"));
  watch->next = reinterpret_cast<Watch::NextEvent>(find("XNextEvent"));
  dlclose(library);  // SDL keeps it loaded.
  if (!open || !select || !watch->close || !watch->pending || !watch->next) return;
  watch->display = open(nullptr);
  if (!watch->display) return;
  select(watch->display, _drawable, Watch::kVisibilityChangeMask);
  _visibility = std::move(watch);
}

bool Window::FollowVisibility() {
  if (!_visibility) return false;
  const bool before = _covered.load();
  VisibilityWatch::Event event{};
  while (_visibility->pending(_visibility->display) > 0) {
    _visibility->next(_visibility->display, &event);
    if (event.type == VisibilityWatch::kVisibilityNotify) {
      _covered = event.visibility.state == VisibilityWatch::kFullyObscured;
    }
  }
  return _covered.load() != before;
}

uint32_t Window::GetId() const { return SDL_GetWindowID(_window); }

bool Window::IsOutOfSight() const {
  return _covered || (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::LetGoOfContext() {
  if (!_glx) {
    SDL_GL_MakeCurrent(_window, nullptr);
  } else if (_context) {
    _glx->LetGo();
  }
}

void Window::TakeContext() {
  if (_glx && _context) {
    if (!_glx->MakeCurrent()) ThrowNoOpenGl();
    return;
  }
  if (_glx) {
    if (_glx->CreateContext()) {
      _context = _glx->GetContext();
      FindPartialCopy();
      return;
    }
    // The server's GL offers nothing for the window's kind of pixels: SDL's window for GL chooses
    // one that it does, in place of this one.
    PixelSize size;
    SDL_GetWindowSize(_window, &size.width, &size.height);
    _visibility.reset();
    _glx.reset();
    SDL_DestroyWindow(std::exchange(_window, nullptr));
    OpenForGl(size);
    SDL_SetWindowMinimumSize(_window, kMinimumSide, kMinimumSide);
    FindPartialCopy();
    WatchVisibility();
    return;
  }
  if (SDL_GL_MakeCurrent(_window, _context) != 0) ThrowNoOpenGl();
}

bool Window::ShowPicture(const Bitmap& picture) {
  if (!CanShowPicture() || !_glx->ShowPicture(picture)) return false;
  if (!std::exchange(_hasShownPicture, true)) LogInfo("The first picture is shown");
  return true;
}

void Window::EndThread() { SDL_TLSCleanup(); }

Window::~Window() {
  _visibility.reset();
  if (_glx) {
    _glx.reset();
  } else {
    SDL_GL_DeleteContext(_context);
  }
  SDL_DestroyWindow(_window);
}

Box Window::GetScreenArea() const {
  const Vec2 window = GetSize(SDL_GL_GetDrawableSize, _window);
  const float scale = std::min(window.x / _shape.width, window.y / _shape.height);
  const Vec2 size{std::min(window.x, std::ceil(_shape.width * scale)),
                  std::min(window.y, std::ceil(_shape.height * scale))};
  const Vec2 corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
  return {corner, corner + size};
}

Affine Window::GetEventToScreen() const {
  const Vec2 pixels = GetSize(SDL_GL_GetDrawableSize, _window);
  const Vec2 density = pixels / GetSize(SDL_GetWindowSize, _window);
  return {{density.x, 0}, {0, -density.y}, Vec2{0, pixels.y} - GetScreenArea().min};
}

bool Window::IsMinimized() const {
  return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Resize(PixelSize size) { SDL_SetWindowSize(_window, size.width, size.height); }

void Window::Present() {
  if (_glx) return _glx->Swap();
  SDL_GL_SwapWindow(_window);
}

void Window::PresentParts(std::span<const Box> parts) {
  const PixelSize size = GetPixelSize();
  const Box whole{{0, 0}, Vec2(size.width, size.height)};
  std::vector<Box> shown;
  for (const Box& part : parts.empty() ? std::span(&whole, 1) : parts) {
    const Box inside = part.Intersect(whole);
    if (inside.IsEmpty()) continue;
    shown.push_back({{std::floor(inside.min.x), std::floor(inside.min.y)},
                     {std::ceil(inside.max.x), std::ceil(inside.max.y)}});
  }
  // Each copy waits for the X server, which copies pixels far quicker than it answers a call.
  constexpr float kCopyCost = 16384;
  for (const Box& part : JoinNearby(shown, kCopyCost)) {
    const auto left = static_cast<int>(part.min.x);
    const auto bottom = static_cast<int>(part.min.y);
    _copyPart(_display, _drawable, left, bottom, static_cast<int>(part.max.x) - left,
              static_cast<int>(part.max.y) - bottom);
  }
}

PixelSize Window::GetPixelSize() const {
  const Vec2 size = GetSize(SDL_GL_GetDrawableSize, _window);
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

}  // namespace meridian

/*
 * Reads and disturbs the window that a test draws in, both through GL and as the X server holds
 * it. The GL functions work on the back buffer and need a current context. The X functions first
 * let FindXWindow settle the display, drawable and size, and look up each library function at run
 * time. Where a window or function is not found, they answer with an empty or negative result, or
 * do nothing.
 */
#include "tests/support/window_pictures.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <optional>

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace meridian {
namespace {

void MakeOpaque(Bitmap& bitmap) {
  // Alpha is the fourth byte of each pixel, so this visits bytes 3, 7, 11 and so on.
  for (size_t at = 3; at < bitmap.pixels.size(); at += Bitmap::kChannels) bitmap.pixels[at] = 255;
}

/// Finds a function of the X library, which SDL has loaded.
template <typename Function>
Function* FindX(const char* name) {
  // RTLD_NOLOAD gives a handle only to a library that is already loaded. The static keeps the
  // first answer for each function type, null included, so the first call has to come after SDL
  // has loaded the library.
  static void* const library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

struct XWindow {
  Display* display = nullptr;
  Drawable drawable = 0;
  ::Window root = 0;
  unsigned width = 0;
  unsigned height = 0;
};

/// The window of SDL's number `id`, or else the window whose context is current, if it is the X
/// server's. The game's window makes its context through the X server's GL, the tests' through
/// SDL's, and both load the same library.
std::optional<XWindow> FindXWindow(std::optional<uint32_t> id = std::nullopt) {
  XWindow window;
  if (id) {
    SDL_SysWMinfo info;
    // SDL fills in the rest only when the caller has first set the version it was built with.
    SDL_VERSION(&info.version);
    SDL_Window* shown = SDL_GetWindowFromID(*id);
    if (!shown || !SDL_GetWindowWMInfo(shown, &info) || info.subsystem != SDL_SYSWM_X11) {
      return std::nullopt;
    }
    window = {.display = info.info.x11.display, .drawable = info.info.x11.window};
  } else {
    static void* const library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return std::nullopt;
    using GetDisplay = Display* (*)();
    using GetDrawable = Drawable (*)();
    const auto getDisplay = reinterpret_cast<GetDisplay>(dlsym(library, "glXGetCurrentDisplay"));
    const auto getDrawable = reinterpret_cast<GetDrawable>(dlsym(library, "glXGetCurrentDrawable"));
    if (!getDisplay || !getDrawable) return std::nullopt;
    window = {.display = getDisplay(), .drawable = getDrawable()};
  }
  const auto getGeometry = FindX<decltype(XGetGeometry)>("XGetGeometry");
  // Without a current GLX context the display is null and the drawable 0, which ends here before
  // the X server is asked.
  if (!getGeometry || !window.display || !window.drawable) return std::nullopt;
  int x = 0;
  int y = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (!getGeometry(window.display, window.drawable, &window.root, &x, &y, &window.width,
                   &window.height, &border, &depth)) {
    return std::nullopt;
  }
  return window;
}

}  // namespace

std::string MakeNoisePicture(int side) {
  Bitmap bitmap{side, side};
  // A fixed start gives the same picture on every run. The state wraps at 32 bits, and the colours
  // come from its upper bytes, since the low bits of such a generator repeat in short cycles. The
  // first state is 1015568748, which gives red 60 and green 136.
  uint32_t state = 1;
  for (int i = 0; i < side * side; ++i) {
    state = state * 1664525 + 1013904223;
    bitmap.pixels.insert(bitmap.pixels.end(), {static_cast<uint8_t>(state >> 24),
                                               static_cast<uint8_t>(state >> 16), 90, 255});
  }
  return bitmap.EncodePng();
}

Bitmap ReadBackBuffer(PixelSize size) {
  Bitmap bitmap{size.width, size.height};
  const size_t row = static_cast<size_t>(size.width) * Bitmap::kChannels;
  bitmap.pixels.resize(row * size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // The buffer has room for unpadded rows only. An alignment of 8 left by other code would pad the
  // rows of an odd width and write past its end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL hands over the bottom row first, so row y changes places with row height - 1 - y. With 5
  // rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
  for (int y = 0; y < size.height / 2; ++y) {
    std::swap_ranges(bitmap.pixels.begin() + y * row, bitmap.pixels.begin() + (y + 1) * row,
                     bitmap.pixels.end() - (y + 1) * row);
  }
  MakeOpaque(bitmap);
  return bitmap;
}

void SpoilBackBuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // A scissor rectangle would limit the clear to a part of the buffer. The test stays disabled and
  // the clear colour stays set afterwards.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void CoverAndUncoverWindow() {
  const std::optional<XWindow> window = FindXWindow();
  const auto create = FindX<decltype(XCreateSimpleWindow)>("XCreateSimpleWindow");
  const auto map = FindX<decltype(XMapWindow)>("XMapWindow");
  const auto destroy = FindX<decltype(XDestroyWindow)>("XDestroyWindow");
  const auto sync = FindX<decltype(XSync)>("XSync");
  if (!window || !create || !map || !destroy || !sync) return;
  constexpr unsigned long kMagenta = 0xff00ff;
  constexpr unsigned kSide = 4096;
  // The cover is a child of the root window, and X puts a new window on top of its siblings. It
  // spans 4096 pixels each way from the screen's top left corner.
  const ::Window cover =
      create(window->display, window->root, 0, 0, kSide, kSide, 0, kMagenta, kMagenta);
  map(window->display, cover);
  // XSync returns once the server has handled all requests so far, so the mapping is not left
  // waiting in the queue, and after the second call the cover is already destroyed.
  sync(window->display, False);
  destroy(window->display, cover);
  sync(window->display, False);
}

Bitmap ReadShownWindow(std::optional<uint32_t> id) {
  const std::optional<XWindow> window = FindXWindow(id);
  const auto getImage = FindX<decltype(XGetImage)>("XGetImage");
  if (!window || !getImage) return {};
  // What was drawn reaches the server before the picture is asked for.
  if (!id) glFinish();
  XImage* image = getImage(window->display, window->drawable, 0, 0, window->width, window->height,
                           AllPlanes, ZPixmap);
  if (!image) return {};
  // The loop below can unpack only this layout: 32 bits a pixel, with red, green and blue in the
  // three lower bytes. A 16-bit screen, for one, gives an empty bitmap.
  if (image->bits_per_pixel != 32 || image->red_mask != 0xff0000 || image->green_mask != 0xff00 ||
      image->blue_mask != 0xff) {
    // Xlib's XDestroyImage is a macro over this pointer, so it needs no lookup. It frees the pixel
    // data as well.
    image->f.destroy_image(image);
    return {};
  }
  Bitmap bitmap{image->width, image->height};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * Bitmap::kChannels);
  for (int row = 0; row < bitmap.height; ++row) {
    for (int column = 0; column < bitmap.width; ++column) {
      uint32_t pixel = 0;
      // Rows are found by bytes_per_line, which may include padding, and not by the width.
      std::memcpy(&pixel, image->data + row * image->bytes_per_line + column * 4, 4);
      uint8_t* out =
          &bitmap.pixels[(static_cast<size_t>(row) * bitmap.width + column) * Bitmap::kChannels];
      // The pixel 0x00ff8040 becomes 255, 128, 64.
      out[0] = static_cast<uint8_t>(pixel >> 16);
      out[1] = static_cast<uint8_t>(pixel >> 8);
      out[2] = static_cast<uint8_t>(pixel);
    }
  }
  image->f.destroy_image(image);
  MakeOpaque(bitmap);
  return bitmap;
}

std::optional<unsigned long> FindVisualOfDepth(int depth) {
  const auto open = FindX<decltype(XOpenDisplay)>("XOpenDisplay");
  const auto close = FindX<decltype(XCloseDisplay)>("XCloseDisplay");
  const auto match = FindX<decltype(XMatchVisualInfo)>("XMatchVisualInfo");
  Display* display = open && close && match ? open(nullptr) : nullptr;
  if (!display) return std::nullopt;
  XVisualInfo info{};
  const bool isFound = match(display, DefaultScreen(display), depth, TrueColor, &info);
  // The connection is this function's own and is closed on both outcomes. The visual's id is a
  // plain number that outlasts it, unlike the pointer in `info`.
  close(display);
  if (!isFound) return std::nullopt;
  return info.visualid;
}

// False also when the window cannot be found or read, so it does not by itself prove a translucent
// pixel.
bool IsShownOpaque(uint32_t id) {
  const std::optional<XWindow> window = FindXWindow(id);
  const auto getImage = FindX<decltype(XGetImage)>("XGetImage");
  if (!window || !getImage) return false;
  XImage* image = getImage(window->display, window->drawable, 0, 0, window->width, window->height,
                           AllPlanes, ZPixmap);
  if (!image) return false;
  // The bits that are none of the colours' hold the opacity, where there are any.
  const uint32_t depthBits = image->depth >= 32 ? 0xffffffff : (1u << image->depth) - 1;
  // At depth 32 with 8 bits a colour this is 0xff000000, and a pixel 0x80ffffff fails. At depth 24
  // the colours take all the bits, this is 0, and every pixel passes.
  const uint32_t opacity =
      depthBits & ~static_cast<uint32_t>(image->red_mask | image->green_mask | image->blue_mask);
  bool isOpaque = image->bits_per_pixel == 32;
  for (int row = 0; row < image->height && isOpaque; ++row) {
    for (int column = 0; column < image->width && isOpaque; ++column) {
      uint32_t pixel = 0;
      std::memcpy(&pixel, image->data + row * image->bytes_per_line + column * 4, 4);
      isOpaque = (pixel & opacity) == opacity;
    }
  }
  image->f.destroy_image(image);
  return isOpaque;
}

}  // namespace meridian

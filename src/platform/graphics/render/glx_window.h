#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/graphics/render/bitmap.h"

struct SDL_Window;
struct _XImage;

namespace meridian {

/// SDL's window on an X server, opened without GL, with a GL context of the game's own. SDL's
/// window for GL loads the graphics driver and makes a trial context before the window exists;
/// this one is open at once, can show pictures that the processor drew while the driver loads, and
/// then takes its context through the X server's GL.
class GlxWindow {
 public:
  /// Nothing unless the window lies on an X server whose libraries can be found, and its pixels
  /// are of the usual kind: 8 bits of red, green and blue in 32.
  static std::unique_ptr<GlxWindow> Find(SDL_Window* window);
  /// What `FindPlainVisual` found, and the connection that asked, which stays open until this is
  /// let go of: an X server with no other client starts afresh as the last one closes, and refuses
  /// the connections that come meanwhile, SDL's among them.
  struct PlainVisual {
    std::optional<unsigned long> visual;
    std::shared_ptr<void> connection;
  };

  /// Of the X server's kinds of GL drawing on its first screen, the visual of one that draws 8 bits
  /// of red, green and blue into a window, double-buffered, with nothing beside them: no alpha,
  /// depth, stencil or samples, which each would cost a buffer of the window's size. It asks the
  /// server, on a connection of its own, and so does not load the graphics driver. Nothing when the
  /// server has no GL or no such kind.
  static PlainVisual FindPlainVisual();
  /// Of the server's kinds of drawing, each given as `pairsEach` pairs of a property's name and
  /// value, the visual that `FindPlainVisual` takes. A kind that writes its colours encoded for
  /// the eye (sRGB), as a context for OpenGL ES does wherever it can, is not plain.
  static std::optional<unsigned long> ChoosePlainVisual(std::span<const uint32_t> properties,
                                                        size_t pairsEach);
  /// Whether a context that this made is current on this thread.
  static bool IsCurrent();

  GlxWindow(const GlxWindow&) = delete;
  ~GlxWindow();

  /// Readies the server's shared memory for a picture of the window's size, where it has some for
  /// this process, so that `ShowPicture` finds it ready.
  void PrepareSharedPicture();
  /// Puts a picture of the window's size into it, top row first and opaque, and waits until the
  /// server has it. False when the sizes differ.
  bool ShowPicture(const Bitmap& picture);
  /// Makes an OpenGL ES 3 context for the window, current on this thread, and has swaps wait for
  /// the display. False when the server offers none for the window's kind of pixels.
  bool CreateContext();
  /// Of the context, on this thread. False when it cannot be taken.
  bool MakeCurrent();
  void LetGo();
  /// Shows the back buffer.
  void Swap();
  /// A function of the X server's GL; null when there is none.
  void* FindFunction(const char* name) const;

  /// Null until `CreateContext`.
  void* GetContext() const { return _context; }
  void* GetDisplay() const { return _display; }
  unsigned long GetDrawable() const { return _drawable; }

 private:
  struct Functions;

  GlxWindow(void* display, unsigned long drawable, std::unique_ptr<Functions> functions);
  struct SharedPicture;

  /// Through the shared memory readied for it; false where there is none.
  bool ShowShared(_XImage& image, const Bitmap& picture);
  /// Has the server let go of the shared memory of the picture that it showed, if it did.
  void LetGoOfSharedPicture();

  void* _display;
  unsigned long _drawable;
  std::unique_ptr<Functions> _functions;
  void* _context = nullptr;
  std::unique_ptr<SharedPicture> _sharedPicture;
};

}  // namespace meridian

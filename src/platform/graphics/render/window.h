#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/graphics/render/bitmap.h"
#include "platform/graphics/render/geometry.h"
#include "platform/graphics/render/glx_window.h"

struct SDL_Window;

namespace meridian {

/// A desktop window with its OpenGL ES context. However it is resized, the phone's screen inside
/// it keeps its shape. It must outlive the engine that draws into it.
class Window {
 public:
  /// Makes sure that a context is current, with no display if there is no window.
  static void RequireContext();

  /// Without a size, the screen has the reference shape and fits the desktop. Throws, with a
  /// sentence for the player, when there is no display or no OpenGL ES 3. With `isContextLater`,
  /// where the display can show a picture before the window has a context (an X server), the
  /// window opens without one, at once, and `TakeContext` makes it; elsewhere it opens with it.
  Window(const std::string& title, std::optional<PixelSize> size, bool isContextLater = false);
  Window(const Window&) = delete;
  ~Window();

  /// Where the screen lies in the window, in pixels from the bottom left.
  Box GetScreenArea() const;
  /// From the coordinates of a mouse event to the screen's pixels, y up.
  Affine GetEventToScreen() const;
  bool IsMinimized() const;
  /// SDL's number of the window, which its events carry.
  uint32_t GetId() const;
  /// Minimized, hidden, or wholly covered by other windows where the display reports it: nothing
  /// drawn would be seen. `FollowVisibility` reads the display's reports.
  bool IsOutOfSight() const;
  /// Reads what the display said of the window's visibility; true when it changed.
  bool FollowVisibility();
  /// As the player does by dragging its edge.
  void Resize(PixelSize size);
  /// Shows the back buffer, whose pixels are then lost.
  void Present();
  /// Whether `ShowPicture` can show a picture: the window opened without its context, which it has
  /// not taken yet.
  bool CanShowPicture() const { return _glx && !_context; }
  /// Before the window's context: shows a picture of its pixel size, top row first and opaque, and
  /// waits until the display has it. False when it cannot.
  bool ShowPicture(const Bitmap& picture);
  /// Whether `ShowPicture` has shown one.
  bool HasShownPicture() const { return _hasShownPicture; }

  /// Whether the window can show parts of its back buffer instead, which then keeps its pixels
  /// from one frame to the next, until the window's size changes. The X server's GL offers it.
  bool ShowsParts() const { return _copyPart != nullptr; }
  /// Shows these parts of the back buffer, in pixels from the bottom left; none shows it whole.
  /// Parts that lie near one another are shown in one copy, with what lies between them, which the
  /// back buffer holds as the window shows it.
  void PresentParts(std::span<const Box> parts);
  /// In pixels.
  PixelSize GetPixelSize() const;

  /// A window may be opened on one thread and drawn from another: the first lets its context go,
  /// and the second then takes it. Of a window that opened without its context, the first
  /// `TakeContext` makes it, on its thread, which may wait for the graphics driver.
  void LetGoOfContext();
  void TakeContext();
  /// For the end of a thread of the game's own that opened a window, or failed to: SDL keeps
  /// what it needs of each thread until told.
  static void EndThread();

 private:
  using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                            int height);

  /// Sets `_copyPart` where the context offers it.
  void FindPartialCopy();
  /// Asks the X server, on a connection of its own, to report when the window is covered.
  void WatchVisibility();

  /// SDL's window for GL, with its context.
  void OpenForGl(PixelSize size);

  SDL_Window* _window = nullptr;
  /// SDL's context, or the game's own through `_glx`.
  void* _context = nullptr;
  std::unique_ptr<GlxWindow> _glx;
  bool _hasShownPicture = false;
  PixelSize _shape;
  std::string _title;
  CopyPart _copyPart = nullptr;
  void* _display = nullptr;
  unsigned long _drawable = 0;
  struct VisibilityWatch;
  std::unique_ptr<VisibilityWatch> _visibility;
  std::atomic<bool> _covered = false;
};

}  // namespace meridian

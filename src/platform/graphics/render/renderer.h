#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/graphics/render/batcher.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/graphics/render/damage.h"
#include "platform/graphics/render/draw_kind.h"
#include "platform/graphics/render/picture_census.h"

namespace meridian {

class Camera;
class Device;
class DrawList;
class Graphic;
class RenderTexture;
class Texture;
class Window;

/// Draws the world; a service. It touches OpenGL only when a picture is really wanted, and opens a
/// context of its own if there is no window.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Where `Present` draws. The window must outlive the engine.
  void SetWindow(Window& window) { _window = &window; }
  bool IsPresenting() const { return _window != nullptr; }
  /// Draws the screen into the window, unless nothing has changed. Answers whether it drew.
  /// Pictures and glyphs are readied for a few milliseconds in each call, and until all of them are
  /// ready the window keeps what it shows; a call that ends such a wait by uploading the last of
  /// them leaves the drawing to the next. The screen's picture lasts from frame to frame, and
  /// only the part of it that differs from the last frame is drawn again, unless that is most of
  /// it.
  bool Present();
  /// Has the next `Present` show the window's picture again, as after the window was uncovered.
  void ShowAgain() { _mustShow = true; }
  /// Has the next `Present` draw the whole screen.
  void RedrawWhole() { _damage.Forget(); }
  /// What the last `Present` that drew drew again; empty when it drew the whole screen.
  std::span<const Box> GetLastDamage() const { return _lastDamage.GetBoxes(); }
  /// The picture that the window shows, premultiplied; empty before the first.
  Bitmap ReadScreen();
  /// Whether the last `Present` drew nothing for that reason.
  bool IsAwaitingPictures() const { return _isAwaitingPictures; }
  /// Whether the next frame has work of its own to do: pictures or glyphs to wait for, a
  /// preload, a warm-up or an uncovered window to show.
  bool HasWorkLeft() const {
    return _isAwaitingPictures || _lacksGlyphs || _mustShow || _uncovering || !_preloads.empty() ||
           IsWarmingUp();
  }

  /// Has the window ready its shaders for what it will draw, one kind in each frame from the first
  /// picture on, since the software rasteriser takes up to 150 ms over each; then the same kinds
  /// for drawing into a picture, which it compiles apart. Without a window it does nothing.
  void WarmUp(std::vector<DrawKind> kinds);
  bool IsWarmingUp() const { return !_warmUps.empty() || !_pictureWarmUps.empty(); }

  /// Starts to decode what is on the screen, before there is a window to show it in. Large pictures
  /// are decoded whole, since their bands would wait for the window.
  void DecodeAhead();
  /// The window's first picture as the processor draws it, for a window that has no context yet: a
  /// picture of the window's `size`, top row first and opaque, with the screen drawn in `area`
  /// (pixels from the window's bottom left, as `Window::GetScreenArea` gives it) and black around
  /// it, as `Present` would draw it. It waits for the pictures that `DecodeAhead` started, and
  /// batches the screen again if it has changed since. Nothing when some of the screen needs the
  /// graphics card (a shader of its own, a mask, a camera that draws into a picture, glyphs) or a
  /// picture cannot be decoded.
  std::optional<Bitmap> DrawFirstPicture(PixelSize size, const Box& area);
  /// Readies a picture ahead of its first frame, with at most one upload in each frame. Call it
  /// until it answers true, which without a window it does at once.
  bool Preload(Texture& texture);
  /// The same for every picture that the camera draws into its target.
  bool Preload(const Camera& camera);
  /// Answers whether the pictures and glyphs of the screen as it is without `cover`, which hides
  /// what lies under it, are ready, as `Present` would want them in the frame that uncovers it. If
  /// not, the next `Present` readies them for a few milliseconds before it draws, so that their
  /// uploads fall in the drawing of a frame. Once they are, the cameras on the screen that draw
  /// into pictures draw there, in a call of their own. Call it after each frame's drawing until it
  /// answers true, which without a window it does at once.
  bool PreloadUncovered(const Graphic& cover);
  /// A picture of the screen's size that a camera draws the way up that the screen is drawn, for a
  /// picture that stands in for a part of the screen with the same pixels.
  std::shared_ptr<RenderTexture> CreateScreenPicture(std::string name);

  /// The screen as it is now.
  Bitmap Capture();
  /// What the graphics card holds of pictures now, the largest first; empty without a window.
  std::vector<PictureCopy> TakePictureCensus();
  /// Draws what the camera sees into its target.
  void Render(const Camera& camera);
  /// Premultiplied.
  Bitmap ReadPixels(RenderTexture& texture);
  /// The same into `into`, whose memory is kept when it is already of that size.
  void ReadPixels(RenderTexture& texture, Bitmap& into);
  /// Makes the picture's memory on the graphics card ahead of its first drawing, by clearing it.
  void Clear(RenderTexture& texture);

  /// The half of a frame that needs no graphics card, for the whole screen. Answers the number of
  /// draw calls. With a window, new glyphs are left to another thread, and `Present` adds them.
  size_t BuildBatches(const DrawList& list);
  /// The other half: draws the last batches and waits until they are done.
  void DrawBatches(Color background, RenderTexture& target);

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  enum class Rendering { Unchanged, Drawn, AwaitingPictures };

  Device& GetDevice();
  /// Unless `always`, only when what it would draw differs from what it last drew there. With
  /// `mayWait`, in a window, not until its pictures are on the graphics card, rather than decode
  /// them at once.
  Rendering Render(const Camera& camera, bool always, bool mayWait = false);
  /// Draws the cameras that have targets; with `mayWait`, those whose pictures are ready, the
  /// others keeping what they drew last. Answers what is on the screen.
  const DrawList& PrepareScreen(bool mayWait);
  /// Of the pictures that the batcher holds.
  bool PreloadBatched();
  /// Makes the batcher's pieces of the list's items but `left`; `Batcher::Finish` then makes its
  /// batches.
  void Batch(const DrawList& list, const Graphic* left = nullptr);
  /// These two answer whether the batches can be drawn in what is left of this frame. The first
  /// also tells whether it had pictures to upload.
  bool UploadBatchedPictures(Deadline deadline, bool& hasUploaded);
  bool UploadPictures(std::span<Texture* const> pictures, Deadline deadline, bool& hasUploaded);
  bool AddMissingGlyphs(const DrawList& list, Deadline deadline);
  void UploadOnePreload();
  /// Does what `PreloadUncovered` left to this frame.
  void ReadyUncovered();
  /// Shows the window's new picture, which differs from the last only in `damage` unless that is
  /// empty. Without parts, the screen's picture must be in the window's back buffer already.
  void Show(const Box& area, std::span<const Box> damage);
  void WarmUpOne();

  Batcher _batcher;
  std::unique_ptr<Device> _device;
  Window* _window = nullptr;
  std::optional<uint64_t> _presentedChangeCount;
  std::vector<std::weak_ptr<Texture>> _preloads;
  /// What a cover left to the next `Present` to ready: every picture that it hides, and whether
  /// glyphs are awaited.
  struct Uncovering {
    std::vector<std::weak_ptr<Texture>> pictures;
    bool lacksGlyphs = false;
  };
  std::optional<Uncovering> _uncovering;
  std::deque<DrawKind> _warmUps;
  std::deque<DrawKind> _pictureWarmUps;
  DamageTracker _damage;
  /// Of the targets of the cameras on the screen: their stamp and the digest of their drawing, as
  /// they were drawn last.
  std::unordered_map<const Texture*, std::pair<uint64_t, uint64_t>> _renderedTargets;
  Region _lastDamage;
  /// Where the screen lies in the window, and the window's size, at the last frame.
  std::pair<Box, PixelSize> _shownWindow;
  bool _lacksGlyphs = false;
  bool _isAwaitingPictures = false;
  /// Whether the last `Present` that batched the screen lacked some of its pictures.
  bool _waitsForPictures = false;
  bool _mustShow = false;
  /// The engine's change count when `DecodeAhead` last batched the screen.
  std::optional<uint64_t> _decodedAheadChangeCount;
};

}  // namespace meridian

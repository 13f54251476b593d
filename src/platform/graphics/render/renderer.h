#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/render/batcher.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/graphics/render/draw_kind.h"

namespace meridian {

class Camera;
class Device;
class DrawList;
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
  /// ready the window keeps what it shows.
  bool Present();
  /// Whether the last `Present` drew nothing for that reason.
  bool IsAwaitingPictures() const { return _isAwaitingPictures; }

  /// Has the window ready its shaders for what it will draw, one kind in each frame from the first
  /// picture on, since the software rasteriser takes up to 150 ms over each. Without a window it
  /// does nothing.
  void WarmUp(std::vector<DrawKind> kinds);
  bool IsWarmingUp() const { return !_warmUps.empty(); }

  /// Starts to decode what is on the screen, before there is a window to show it in.
  void DecodeAhead();
  /// Readies a picture ahead of its first frame, with at most one upload in each frame. Call it
  /// until it answers true, which without a window it does at once.
  bool Preload(Texture& texture);

  /// The screen as it is now.
  Bitmap Capture();
  /// Draws what the camera sees into its target.
  void Render(const Camera& camera);
  /// Premultiplied.
  Bitmap ReadPixels(RenderTexture& texture);

  /// The half of a frame that needs no graphics card. Answers the number of draw calls. With a
  /// window, new glyphs are left to another thread, and `Present` adds them.
  size_t BuildBatches(const DrawList& list);
  /// The other half: draws the last batches and waits until they are done.
  void DrawBatches(Color background, RenderTexture& target);

 private:
  using Deadline = std::chrono::steady_clock::time_point;

  Device& GetDevice();
  /// Draws the cameras that have targets. Answers what is on the screen.
  const DrawList& PrepareScreen();
  void Batch(const DrawList& list);
  /// These two answer whether the batches can be drawn in what is left of this frame.
  bool UploadBatchedPictures(Deadline deadline);
  bool AddMissingGlyphs(const DrawList& list, Deadline deadline);
  void UploadOnePreload();
  void WarmUpOne();

  Batcher _batcher;
  std::unique_ptr<Device> _device;
  Window* _window = nullptr;
  std::optional<uint64_t> _presentedChangeCount;
  std::vector<std::weak_ptr<Texture>> _preloads;
  std::deque<DrawKind> _warmUps;
  bool _lacksGlyphs = false;
  bool _isAwaitingPictures = false;
};

}  // namespace meridian

#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "platform/graphics/gl/shader_program.h"
#include "platform/graphics/gl/texture_store.h"
#include "platform/graphics/material.h"
#include "platform/graphics/render/batcher.h"

namespace meridian {

/// Draws batches with OpenGL ES. A context must be current for as long as it lives.
class Device {
 public:
  Device();
  Device(const Device&) = delete;
  ~Device();

  /// Draws into the screen's picture, which lasts from one frame to the next, and shows it in
  /// `area`, the part of the window that shows the screen; the rest is left black. With `damage`,
  /// in the screen's pixels, it draws only there, and the rest keeps the last frame's picture.
  /// Without a background the first batch hides the whole screen, which is then not cleared.
  void DrawToWindow(std::span<const Batcher::Batch> batches, std::optional<Color> background,
                    const Box& area, std::span<const Box> damage = {});
  /// Shows the screen's last picture again.
  void ShowScreen(const Box& area);
  /// With the window's size, has `DrawToWindow` draw straight into the window's back buffer, for a
  /// window that keeps its pixels there from one frame to the next, rather than into a picture of
  /// its own.
  void DrawIntoWindow(std::optional<PixelSize> window) {
    _drawsIntoWindow = window.has_value();
    _windowSize = window.value_or(PixelSize{});
  }
  /// Whether the screen's picture is of that size, and holds the last frame.
  bool HoldsScreen(PixelSize size) const {
    return _screen.framebuffer != 0 && _screen.size == size;
  }
  /// The screen's picture, premultiplied, top row first.
  Bitmap ReadScreen();
  /// Whether a warm-up has drawn a pixel, at the bottom left, into the screen's picture or the
  /// window since the last call.
  bool TakeWarmUpPixel() { return std::exchange(_hasWarmUpPixel, false); }
  /// Top row first, as a file holds it, unless `isBottomRowFirst`.
  void DrawToTexture(std::span<const Batcher::Batch> batches, Color background, Texture& target,
                     bool isBottomRowFirst = false);
  /// Premultiplied, into `into`, whose memory is kept when it is already of that size.
  void ReadPixels(Texture& target, Bitmap& into);
  void Finish();
  /// Kinds that the window will draw. It logs each other kind that it draws, for the list to grow.
  void ExpectKinds(std::span<const DrawKind> kinds);
  /// Has the driver ready what drawing that kind in the window needs, by drawing a pixel into the
  /// screen's picture, which the next frame must draw again.
  void WarmUp(const DrawKind& kind);
  /// The same for drawing into a picture, which the driver compiles apart.
  void WarmUpInPicture(const DrawKind& kind);
  TextureStore& GetTextures() { return _textures; }
  /// The textures' copies and the screen's picture, the largest first.
  std::vector<PictureCopy> TakeCensus() const;

 private:
  struct Screen {
    GLuint framebuffer = 0;
    GLuint colors = 0;
    PixelSize size;
  };

  void Draw(std::span<const Batcher::Batch> batches, std::optional<Color> background,
            const Box& area, bool upsideDown, bool intoWindow, std::span<const Box> damage);
  /// Binds the screen's picture as the target; a new one when the size changes.
  void BindScreen(PixelSize size);
  void SetBlending(bool blends);
  void UploadVertices(std::span<const Batcher::Batch> batches);
  void ReserveIndices(size_t quads);
  const ShaderProgram& GetProgram(const std::string& shader, bool masked);
  /// Draws a pixel of that kind into whatever is bound, at the bottom left.
  void DrawWarmUpPixel(const DrawKind& kind, const ShaderProgram& program);
  /// Of a batch whose textures are bound.
  void NoteKind(const Batcher::State& state, const Material& material,
                const ShaderProgram& program);

  TextureStore _textures;
  std::map<std::pair<std::string, bool>, ShaderProgram> _programs;
  /// Since a program was last built; none while the compiler is let go of.
  std::optional<int> _framesSinceBuild;
  Material _defaultMaterial{"Default"};
  std::vector<Batcher::PackedVertex> _vertices;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
  size_t _indexedQuads = 0;
  std::set<DrawKind> _expectedKinds;
  /// What the window has drawn or warmed up.
  std::set<DrawKind> _readyKinds;
  std::set<DrawKind> _readyPictureKinds;
  /// Where pictures' kinds are warmed up.
  std::shared_ptr<Texture> _warmUpPicture;
  Screen _screen;
  bool _hasWarmUpPixel = false;
  bool _hasClearedPart = false;
  bool _drawsIntoWindow = false;
  PixelSize _windowSize;
  /// Where the screen was last drawn into the window.
  Box _windowArea;
  bool _blends = true;
  bool _hasDrawnWindow = false;
};

}  // namespace meridian

#include "platform/graphics/render/renderer.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/graphics/camera.h"
#include "platform/graphics/gl/device.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/mask.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/window.h"

namespace meridian {
namespace {

using Clock = std::chrono::steady_clock;

/// What one frame may spend on waiting for pictures and on uploading them.
constexpr std::chrono::milliseconds kUploadTime{8};

/// The scale to rasterise at. It follows the screen exactly, but an object's own scale only in
/// steps, so that a label does not need new glyphs in each frame of an animation.
float GetRasterScale(const DrawItem& item, const Affine& toPixels) {
  const float canvas = item.view.xAxis.x * item.canvasScale;
  const float own = std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)) / canvas;
  constexpr float kStepsPerDoubling = 2;
  const float steps = std::round(std::log2(std::clamp(own, 0.25f, 4.0f)) * kStepsPerDoubling);
  return canvas * std::exp2(steps / kStepsPerDoubling);
}

MaskShape GetShape(const Mask& mask, const Affine& view) {
  const Affine toPixels = view * Affine::From(mask.Object().GetWorldMatrix());
  const Rect& rect = mask.Object().GetRect();
  const Sprite& sprite = mask.GetSprite();
  return {.texture = sprite.GetTexture().get(),
          .outer = toPixels.Apply(Box::From(rect)),
          .inner = toPixels.Apply(Box::From(sprite.GetInnerRect(rect))),
          .outerUv = Box::From(sprite.GetUv()),
          .innerUv = Box::From(sprite.GetInnerUv())};
}

void AddItem(Batcher& batcher, const DrawItem& item) {
  Graphic& graphic = *item.graphic;
  const Color tint = graphic.GetTint().WithAlpha(graphic.GetTint().a * item.alpha);
  Affine toPixels = item.GetLocalToScreen();
  if (tint.a * graphic.GetAlpha() <= 0 || item.clip.IsEmpty() || !toPixels.Invert()) return;

  float pixelsPerUnit = 1;
  if (graphic.IsPixelAligned()) {
    pixelsPerUnit = GetRasterScale(item, toPixels);
    toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};
  }
  Batcher::State state{.clip = item.clip};
  if (item.shape) state.mask = GetShape(*item.shape, item.view);

  const Mesh& mesh = graphic.GetMesh(pixelsPerUnit);
  for (const Mesh::Part& part : mesh.GetParts()) {
    state.texture = part.texture.get();
    state.material = (part.material ? part.material : graphic.GetMaterial()).get();
    batcher.Add(state, mesh.GetVertices().subspan(part.begin, part.end - part.begin), toPixels,
                tint);
  }
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Present() {
  if (_presentedChangeCount == Engine::GetChangeCount() || _window->IsMinimized()) return false;
  const Color background = PrepareScreen();
  _isAwaitingPictures = !UploadBatchedPictures();
  if (_isAwaitingPictures) return false;
  GetDevice().DrawToWindow(_batcher.GetBatches(), background, _window->GetScreenArea());
  _window->Present();
  _presentedChangeCount = Engine::GetChangeCount();
  return true;
}

void Renderer::DecodeAhead() {
  BuildBatches(GetDrawList());
  for (const Batcher::Batch& batch : _batcher.GetBatches()) {
    if (batch.state.texture) batch.state.texture->StartDecoding();
  }
}

bool Renderer::Preload(Texture& texture) {
  if (!IsPresenting()) return true;
  TextureStore& store = GetDevice().GetTextures();
  if (store.Request(texture)) return true;
  if (!texture.AwaitDecoding(Clock::now()) || _preloadFrame == Time::FrameCount()) return false;
  _preloadFrame = Time::FrameCount();
  store.Bind(&texture);
  // The frame that first shows it should not be the one that has paid for the upload.
  return false;
}

Bitmap Renderer::Capture() {
  const Vec2 size = Engine::Get().GetScreenSize();
  const auto target = RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y));
  if (!target) return {};
  DrawBatches(PrepareScreen().WithAlpha(1), *target);
  return ReadPixels(*target);
}

void Renderer::Render(const Camera& camera) {
  const DrawList list = DrawList::ForCamera(camera);
  BuildBatches(list);
  GetDevice().DrawToTexture(_batcher.GetBatches(), list.GetBackground(), *camera.GetTarget());
  Engine::MarkChanged();
}

Bitmap Renderer::ReadPixels(RenderTexture& texture) { return GetDevice().ReadPixels(texture); }

size_t Renderer::BuildBatches(const DrawList& list) {
  _batcher.Begin(list.GetArea());
  for (const DrawItem& item : list.GetItems()) AddItem(_batcher, item);
  return _batcher.GetBatches().size();
}

void Renderer::DrawBatches(Color background, RenderTexture& target) {
  GetDevice().DrawToTexture(_batcher.GetBatches(), background, target);
  GetDevice().Finish();
}

Device& Renderer::GetDevice() {
  if (!_device) {
    Window::RequireContext();
    _device = std::make_unique<Device>();
  }
  return *_device;
}

bool Renderer::UploadBatchedPictures() {
  const Clock::time_point deadline = Clock::now() + kUploadTime;
  TextureStore& store = GetDevice().GetTextures();
  std::vector<Texture*> missing;
  for (const Batcher::Batch& batch : _batcher.GetBatches()) {
    Texture* texture = batch.state.texture;
    if (texture && !store.Request(*texture)) missing.push_back(texture);
  }
  store.Trim();
  return std::ranges::all_of(missing, [&](Texture* texture) {
    if (!texture->AwaitDecoding(deadline)) return false;
    store.Bind(texture);
    return Clock::now() < deadline;
  });
}

Color Renderer::PrepareScreen() {
  const DrawList& list = GetDrawList();
  for (const Camera* camera : list.GetTextureCameras()) Render(*camera);
  BuildBatches(list);
  return list.GetBackground();
}

}  // namespace meridian

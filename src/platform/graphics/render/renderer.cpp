#include "platform/graphics/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <iterator>
#include <limits>
#include <numbers>

#include "platform/graphics/camera.h"
#include "platform/graphics/gl/device.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/mask.h"
#include "platform/graphics/material.h"
#include "platform/graphics/render/digest.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/prefetch.h"
#include "platform/graphics/render/processor_drawing.h"
#include "platform/graphics/render/window.h"
#include "platform/text/glyph_atlas.h"

namespace meridian {
namespace {

using Clock = std::chrono::steady_clock;

/// What one frame may spend on waiting for pictures and glyphs, and on uploading them.
constexpr std::chrono::milliseconds kUploadTime{8};
/// What drawing reads of most graphics.
constexpr size_t kGraphicBytes = 320;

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

/// Whether some quad shows the texture so small that plain filtering would skip pixels of it.
bool IsShrunk(const Texture& texture, std::span<const Vertex> vertices, const Affine& toPixels) {
  constexpr float kMostTexelsPerPixel = 2;
  const Vec2 size(texture.GetWidth(), texture.GetHeight());
  const auto isShrunk = [&](const Vertex& from, const Vertex& to) {
    const float pixels = glm::distance(toPixels.Apply(from.position), toPixels.Apply(to.position));
    return glm::distance(from.uv * size, to.uv * size) > kMostTexelsPerPixel * pixels;
  };
  for (size_t i = 0; i < vertices.size(); i += std::tuple_size_v<Quad>) {
    if (isShrunk(vertices[i], vertices[i + 1]) || isShrunk(vertices[i + 1], vertices[i + 2])) {
      return true;
    }
  }
  return false;
}

/// The driver samples a picture's largest level only where a pixel covers fewer than the square
/// root of two of its texels, this leaves a margin. Along the screen's axes a pixel of a quad that
/// lies square covers the more of the texels along its sides; of a turned one, a driver that takes
/// the largest step along the picture's axes may see the lesser over the square root of two. A
/// shader of its own may sample the picture anywhere.
bool NeedsLargest(const Texture& texture, const Material* material,
                  std::span<const Vertex> vertices, const Affine& toPixels) {
  constexpr float kFewestTexelsPerPixel = 1.5;
  if (material && material->GetShader() != "Default") return true;
  const Vec2 size(texture.GetWidth(), texture.GetHeight());
  for (size_t i = 0; i < vertices.size(); i += std::tuple_size_v<Quad>) {
    const std::span<const Vertex> quad = vertices.subspan(i, 3);
    const auto along = [&](const Vertex& from, const Vertex& to) {
      const float pixels =
          glm::distance(toPixels.Apply(from.position), toPixels.Apply(to.position));
      return pixels > 0 ? glm::distance(from.uv * size, to.uv * size) / pixels
                        : std::numeric_limits<float>::infinity();
    };
    const Vec2 side = toPixels.Apply(quad[1].position) - toPixels.Apply(quad[0].position);
    const bool isSquare = std::abs(side.x) < 1e-3f || std::abs(side.y) < 1e-3f;
    const float first = along(quad[0], quad[1]);
    const float second = along(quad[1], quad[2]);
    const float seen =
        isSquare ? std::max(first, second) : std::min(first, second) / std::numbers::sqrt2_v<float>;
    if (seen < kFewestTexelsPerPixel) return true;
  }
  return false;
}

/// A mesh that lacks glyphs is built again when it is next wanted.
const Mesh& GetMesh(Graphic& graphic, float pixelsPerUnit) {
  const GlyphAtlas& atlas = Service<GlyphAtlas>();
  const int64_t misses = atlas.GetMissCount();
  const Mesh& mesh = graphic.GetMesh(pixelsPerUnit);
  if (atlas.GetMissCount() != misses) graphic.SetMeshDirty();
  return mesh;
}

/// Adds the pictures that the item shows larger than half their size, or through a mask or a shader
/// of its own, to `keptWhole`.
void AddItem(Batcher& batcher, const DrawItem& item, std::vector<Texture*>& keptWhole) {
  Graphic& graphic = *item.graphic;
  const Color tint = graphic.GetTint().WithAlpha(graphic.GetTint().a * item.alpha);
  Affine toPixels = item.GetLocalToScreen();
  if (tint.a * graphic.GetAlpha() <= 0 || item.clip.IsEmpty() || !toPixels.IsInvertible()) return;

  float pixelsPerUnit = 1;
  if (graphic.IsPixelAligned()) {
    pixelsPerUnit = GetRasterScale(item, toPixels);
    toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};
  }
  Batcher::State state{.clip = item.clip};
  if (item.shape) {
    state.mask = GetShape(*item.shape, item.view);
    if (state.mask->texture) keptWhole.push_back(state.mask->texture);
  }

  const Mesh& mesh = GetMesh(graphic, pixelsPerUnit);
  uint32_t index = 0;
  for (const Mesh::Part& part : mesh.GetParts()) {
    state.texture = part.texture.get();
    state.material = (part.material ? part.material : graphic.GetMaterial()).get();
    const auto vertices = mesh.GetVertices().subspan(part.begin, part.end - part.begin);
    if (state.texture && state.texture->LacksMipmaps() &&
        IsShrunk(*state.texture, vertices, toPixels)) {
      state.texture->RequireMipmaps();
    }
    if (state.texture && (state.texture->LacksLargest() || state.texture->LacksMipmaps()) &&
        NeedsLargest(*state.texture, state.material, vertices, toPixels)) {
      keptWhole.push_back(state.texture);
    }
    batcher.Add(state, vertices, toPixels, tint, &graphic, index++);
  }
}

/// The pieces' pictures, each once where pieces that follow one another share it.
std::vector<Texture*> ListPictures(const Batcher& batcher) {
  std::vector<Texture*> pictures;
  for (const Batcher::Piece& piece : batcher.GetPieces()) {
    Texture* texture = piece.state.texture;
    if (texture && (pictures.empty() || pictures.back() != texture)) pictures.push_back(texture);
  }
  return pictures;
}

/// Of the pieces' pictures, counting each piece.
size_t CountOpaquePictures(const Batcher& batcher) {
  return std::ranges::count_if(batcher.GetPieces(), [](const Batcher::Piece& piece) {
    return piece.state.texture && piece.state.texture->IsOpaque();
  });
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

bool Renderer::Present() {
  ReadyUncovered();
  const Deadline deadline = Clock::now() + kUploadTime;
  UploadOnePreload();
  WarmUpOne();
  if (_presentedChangeCount == Engine::GetChangeCount() || _window->IsOutOfSight()) return false;
  const DrawList& list = PrepareScreen(/*mayWait=*/true);
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  const int64_t misses = atlas.GetMissCount();
  atlas.BeginDeferring();
  RunGuarded([&] { Batch(list); });
  atlas.EndDeferring();
  _lacksGlyphs = atlas.GetMissCount() != misses;
  bool hasUploaded = false;
  const bool hasPictures = UploadBatchedPictures(deadline, hasUploaded);
  // The frame that ends a wait by uploading what it waited for leaves the drawing to the next, so
  // that a new screen's uploads and its first whole drawing do not fall in the same frame. Not
  // before the first picture, which must be quick.
  const bool endsWait = hasPictures && hasUploaded && _waitsForPictures && _presentedChangeCount;
  _waitsForPictures = !hasPictures;
  _isAwaitingPictures = !hasPictures || !AddMissingGlyphs(list, deadline) || endsWait;
  if (_isAwaitingPictures) return false;

  Device& device = GetDevice();
  const bool intoWindow = _window->ShowsParts();
  device.DrawIntoWindow(intoWindow ? std::optional(_window->GetPixelSize()) : std::nullopt);
  const Box area = _window->GetScreenArea();
  const Vec2 size = area.max - area.min;
  const std::pair shown(area, _window->GetPixelSize());
  // The X server's GL gives the back buffer the window's new size only when it is swapped; until
  // then a part of the new size lies outside it, and copying it ends the game.
  if (intoWindow && _shownWindow.second != PixelSize{} && shown.second != _shownWindow.second) {
    _window->Present();
  }
  const bool isKept = intoWindow ? _shownWindow == shown
                                 : device.HoldsScreen({static_cast<int>(std::lround(size.x)),
                                                       static_cast<int>(std::lround(size.y))});
  // A warm-up leaves a pixel of its own behind.
  if (device.TakeWarmUpPixel() || !isKept) _damage.Forget();
  _shownWindow = shown;
  std::optional<Region> damage = _damage.Compare(_batcher, list.GetArea(), list.GetBackground());
  _presentedChangeCount = Engine::GetChangeCount();
  if (damage && damage->IsEmpty()) {
    if (std::exchange(_mustShow, false)) {
      if (!intoWindow) device.ShowScreen(area);
      Show(area, {});
    }
    return false;
  }
  _lastDamage = damage.value_or(Region());
  _batcher.Finish(_lastDamage.GetBoxes());
  device.DrawToWindow(
      _batcher.GetBatches(),
      _batcher.HidesBackground() ? std::nullopt : std::optional(list.GetBackground()), area,
      _lastDamage.GetBoxes());
  // A window that was uncovered shows the whole of its picture again, whatever changed.
  Show(area, std::exchange(_mustShow, false) ? std::span<const Box>() : _lastDamage.GetBoxes());
  return true;
}

void Renderer::Show(const Box& area, std::span<const Box> damage) {
  if (!_window->ShowsParts()) return _window->Present();
  std::vector<Box> parts;
  for (const Box& box : damage) parts.push_back({box.min + area.min, box.max + area.min});
  _window->PresentParts(parts);
}

Bitmap Renderer::ReadScreen() { return _device ? _device->ReadScreen() : Bitmap(); }

void Renderer::WarmUp(std::vector<DrawKind> kinds) {
  if (!IsPresenting()) return;
  GetDevice().ExpectKinds(kinds);
  _warmUps.insert(_warmUps.end(), kinds.begin(), kinds.end());
  _pictureWarmUps.insert(_pictureWarmUps.end(), kinds.begin(), kinds.end());
}

void Renderer::DecodeAhead() {
  BuildBatches(GetDrawList());
  for (const Batcher::Piece& piece : _batcher.GetPieces()) {
    if (piece.state.texture) piece.state.texture->StartDecoding(/*isWhole=*/true);
  }
  _decodedAheadChangeCount = Engine::GetChangeCount();
}

std::optional<Bitmap> Renderer::DrawFirstPicture(PixelSize size, const Box& area) {
  if (!Bitmap::IsValidSize(size)) return std::nullopt;
  if (_decodedAheadChangeCount != Engine::GetChangeCount()) DecodeAhead();
  const DrawList& list = GetDrawList();
  if (_lacksGlyphs || !list.GetTextureCameras().empty()) return std::nullopt;
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int left = round(area.min.x);
  const int bottom = round(area.min.y);
  Bitmap screen{round(area.max.x) - left, round(area.max.y) - bottom};
  if (!Bitmap::IsValidSize({screen.width, screen.height})) return std::nullopt;

  constexpr std::array<uint8_t, 4> kBlack = {0, 0, 0, 255};
  const auto fillBlack = [&](Bitmap& bitmap) {
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * Bitmap::kChannels);
    for (size_t at = 0; at < bitmap.pixels.size(); at += Bitmap::kChannels) {
      std::ranges::copy(kBlack, bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(at));
    }
  };
  const bool fillsWindow =
      left == 0 && bottom == 0 && PixelSize{screen.width, screen.height} == size;
  const std::optional<Color> background =
      _batcher.HidesBackground() ? std::nullopt : std::optional(list.GetBackground().WithAlpha(1));
  // The first batch hides all of the screen when there is no background, but the pixels that it
  // leaves out between its quads' centres are black in the window too.
  if (!background) fillBlack(screen);
  if (!DrawOnProcessor(_batcher.GetBatches(), background, screen)) return std::nullopt;
  if (fillsWindow) return screen;

  Bitmap window{size.width, size.height};
  fillBlack(window);
  const size_t windowRow = static_cast<size_t>(size.width) * Bitmap::kChannels;
  const size_t screenRow = static_cast<size_t>(screen.width) * Bitmap::kChannels;
  const int fromX = std::max(0, left);
  const int toX = std::min(size.width, left + screen.width);
  for (int y = std::max(0, bottom);
       y < std::min(size.height, bottom + screen.height) && fromX < toX; ++y) {
    const uint8_t* from = screen.pixels.data() +
                          static_cast<size_t>(screen.height - 1 - (y - bottom)) * screenRow +
                          static_cast<size_t>(fromX - left) * Bitmap::kChannels;
    std::copy_n(from, static_cast<size_t>(toX - fromX) * Bitmap::kChannels,
                window.pixels.data() + static_cast<size_t>(size.height - 1 - y) * windowRow +
                    static_cast<size_t>(fromX) * Bitmap::kChannels);
  }
  return window;
}

bool Renderer::Preload(Texture& texture) {
  if (!IsPresenting()) return true;
  if (GetDevice().GetTextures().Reserve(texture)) return true;
  _preloads.push_back(texture.weak_from_this());
  return false;
}

bool Renderer::Preload(const Camera& camera) {
  if (!IsPresenting()) return true;
  Batch(DrawList::ForCamera(camera));
  return PreloadBatched();
}

bool Renderer::PreloadBatched() {
  // Every picture is asked, so that they decode side by side.
  bool isReady = true;
  for (Texture* texture : ListPictures(_batcher)) {
    if (!Preload(*texture)) isReady = false;
  }
  return isReady;
}

// The frame that uncovers a screen then draws it whole without waiting, rather than doing both.
// What lies above the cover is asked for too, so that no upload for it lets go of it.
bool Renderer::PreloadUncovered(const Graphic& cover) {
  _uncovering.reset();
  if (!IsPresenting()) return true;
  const DrawList& list = GetDrawList();
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  const int64_t misses = atlas.GetMissCount();
  atlas.BeginDeferring();
  std::vector<Texture*> pictures;
  RunGuarded([&] {
    Batch(list, &cover);
    pictures = ListPictures(_batcher);
    // So are the pictures of what the screen's cameras draw into pictures.
    for (const Camera* camera : list.GetTextureCameras()) {
      Batch(DrawList::ForCamera(*camera));
      std::ranges::copy(ListPictures(_batcher), std::back_inserter(pictures));
    }
  });
  atlas.EndDeferring();
  Uncovering uncovering{.lacksGlyphs = atlas.GetMissCount() != misses};
  // Every picture is asked, so that they decode side by side.
  bool isReady = !uncovering.lacksGlyphs;
  TextureStore& store = GetDevice().GetTextures();
  for (Texture* picture : pictures) {
    if (!store.Request(*picture)) isReady = false;
    uncovering.pictures.push_back(picture->weak_from_this());
  }
  if (!isReady) {
    _uncovering = std::move(uncovering);
    return false;
  }
  // Those cameras then draw, in a call that the screen waits for, rather than in the first frame
  // that shows the screen, which would draw both. The driver would leave its part of the drawing
  // to that frame too, even when told to start: it is finished here, under the cover.
  bool isDrawn = true;
  for (const Camera* camera : list.GetTextureCameras()) {
    if (Render(*camera, /*always=*/false, /*mayWait=*/true) != Rendering::Unchanged) {
      isDrawn = false;
    }
  }
  if (!isDrawn) GetDevice().Finish();
  return isDrawn;
}

std::shared_ptr<RenderTexture> Renderer::CreateScreenPicture(std::string name) {
  const Vec2 size = Engine::Get().GetScreenSize();
  auto picture =
      RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y), std::move(name));
  // The screen's own picture holds its bottom row first; on an X display the window's back buffer
  // holds its rows as a picture does, and so does a screenshot.
  if (picture) picture->SetBottomRowFirst(IsPresenting() && !_window->ShowsParts());
  return picture;
}

void Renderer::ReadyUncovered() {
  const std::optional<Uncovering> uncovering = std::exchange(_uncovering, std::nullopt);
  if (!uncovering) return;
  const Deadline deadline = Clock::now() + kUploadTime;
  std::vector<std::shared_ptr<Texture>> kept;
  std::vector<Texture*> pictures;
  for (const std::weak_ptr<Texture>& wanted : uncovering->pictures) {
    if (std::shared_ptr<Texture> picture = wanted.lock()) {
      pictures.push_back(picture.get());
      kept.push_back(std::move(picture));
    }
  }
  bool hasUploaded = false;
  UploadPictures(pictures, deadline, hasUploaded);
  // Glyphs that arrive are taken in, for the next batching to find.
  Service<GlyphAtlas>().AwaitOrders(uncovering->lacksGlyphs ? deadline : Deadline());
}

Bitmap Renderer::Capture() {
  const Vec2 size = Engine::Get().GetScreenSize();
  const auto target =
      RenderTexture::Create(static_cast<int>(size.x), static_cast<int>(size.y), "screenshot");
  if (!target) return {};
  const DrawList& list = PrepareScreen(/*mayWait=*/false);
  // Pictures are decoded as they are drawn here: one that was known to be opaque by its file's
  // header but cannot be decoded turns out blank, and what it was to hide is drawn after all.
  size_t opaque = 0;
  do {
    Batch(list);
    _batcher.Finish();
    opaque = CountOpaquePictures(_batcher);
    DrawBatches(list.GetBackground().WithAlpha(1), *target);
  } while (CountOpaquePictures(_batcher) != opaque);
  return ReadPixels(*target);
}

void Renderer::Render(const Camera& camera) { Render(camera, /*always=*/true); }

Renderer::Rendering Renderer::Render(const Camera& camera, bool always, bool mayWait) {
  const DrawList list = DrawList::ForCamera(camera);
  Batch(list);
  if (mayWait && IsPresenting() && !PreloadBatched()) return Rendering::AwaitingPictures;
  RenderTexture& target = *camera.GetTarget();
  Digest digest;
  for (const float part : {list.GetBackground().r, list.GetBackground().g, list.GetBackground().b,
                           list.GetBackground().a}) {
    digest.Add(part);
  }
  for (const Batcher::Piece& piece : _batcher.GetPieces()) digest.Add(piece.digest);
  // What it drew last time, if nothing else has drawn into it since.
  const auto [last, isNew] = _renderedTargets.try_emplace(&target);
  if (!always && !isNew && last->second == std::pair(target.GetStamp(), digest.Get())) {
    return Rendering::Unchanged;
  }
  _batcher.Finish();
  GetDevice().DrawToTexture(_batcher.GetBatches(), list.GetBackground(), target,
                            target.IsBottomRowFirst());
  target.SetHidesWhole(_batcher.HidesBackground());
  last->second = {target.GetStamp(), digest.Get()};
  Engine::MarkChanged();
  return Rendering::Drawn;
}

Bitmap Renderer::ReadPixels(RenderTexture& texture) {
  Bitmap pixels;
  ReadPixels(texture, pixels);
  return pixels;
}

void Renderer::ReadPixels(RenderTexture& texture, Bitmap& into) {
  GetDevice().ReadPixels(texture, into);
}

void Renderer::Clear(RenderTexture& texture) {
  GetDevice().DrawToTexture({}, Color::Clear(), texture);
}

size_t Renderer::BuildBatches(const DrawList& list) {
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  const int64_t misses = atlas.GetMissCount();
  if (IsPresenting()) atlas.BeginDeferring();
  RunGuarded([&] {
    Batch(list);
    _batcher.Finish();
  });
  atlas.EndDeferring();
  _lacksGlyphs = atlas.GetMissCount() != misses;
  return _batcher.GetBatches().size();
}

void Renderer::Batch(const DrawList& list, const Graphic* left) {
  _batcher.Begin(list.GetArea());
  std::vector<Texture*> keptWhole;
  const std::vector<DrawItem>& items = list.GetItems();
  for (size_t i = 0; i < items.size(); ++i) {
    // Two items ahead the graphic is fetched, and one ahead what it leads to.
    if (i + 2 < items.size()) Prefetch(items[i + 2].graphic, kGraphicBytes);
    if (i + 1 < items.size()) items[i + 1].graphic->PrefetchForDrawing();
    if (items[i].graphic != left) AddItem(_batcher, items[i], keptWhole);
  }
  // Only once every item is in: an earlier one may show a picture large that a later one shows
  // small, and both are drawn from the same copy.
  for (Texture* texture : keptWhole) texture->RequireLargest();
}

void Renderer::DrawBatches(Color background, RenderTexture& target) {
  GetDevice().DrawToTexture(_batcher.GetBatches(), background, target);
  GetDevice().Finish();
}

std::vector<PictureCopy> Renderer::TakePictureCensus() {
  return _device ? _device->TakeCensus() : std::vector<PictureCopy>();
}

Device& Renderer::GetDevice() {
  if (!_device) {
    Window::RequireContext();
    _device = std::make_unique<Device>();
  }
  return *_device;
}

bool Renderer::UploadBatchedPictures(Deadline deadline, bool& hasUploaded) {
  return UploadPictures(ListPictures(_batcher), deadline, hasUploaded);
}

bool Renderer::UploadPictures(std::span<Texture* const> pictures, Deadline deadline,
                              bool& hasUploaded) {
  TextureStore& store = GetDevice().GetTextures();
  std::vector<Texture*> missing;
  for (Texture* texture : pictures) {
    if (!store.Request(*texture) && std::ranges::find(missing, texture) == missing.end()) {
      missing.push_back(texture);
    }
  }
  store.Trim();
  hasUploaded = !missing.empty();
  if (hasUploaded) store.MakeRoom();
  std::vector<Texture*> opaque;
  for (Texture* texture : missing) {
    if (texture->IsOpaque()) opaque.push_back(texture);
  }
  // One that was known to be opaque by its file's header but cannot be decoded is blank: what it
  // hid is batched in the next frame.
  const auto isStillOpaque = [&] {
    if (std::ranges::all_of(opaque, &Texture::IsOpaque)) return true;
    Engine::MarkChanged();
    return false;
  };
  // Those that are ready go first, so that none of them waits in memory for a slower one.
  std::erase_if(missing, [&](Texture* texture) {
    return Clock::now() < deadline && store.Fill(*texture, Deadline());
  });
  // With nothing to upload the frame draws however long it took to get here: leaving it to the next
  // would only do the same work again, and on a slow enough machine nothing would ever be drawn.
  if (missing.empty()) return isStillOpaque() && (!hasUploaded || Clock::now() < deadline);
  const bool isWhole = std::ranges::all_of(missing, [&](Texture* texture) {
    return store.Fill(*texture, deadline) && Clock::now() < deadline;
  });
  return isStillOpaque() && isWhole;
}

bool Renderer::AddMissingGlyphs(const DrawList& list, Deadline deadline) {
  const bool haveArrived = Service<GlyphAtlas>().AwaitOrders(_lacksGlyphs ? deadline : Deadline());
  if (!_lacksGlyphs) return true;
  if (haveArrived) Batch(list);
  return haveArrived;
}

void Renderer::UploadOnePreload() {
  for (const std::weak_ptr<Texture>& wanted : std::exchange(_preloads, {})) {
    const std::shared_ptr<Texture> texture = wanted.lock();
    if (!texture || !texture->AwaitDecoding(Deadline())) continue;
    TextureStore& store = GetDevice().GetTextures();
    store.MakeRoom();
    if (store.Fill(*texture, Deadline())) store.Reserve(*texture);
    return;
  }
}

// Not before the first picture, which must be quick, unless the window hides it anyway.
void Renderer::WarmUpOne() {
  if (!IsWarmingUp() || (!_presentedChangeCount && !_window->IsOutOfSight())) return;
  if (!_warmUps.empty()) {
    GetDevice().WarmUp(_warmUps.front());
    _warmUps.pop_front();
    return;
  }
  GetDevice().WarmUpInPicture(_pictureWarmUps.front());
  _pictureWarmUps.pop_front();
}

const DrawList& Renderer::PrepareScreen(bool mayWait) {
  const DrawList& list = GetDrawList();
  std::erase_if(_renderedTargets, [&](const auto& entry) {
    return std::ranges::none_of(list.GetTextureCameras(), [&](const Camera* camera) {
      return camera->GetTarget().get() == entry.first;
    });
  });
  for (const Camera* camera : list.GetTextureCameras()) Render(*camera, /*always=*/false, mayWait);
  return list;
}

}  // namespace meridian

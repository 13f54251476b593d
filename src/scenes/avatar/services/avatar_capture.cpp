/*
 * Photographs a figure or a room through a camera and turns the pixels into opaque PNGs. Figure
 * pictures come back as Base64 text, while room pictures are cropped to what the screen shows and
 * written to files. Drawing happens on the calling thread; the resampling and encoding of
 * CreateImages and Capture run in the background. Room writes form one chain behind a single
 * static future, which the functions that read, replace or look for a file wait on first. Each
 * room photograph also borrows a spare pixel buffer, which its write gives back for the next.
 */
#include "scenes/avatar/services/avatar_capture.h"

#include <fmt/format.h>
#include <cmath>
#include <future>

#include "core/widgets/screen_fitters.h"
#include "foundation/background.h"
#include "foundation/encoding.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/camera_capture.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/render/renderer.h"
#include "platform/scene/awaited_work.h"
#include "platform/scene/engine.h"

namespace meridian::avatar {
namespace {

constexpr char kOutfitFolder[] = "outfit";
// Both classes draw at this multiple and let Resample bring the picture down: a 300 by 400
// thumbnail is drawn at 600 by 800.
constexpr int kOversampling = 2;

// Alpha is the fourth byte of a pixel, hence the start at 3. The bitmap is taken by value, so the
// caller's pixels keep their alpha.
Bitmap WithoutAlpha(Bitmap pixels) {
  for (size_t i = 3; i < pixels.pixels.size(); i += Bitmap::kChannels) pixels.pixels[i] = 255;
  return pixels;
}

/// The pixel at normalised (u, v) from the bottom left, filtered between its neighbours.
std::array<float, 4> SampleBilinear(const Bitmap& picture, float u, float v) {
  // Pixel centres lie at half positions, so half a pixel is taken off. With a width of 4, u = 0.5
  // gives x = 1.5, an even blend of columns 1 and 2.
  const float x = u * static_cast<float>(picture.width) - 0.5f;
  const float y = v * static_cast<float>(picture.height) - 0.5f;
  // floor, not a plain cast, because x can be negative: u = 0 gives -0.5, so x0 is -1 and fx 0.5.
  // A cast would give 0 and a negative weight.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  const auto at = [&](int px, int py, int channel) {
    // A neighbour beyond the edge repeats the border pixel, so no coordinate reads outside the
    // picture.
    px = std::clamp(px, 0, picture.width - 1);
    // Rows are kept from the top; v counts from the bottom.
    py = picture.height - 1 - std::clamp(py, 0, picture.height - 1);
    return static_cast<float>(
        picture
            .pixels[(static_cast<size_t>(py) * picture.width + px) * Bitmap::kChannels + channel]);
  };
  std::array<float, 4> result{};
  for (int c = 0; c < Bitmap::kChannels; ++c) {
    const float low = at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx;
    const float high = at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx;
    result[c] = low * (1 - fy) + high * fy;
  }
  return result;
}

}  // namespace

MERIDIAN_COMPONENT(ThumbnailCapture);
MERIDIAN_COMPONENT(AvatarRoomThumbnailCapture);

void ThumbnailCapture::Describe(Schema<ThumbnailCapture>& schema) {
  using Self = ThumbnailCapture;
  schema.Field("Width", &Self::Width);
  schema.Field("Height", &Self::Height);
  schema.Optional("_targetLayer", &Self::_targetLayer);
  schema.Field("_camera", &Self::_camera);
}

std::string ThumbnailCapture::EncodeOpaquePng(const Bitmap& pixels) {
  return WithoutAlpha(pixels).EncodePng(false);
}

std::string ThumbnailCapture::CreateImageBySize(int width, int height) {
  const Bitmap pixels = CaptureCamera(*_camera, width, height);
  if (pixels.pixels.empty()) return {};
  return Base64Encode(EncodeOpaquePng(pixels));
}

Task<CapturedImages> ThumbnailCapture::CreateImages() {
  // Drawn at twice the size, no picture is shown at less than half of its own, which would have
  // the drawing make smaller copies of it in this very frame.
  Bitmap pixels = CaptureCamera(*_camera, Width * kOversampling, Height * kOversampling);
  // When nothing was drawn, both texts stay empty and no background work starts.
  if (pixels.pixels.empty()) co_return CapturedImages();
  const PixelSize full{Width, Height};
  // Integer division rounds an odd size down: 300 by 400 gives 150 by 200, and a width of 375
  // gives 187.
  const PixelSize half{Width / 2, Height / 2};
  // The work owns the pixels and sizes and captures no `this`, so it does not touch the component
  // while it runs.
  std::future<CapturedImages> encoding =
      StartInBackground([pixels = std::move(pixels), full, half] {
        // Both sizes are resampled from the large drawing, so the half picture is not a reduction
        // of an already reduced one.
        return CapturedImages{
            .full = Base64Encode(EncodeOpaquePng(Resample(pixels, full.width, full.height))),
            .half = Base64Encode(EncodeOpaquePng(Resample(pixels, half.width, half.height)))};
      });
  // Awaiting first lets frames go on; get() on an unfinished future would block this thread.
  co_await UntilDone(encoding);
  co_return encoding.get();
}

void AvatarRoomThumbnailCapture::Describe(Schema<AvatarRoomThumbnailCapture>& schema) {
  using Self = AvatarRoomThumbnailCapture;
  schema.Field("_cam", &Self::_cam);
  schema.Optional("_width", &Self::_width);
  schema.Optional("_height", &Self::_height);
  schema.Optional("_disableCanvasList", &Self::_disableCanvasList);
}

void AvatarRoomThumbnailCapture::SetActiveDisableCanvasList(bool tf) {
  for (const Ref<Canvas>& canvas : _disableCanvasList) {
    if (canvas) canvas->Object().SetActive(tf);
  }
}

Bitmap AvatarRoomThumbnailCapture::CropToScreen(const Bitmap& picture, float screenAspect,
                                                float safeBottom) {
  const int w = picture.width;
  const int h = picture.height;
  // d is the share of the picture's width that the screen shows. A 375 by 667 picture on a screen
  // of aspect 0.45 gives about 0.8.
  const float d = screenAspect / (static_cast<float>(w) / static_cast<float>(h));
  // An empty picture makes the ratio NaN, which fails d >= 1, so the sizes are tested as well.
  if (d >= 1 || w <= 0 || h <= 0) return picture;
  // Width and height shrink by the same share, which keeps the proportions. With d at 0.8 the 375
  // by 667 picture yields a region of 299 by 533, and offX becomes (375 - 299) / 2 = 38.
  const auto sw = static_cast<float>(std::nearbyint(d * static_cast<float>(w - 1)));
  const auto sh = static_cast<float>(std::nearbyint(d * static_cast<float>(h - 1)));
  const int offX = (w - static_cast<int>(sw)) / 2;
  // The region starts above the unsafe strip at the bottom: a safeBottom of 0.04 on 667 rows skips
  // 26.
  const auto offY = static_cast<int>(safeBottom * static_cast<float>(h));
  Bitmap cropped{w, h};
  cropped.pixels.resize(picture.pixels.size());
  const float invW = 1.f / static_cast<float>(w);
  const float invH = 1.f / static_cast<float>(h);
  for (int i = 0; i < h; ++i) {
    // i counts output rows from the bottom. It is scaled into the region, moved up by offY and
    // normalised for SampleBilinear, which repeats the top row if the region reaches past it.
    const float v = invH * (invH * static_cast<float>(i) * sh + static_cast<float>(offY));
    for (int j = 0; j < w; ++j) {
      const float u = invW * (invW * static_cast<float>(j) * sw + static_cast<float>(offX));
      const auto sample = SampleBilinear(picture, u, v);
      // Bitmaps store the top row first, so the bottom row, i = 0, goes to row h - 1.
      const size_t row = static_cast<size_t>(h - 1 - i);
      for (int c = 0; c < Bitmap::kChannels; ++c) {
        cropped.pixels[(row * w + j) * Bitmap::kChannels + c] =
            static_cast<uint8_t>(std::clamp(std::lround(sample[c]), 0L, 255L));
      }
    }
  }
  return cropped;
}

PixelSize AvatarRoomThumbnailCapture::GetDrawnSize() const {
  return {_width * kOversampling, _height * kOversampling};
}

const std::shared_ptr<RenderTexture>& AvatarRoomThumbnailCapture::GetTarget() {
  const PixelSize size = GetDrawnSize();
  // The target is made anew only when the drawn size has changed. It can be null, so callers test
  // it before use.
  if (!_target || _target->GetWidth() != size.width || _target->GetHeight() != size.height) {
    _target = RenderTexture::Create(size.width, size.height, "room thumbnail");
  }
  return _target;
}

Routine AvatarRoomThumbnailCapture::Start() {
  // The memory is touched as it is made, which costs the kernel's page faults: off the main
  // thread, or in a frame that does little else.
  const PixelSize size = GetDrawnSize();
  if (size.width <= 0 || size.height <= 0) co_return;
  // The task holds the spare itself rather than `this`, so it may finish after the component is
  // gone.
  RunInBackground([spare = _spare, size] {
    Bitmap pixels{size.width, size.height};
    pixels.pixels.resize(static_cast<size_t>(size.width) * size.height * Bitmap::kChannels);
    const std::scoped_lock lock(spare->mutex);
    // Memory that a finished write has already handed back is kept, and this new buffer is
    // dropped.
    if (spare->pixels.pixels.empty()) spare->pixels = std::move(pixels);
  });
  co_await NextFrame();
  co_await NextFrame();
  if (const auto& target = GetTarget()) Service<Renderer>().Clear(*target);
}

Wait AvatarRoomThumbnailCapture::UntilReady() {
  return Until([this] {
    // Blocking here makes the IsWriting test below pass at once, so the number of frames waited
    // does not depend on the speed of the disk.
    if (Time::IsRepeatable()) AwaitWrites();
    if (IsWriting()) return false;
    const auto& target = GetTarget();
    // Without a target there is nothing to preload, and answering false would keep the caller
    // waiting for ever.
    if (!target) return true;
    // The canvases are hidden so that the preload sees the view Capture will draw. They return
    // before the predicate ends, so they are not left hidden between frames.
    SetActiveDisableCanvasList(false);
    const bool isReady = PreloadForCapture(*_cam, target);
    SetActiveDisableCanvasList(true);
    return isReady;
  });
}

void AvatarRoomThumbnailCapture::Capture(const std::string& fileName) {
  const auto& target = GetTarget();
  Bitmap picture;
  {
    const std::scoped_lock lock(_spare->mutex);
    // Taking the buffer leaves an empty one behind, so a second photograph cannot draw into memory
    // still in use by the first.
    picture = std::exchange(_spare->pixels, {});
  }
  // Drawn at twice the size, as the screen shows it, no picture is so shrunk that the drawing
  // must decode it again with smaller copies in this very frame.
  SetActiveDisableCanvasList(false);
  if (target) CaptureCameraInto(*_cam, target, picture);
  SetActiveDisableCanvasList(true);
  // The spare may still hold an earlier photograph's pixels, which must not be saved as this one.
  if (!target) picture = {};
  // Screen measures are read now and travel as plain ratios, so the crop fits the screen as it was
  // when the photograph was taken.
  const Vec2 screen = Engine::Get().GetScreenSize();
  const Rect safe = SetCanvasBounds::GetSafeArea();
  // The task's state outlives the task, so the picture leaves it as it is written, its memory for
  // the next photograph.
  auto write = [picture = std::move(picture), size = PixelSize{_width, _height},
                aspect = screen.x / screen.y, bottom = safe.y / screen.y,
                path = GetSavePath(fileName), spare = _spare]() mutable {
    Bitmap whole = std::exchange(picture, {});
    // Encoding later sets alpha to 255, so colours must be freed of it first or translucent parts
    // would come out dark.
    whole.Unpremultiply();
    const Bitmap taken = whole.pixels.empty() ? whole : Resample(whole, size.width, size.height);
    {
      const std::scoped_lock lock(spare->mutex);
      // The large buffer goes back before the slow crop and encoding, which need only the smaller
      // copy.
      spare->pixels = std::move(whole);
    }
    // Nor does the memory outlive the screen that keeps it.
    spare = nullptr;
    const Bitmap shown = CropToScreen(taken, aspect, bottom);
    if (!WriteFileAtomically(path, ThumbnailCapture::EncodeOpaquePng(shown))) {
      LogWarning("The room's photograph {} was not saved", path.filename().string());
    }
  };
  std::shared_future<void>& pending = GetPendingWrite();
  // Each write waits for the one before, so two photographs of the same name leave the later one
  // in the file, and waiting for the newest future covers all earlier ones.
  pending = StartInBackground([previous = pending, write = std::move(write)]() mutable {
              if (previous.valid()) previous.wait();
              previous = {};
              write();
            }).share();
}

// Static, so that writes of different components share one chain and the static file functions can
// wait without an instance.
std::shared_future<void>& AvatarRoomThumbnailCapture::GetPendingWrite() {
  static std::shared_future<void> pending;
  return pending;
}

bool AvatarRoomThumbnailCapture::IsWriting() {
  const std::shared_future<void>& pending = GetPendingWrite();
  // A zero timeout only polls. Before the first photograph the future is not valid, which counts
  // as not writing.
  return pending.valid() && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void AvatarRoomThumbnailCapture::AwaitWrites() {
  if (GetPendingWrite().valid()) GetPendingWrite().wait();
}

std::filesystem::path AvatarRoomThumbnailCapture::GetSaveDirectory() {
  return Engine::Get().GetDataDir() / kOutfitFolder;
}

std::filesystem::path AvatarRoomThumbnailCapture::GetSavePath(const std::string& fileName) {
  return GetSaveDirectory() / fmt::format("outfit_{}.png", fileName);
}

std::shared_ptr<Texture> AvatarRoomThumbnailCapture::LoadTexture(const std::string& fileName) {
  // The photograph may still be queued; without the wait its file could be missing or hold the
  // previous picture.
  AwaitWrites();
  const auto bytes = ReadFile(GetSavePath(fileName));
  if (!bytes) return nullptr;
  return Texture::Decode(*bytes, "outfit_" + fileName);
}

bool AvatarRoomThumbnailCapture::WriteAllBytes(const std::string& fileName, std::string_view png) {
  // Otherwise a queued photograph of the same name could land later and replace these bytes.
  AwaitWrites();
  return WriteFileAtomically(GetSavePath(fileName), png);
}

bool AvatarRoomThumbnailCapture::Exists(int64_t userAvatarOutfitID) {
  AwaitWrites();
  return FileExists(GetSavePath(std::to_string(userAvatarOutfitID)));
}

void AvatarRoomThumbnailCapture::TempToUserAvatarThumbnail(int64_t userAvatarOutfitID) {
  AwaitWrites();
  // The temporary file is copied, not moved, so it can serve again. If it is missing, the outfit's
  // own file is left as it is.
  const auto bytes = ReadFile(GetTempSavePath());
  if (bytes) WriteAllBytes(std::to_string(userAvatarOutfitID), *bytes);
}

Ref<GameObject> FindRecursively(const GameObject& trs, std::string_view name) {
  for (const Ref<GameObject>& child : trs.GetChildren()) {
    if (child->GetName() == name) return child;
  }
  // Reached only when no direct child matches. If child A contains an X and a later sibling of A
  // is named X, the sibling is returned. The starting object's own name is not tested.
  for (const Ref<GameObject>& child : trs.GetChildren()) {
    if (const Ref<GameObject> found = FindRecursively(*child, name)) return found;
  }
  return {};
}

}  // namespace meridian::avatar

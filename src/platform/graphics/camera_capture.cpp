/*
 * Photographs a camera by lending it a texture as its target and then putting its former target
 * back. CaptureCamera makes a texture for each call and undoes the premultiplication, while
 * CaptureCameraInto draws into the caller's and leaves the colours premultiplied. Resample works
 * on bitmaps alone, without the renderer.
 */
#include "platform/graphics/camera_capture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics/camera.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/texture.h"

namespace meridian {
namespace {

struct NamedLayer {
  std::string_view name;
  int layer;
};

constexpr std::array kLayers{NamedLayer{"Default", 0}, NamedLayer{"Capture", kCaptureLayer}};

}  // namespace

int NameToLayer(std::string_view name) {
  const auto found = std::ranges::find(kLayers, name, &NamedLayer::name);
  return found == kLayers.end() ? -1 : found->layer;
}

Bitmap CaptureCamera(Camera& camera, int width, int height) {
  const auto target = RenderTexture::Create(width, height, "photograph");
  // A texture that cannot be made gives an empty bitmap, and the camera is not touched.
  if (!target) return {};
  Bitmap pixels;
  CaptureCameraInto(camera, target, pixels);
  pixels.Unpremultiply();
  return pixels;
}

void CaptureCameraInto(Camera& camera, const std::shared_ptr<RenderTexture>& target,
                       Bitmap& pixels) {
  // This must be a copy: GetTarget returns a reference to the very field that SetTarget
  // overwrites. The copy also keeps the former target alive meanwhile.
  const auto previous = camera.GetTarget();
  camera.SetTarget(target);
  camera.Render();
  camera.SetTarget(previous);
  Service<Renderer>().ReadPixels(*target, pixels);
}

bool PreloadForCapture(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
  const auto previous = camera.GetTarget();
  camera.SetTarget(target);
  const bool isReady = Service<Renderer>().Preload(camera);
  camera.SetTarget(previous);
  return isReady;
}

Bitmap Resample(const Bitmap& bitmap, int width, int height) {
  Bitmap result{width, height};
  // A size of zero or less on either side returns the requested size with no pixels.
  if (width <= 0 || height <= 0 || bitmap.width <= 0 || bitmap.height <= 0) return result;
  result.pixels.resize(static_cast<size_t>(width) * height * Bitmap::kChannels);
  const float scaleX = static_cast<float>(bitmap.width) / width;
  const float scaleY = static_cast<float>(bitmap.height) / height;
  // Clamping repeats the border pixels, since the neighbours asked for can lie one step outside
  // the bitmap.
  const auto at = [&](int x, int y, int channel) {
    x = std::clamp(x, 0, bitmap.width - 1);
    y = std::clamp(y, 0, bitmap.height - 1);
    return static_cast<float>(
        bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * Bitmap::kChannels + channel]);
  };
  for (int y = 0; y < height; ++y) {
    // From 4 rows to 2, row 0 falls at 0.5 * 2 - 0.5 = 0.5, an even mix of rows 0 and 1. From 2 to
    // 4 it falls at -0.25, where floor gives -1 and a weight of 0.75; truncating would give a
    // negative weight.
    const float sy = (static_cast<float>(y) + 0.5f) * scaleY - 0.5f;
    const int y0 = static_cast<int>(std::floor(sy));
    const float fy = sy - static_cast<float>(y0);
    for (int x = 0; x < width; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) * scaleX - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx));
      const float fx = sx - static_cast<float>(x0);
      for (int c = 0; c < Bitmap::kChannels; ++c) {
        const float top = at(x0, y0, c) * (1 - fx) + at(x0 + 1, y0, c) * fx;
        const float bottom = at(x0, y0 + 1, c) * (1 - fx) + at(x0 + 1, y0 + 1, c) * fx;
        const float value = top * (1 - fy) + bottom * fy;
        result.pixels[(static_cast<size_t>(y) * width + x) * Bitmap::kChannels + c] =
            static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
      }
    }
  }
  return result;
}

}  // namespace meridian

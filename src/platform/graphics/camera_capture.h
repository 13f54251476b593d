#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/render/bitmap.h"

namespace meridian {

class Camera;
class RenderTexture;

/// The numbers of the named drawing layers; -1 for a name that has none.
int NameToLayer(std::string_view name);
/// The layer that photographs are taken on, which no screen's camera sees.
inline constexpr int kCaptureLayer = 20;

/// What the camera sees, drawn at once into a picture of that size and read back. The camera's
/// own target is left as it was.
Bitmap CaptureCamera(Camera& camera, int width, int height);
/// The same into a picture kept from one photograph to the next, read back into `pixels`, whose
/// memory is kept when it is already of that size. Premultiplied.
void CaptureCameraInto(Camera& camera, const std::shared_ptr<RenderTexture>& target,
                       Bitmap& pixels);
/// Readies the pictures that the camera would draw into that target, with at most one upload in
/// each frame, so that its photograph decodes none of them; true once all are ready. Call it in
/// each frame until then.
bool PreloadForCapture(Camera& camera, const std::shared_ptr<RenderTexture>& target);

/// The picture resampled to another size by bilinear filtering; pixel centres line up.
Bitmap Resample(const Bitmap& bitmap, int width, int height);

}  // namespace meridian

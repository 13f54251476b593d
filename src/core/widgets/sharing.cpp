/*
 * Captures a camera's picture to a PNG file and hands texts, links and pictures to the device's
 * share sheet. The two halves meet through a file path: `Capture` writes to the path it is given,
 * and `ShareImage` takes such a path. Neither calls the other, so a caller who wants to share a
 * capture must run `Capture` first.
 */
#include "core/widgets/sharing.h"

#include "foundation/files.h"
#include "foundation/settings.h"
#include "platform/device/share_sheet.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/camera_capture.h"
#include "platform/graphics/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

constexpr Setting kShareLink{"share_link", "https://meridian.example/"};

}  // namespace

MERIDIAN_COMPONENT(TemporaryTextureCapture);

void TemporaryTextureCapture::Describe(Schema<TemporaryTextureCapture>& schema) {
  schema.Field("_cam", &TemporaryTextureCapture::_cam);
  schema.Optional("Width", &TemporaryTextureCapture::_width);
  schema.Optional("Height", &TemporaryTextureCapture::_height);
}

// Names a place for a capture without creating anything. `Capture` does not fall back on it, so
// the caller passes it in.
std::filesystem::path TemporaryTextureCapture::DefaultTexturePath() {
  return Engine::Get().GetDataDir() / "Temporary" / "temp_capture.png";
}

// A render texture takes precedence over `Width` and `Height`. Without one, both sizes must be
// above zero; 640 by 0 ends in the `logic_error`, before the file is touched.
void TemporaryTextureCapture::Capture(const std::filesystem::path& path) {
  std::string png;
  if (_cam->GetTarget()) {
    // The texture must be drawn before it is read back. The camera stays disabled after the
    // capture.
    _cam->Render();
    _cam->SetEnabled(false);
    png = _cam->GetTarget()->ReadPixels().EncodePng(/*withAlpha=*/true);
  } else if (_width > 0 && _height > 0) {
    png = CaptureCamera(*_cam, _width, _height).EncodePng(/*withAlpha=*/true);
  } else {
    throw std::logic_error("The capture's camera has neither a render texture nor a size");
  }
  if (std::string error; !WriteFileAtomically(path, png, &error)) throw std::runtime_error(error);
}

void AppSocialConnector::ShareImage(const std::string& text, const std::string& url,
                                    const std::filesystem::path& imagePath) {
  Share(text, url, imagePath);
}

void AppSocialConnector::ShareImage(const std::string& text,
                                    const std::filesystem::path& imagePath) {
  Share(text, kShareLink.Get(), imagePath);
}

void AppSocialConnector::ShareMessage(const std::string& text, const std::string& url) {
  Share(text, url);
}

void AppSocialConnector::ShareText(const std::string& text) { Share(text); }

}  // namespace meridian

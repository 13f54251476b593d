#include "core/widgets/sharing.h"

#include "foundation/files.h"
#include "foundation/settings.h"
#include "platform/device/share_sheet.h"
#include "platform/graphics/camera.h"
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
}

std::filesystem::path TemporaryTextureCapture::DefaultTexturePath() {
  return Engine::Get().GetDataDir() / "Temporary" / "temp_capture.png";
}

void TemporaryTextureCapture::Capture(const std::filesystem::path& path) {
  if (!_cam->GetTarget()) throw std::logic_error("The capture's camera has no render texture");
  _cam->Render();
  _cam->SetEnabled(false);
  const std::string png = _cam->GetTarget()->ReadPixels().EncodePng(/*withAlpha=*/true);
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

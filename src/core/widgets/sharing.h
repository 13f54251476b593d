#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/component.h"

namespace meridian {

class Camera;

/// Writes what a camera with a render texture sees to a PNG file.
class TemporaryTextureCapture : public Component {
 public:
  static void Describe(Schema<TemporaryTextureCapture>& schema);
  static std::filesystem::path DefaultTexturePath();

  /// Throws when the file cannot be written.
  void Capture(const std::filesystem::path& path);

 private:
  Ref<Camera> _cam;
};

struct AppSocialConnector {
  static void ShareImage(const std::string& text, const std::string& url,
                         const std::filesystem::path& imagePath);
  /// With the game's own link.
  static void ShareImage(const std::string& text, const std::filesystem::path& imagePath);
  static void ShareMessage(const std::string& text, const std::string& url);
  static void ShareText(const std::string& text);
};

}  // namespace meridian

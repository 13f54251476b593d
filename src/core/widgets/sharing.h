#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/component.h"

namespace meridian {

class Camera;

/// Writes what a camera sees to a PNG file: into its render texture, or else into a picture of the
/// size given.
class TemporaryTextureCapture : public Component {
 public:
  static void Describe(Schema<TemporaryTextureCapture>& schema);
  static std::filesystem::path DefaultTexturePath();

  /// Throws when the file cannot be written.
  void Capture(const std::filesystem::path& path);

 private:
  Ref<Camera> _cam;
  /// The picture's size in pixels when the camera draws to the screen.
  int _width = 0;
  int _height = 0;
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

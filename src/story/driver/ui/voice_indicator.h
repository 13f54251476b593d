#pragma once

#include <string>
#include <vector>
#include "foundation/easing.h"
#include "platform/graphics/image.h"

namespace meridian::story {

/// An animated icon that shows from `Show` until that voice has been heard and has ended.
class VoiceIndicator : public Component {
 public:
  static void Describe(Schema<VoiceIndicator>& schema);

  void Show(const std::string& soundName);
  void Hide() { Object().SetActive(false); }

 private:
  void Update() override;
  void Animate();

  Ref<Image> _image;
  std::vector<Sprite> _icons;
  /// Seconds for each icon.
  float _wait = 0.2f;
  size_t _index = 0;
  DurationFunction _duration;
  std::string _soundName;
  bool _hasStarted = false;
};

}  // namespace meridian::story

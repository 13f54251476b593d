#pragma once

#include <vector>

#include "foundation/easing.h"
#include "platform/scene/component.h"

namespace meridian {

class Button;
class Image;
class Text;

/// Fades a set of buttons, images and texts in or out together. An element that is already past
/// the curve keeps its opacity until the curve reaches it.
class BulkFader : public Component {
 public:
  static void Describe(Schema<BulkFader>& schema);

  bool IsBusy() const { return !_duration.IsFinished(); }
  void StartFadeIn() { StartFade(Easing::EaseUpCos(), Easing::Fixed(1)); }
  void StartFadeOut() { StartFade(Easing::Fixed(0), Easing::EaseDownCos()); }
  /// Clamps the opacity of every element. A button's label takes that of its image.
  void SetOpacity(float lower, float upper);

  int GroupId = 0;
  std::vector<Ref<Button>> Buttons;
  std::vector<Ref<Image>> Images;
  std::vector<Ref<Text>> Texts;
  float Duration = 0;

 private:
  void Update() override;
  void StartFade(IEasingMap lower, IEasingMap upper);

  DurationFunction _duration;
  IEasingMap _lower = Easing::Fixed(0);
  IEasingMap _upper = Easing::Fixed(1);
};

}  // namespace meridian

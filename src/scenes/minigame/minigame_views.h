#pragma once

#include <vector>

#include "platform/scene/templates/schema.h"

// The stamina meter and the row of crowns, shared by the lesson and the event's mini-games.
namespace meridian {

class Image;
class Slider;
class Text;

/// A gauge of stamina against 100, with its counter ("35/100"). More than 100 fills it and still
/// shows the real number.
class MinigamePowerMeterController : public Component {
 public:
  static void Describe(Schema<MinigamePowerMeterController>& schema);

  int64_t GetMinigamePower() const { return _minigamePower; }
  /// Draws only a value that differs from the one shown.
  void SetMinigamePower(int64_t power);
  void SetPower(int64_t value);

 private:
  void Awake() override;

  Ref<Text> _powerCounterText;
  Ref<Slider> _powerSlider;
  int64_t _minigamePower = -1;
};

/// Five crowns; each excellent lesson lights one.
class ExcellentCountController : public Component {
 public:
  static void Describe(Schema<ExcellentCountController>& schema);

  void SetExcellentCount(int64_t crownCount);

  std::vector<Ref<Image>> bonusCrowns;
};

}  // namespace meridian

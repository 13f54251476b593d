#pragma once

#include <cstdint>

#include "platform/scene/templates/schema.h"

namespace meridian {
class Text;
}

namespace meridian::home {

/// The player's money and gems.
class MyPageStatusControl : public Component {
 public:
  static void Describe(Schema<MyPageStatusControl>& schema);

  void SetMoney(int64_t money);
  void SetMagicStone(int64_t stones);

 private:
  Ref<Text> _moneyText;
  Ref<Text> _magicStoneText;
};

/// The stamina, on the slider of the same object.
class MypagePowerMeterControl : public Component {
 public:
  static void Describe(Schema<MypagePowerMeterControl>& schema);

  int GetLessonPower() const { return _lessonPower; }
  void SetLessonPower(int power);

 private:
  Ref<Text> _powerCounterText;
  int _lessonPower = 0;
};

}  // namespace meridian::home

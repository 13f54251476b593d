/*
 * Writes the player's balances and stamina into bound labels, and the stamina also onto a slider.
 * Callers push new values in; nothing here polls for them.
 */
#include "scenes/home/my_page_status_control.h"

#include "core/const.h"
#include "foundation/text/format.h"
#include "platform/controls/slider.h"
#include "platform/text/text.h"

namespace meridian::home {

MERIDIAN_COMPONENT(MyPageStatusControl);
MERIDIAN_COMPONENT(MypagePowerMeterControl);

void MyPageStatusControl::Describe(Schema<MyPageStatusControl>& schema) {
  schema.Field("moneyText", &MyPageStatusControl::_moneyText);
  schema.Field("magicStoneText", &MyPageStatusControl::_magicStoneText);
}

void MyPageStatusControl::SetMoney(int64_t money) {
  _moneyText->SetText(FormatNumber(money, "N0"));
}

void MyPageStatusControl::SetMagicStone(int64_t stones) {
  _magicStoneText->SetText(FormatNumber(stones, "N0"));
}

void MypagePowerMeterControl::Describe(Schema<MypagePowerMeterControl>& schema) {
  schema.Optional("powerCounterText", &MypagePowerMeterControl::_powerCounterText);
}

void MypagePowerMeterControl::SetLessonPower(int power) {
  _lessonPower = power;
  // Without the optional label the value is still stored for GetLessonPower, but the slider is
  // left as it is too.
  if (!_powerCounterText) return;
  // The cast makes this a floating-point division, so a partly filled meter gives a fraction.
  GetComponent<Slider>()->SetValue(static_cast<float>(power) / Const::MaxStaminaPoint);
  _powerCounterText->SetText(Format("{0:N0}/{1}", power, Const::MaxStaminaPoint));
}

}  // namespace meridian::home

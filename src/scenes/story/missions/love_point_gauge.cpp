/*
 * Shows two capped love point values and their sum, scaling each bar by the share of the maximum
 * that its value reaches.
 */
#include "scenes/story/missions/love_point_gauge.h"

#include <algorithm>

#include "platform/graphics/image.h"
#include "platform/text/text.h"

namespace meridian::story {

MERIDIAN_COMPONENT(LovePointGauge);

void LovePointGauge::Describe(Schema<LovePointGauge>& schema) {
  schema.Field("_pointBeloved", &LovePointGauge::_pointBeloved);
  schema.Field("_barBeloved", &LovePointGauge::_barBeloved);
  schema.Field("_pointLoving", &LovePointGauge::_pointLoving);
  schema.Field("_barLoving", &LovePointGauge::_barLoving);
  schema.Field("_totalPoint", &LovePointGauge::_totalPoint);
  schema.Field("_maxPoint", &LovePointGauge::_maxPoint);
  schema.Field("_maxBarWidth", &LovePointGauge::_maxBarWidth);
}

void LovePointGauge::ShowLovePoint(int pointBeloved, int pointLoving) {
  const int beloved = std::min(pointBeloved, _maxPoint);
  const int loving = std::min(pointLoving, _maxPoint);
  ShowBar(*_pointBeloved, *_barBeloved, beloved);
  ShowBar(*_pointLoving, *_barLoving, loving);
  // The sum is of the capped values, widened first so that two large ints cannot overflow.
  _totalPoint->SetText(std::to_string(std::int64_t{beloved} + loving));
}

void LovePointGauge::ShowBar(Text& number, Image& bar, int point) const {
  number.SetText(std::to_string(point));
  // A negative point gives an empty bar, though its number still shows the minus. With a maximum
  // of 100 and a full width of 300, 45 points give 13500 / 100 = 135.
  const float width = static_cast<float>(std::max(point, 0) * _maxBarWidth) / _maxPoint;
  bar.Object().SetSizeDelta({width, bar.Object().GetSizeDelta().y});
}

}  // namespace meridian::story

#pragma once

#include "platform/scene/templates/schema.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::story {

/// The love points of both routes as bars and numbers: "Prefabs/Story/LovePointGauge".
class LovePointGauge : public Component {
 public:
  static void Describe(Schema<LovePointGauge>& schema);

  /// Each is capped at the gauge's maximum.
  void ShowLovePoint(int pointBeloved, int pointLoving);

 private:
  void ShowBar(Text& number, Image& bar, int point) const;

  Ref<Text> _pointBeloved;
  Ref<Image> _barBeloved;
  Ref<Text> _pointLoving;
  Ref<Image> _barLoving;
  Ref<Text> _totalPoint;
  int _maxPoint = 100;
  int _maxBarWidth = 0;
};

}  // namespace meridian::story

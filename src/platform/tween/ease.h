#pragma once

#include "platform/scene/templates/field.h"

namespace meridian {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The enumerators' own names.
EnumNames<Ease> NamesOf(Ease);

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
float Evaluate(Ease ease, float progress);

}  // namespace meridian

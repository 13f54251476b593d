/*
 * Moves its object back and forth along GetAxis, following a cosine around the position recorded
 * in Start.
 */
#include "ui/widgets/arrow_image_controller.h"

#include <cmath>
#include <numbers>

#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(ArrowImageController);

void ArrowImageController::Describe(Schema<ArrowImageController>& schema) {
  schema.Field("reachPos", &ArrowImageController::_reachPos);
  schema.Field("deltaAngle", &ArrowImageController::_deltaAngle);
}

Routine ArrowImageController::Start() {
  _initPos = Object().GetAnchoredPosition();
  co_return;
}

void ArrowImageController::Update() {
  const float swing = _reachPos * std::cos(_flipTime * std::numbers::pi_v<float> / 180);
  Object().SetAnchoredPosition(_initPos + GetAxis() * swing);
  // Scaled by frame time: at 5 degrees a step, one second adds 300 degrees, so a full swing takes
  // 1.2 seconds. The wrap at 360 keeps the angle small without a jump.
  _flipTime = std::fmod(_flipTime + _deltaAngle * Time::Delta() * 60, 360.f);
}

}  // namespace meridian

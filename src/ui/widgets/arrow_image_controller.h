#pragma once

#include "platform/scene/component.h"

namespace meridian {

/// Swings about the place where it starts, to show that there is more that way.
class ArrowImageController : public Component {
 public:
  static void Describe(Schema<ArrowImageController>& schema);

 protected:
  Routine Start() override;
  void Update() override;
  virtual Vec2 GetAxis() const { return {1, 0}; }

 private:
  float _reachPos = 0;
  /// Degrees in a sixtieth of a second.
  float _deltaAngle = 5;
  float _flipTime = 0;
  Vec2 _initPos{0, 0};
};

}  // namespace meridian

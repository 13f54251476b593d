#pragma once

#include "platform/scene/component.h"

namespace meridian {

/// One of a row of page markers.
class DownLoadPageMakerControl : public Component {
 public:
  static void Describe(Schema<DownLoadPageMakerControl>& schema);

  void SetIsActive(bool isActive) { _pageOnMaker->SetActive(isActive); }

 private:
  Ref<GameObject> _pageOnMaker;
};

/// Moves an arrow sideways and back, for ever.
class DownLoadArrowAnimationControl : public Component {
 public:
  static void Describe(Schema<DownLoadArrowAnimationControl>& schema);

  void ActionArrow();

 private:
  Routine Start() override;
  void Update() override { ActionArrow(); }

  float _reachPos = 0;
  /// The share of one way that a frame covers.
  float _loopTime = 0.05f;
  bool _isFlipFlop = false;
  float _flipTime = 0;
  Vec2 _initPos{};
};

}  // namespace meridian

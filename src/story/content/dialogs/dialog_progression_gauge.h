#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace meridian::story {

/// How far a chapter has been read: one hidden panel for each progression.
class DialogProgressionGauge : public Component {
 public:
  static void Describe(Schema<DialogProgressionGauge>& schema);

  /// A progression without a panel shows the nearest one.
  void SetProgression(int progression);

 private:
  std::vector<Ref<GameObject>> _gaugePanles;
};

}  // namespace meridian::story

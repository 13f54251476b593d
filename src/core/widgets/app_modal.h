#pragma once

#include "ui/modal.h"

namespace meridian {

/// A dialog that also fades out before it is destroyed, taking no press meanwhile.
class AppModal : public Modal {
 public:
  void Show() override;
  void Destory() override;

 private:
  Routine FadeAway(Ref<CanvasGroup> group);

  RoutineHandle _ramp;
};

}  // namespace meridian

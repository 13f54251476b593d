#pragma once

#include "platform/scene/engine.h"

namespace meridian {

struct CommonData {
  static CommonData& Instance() { return Service<CommonData>(); }
  static void ReleaseCommonData() { Instance() = {}; }

  /// From the first home's tutorial until its end is saved: the story button is the only way on.
  bool IsStartupFlag = false;
};

}  // namespace meridian

#pragma once

#include "platform/scene/component.h"

namespace meridian::debug {

/// Stands in for the device's back key: every press of Escape goes to the back handling.
class VirtualBackKey : public Component {
 public:
  /// Makes the key, which lasts for the rest of the run.
  static void Initialize();

 private:
  void Update() override;
};

}  // namespace meridian::debug

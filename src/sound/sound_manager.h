#pragma once

namespace meridian {

struct SoundManager {
  /// The click of a button or toggle: bright for yes, soft for no.
  static void PlayButtonSE(bool isPositive);
};

}  // namespace meridian

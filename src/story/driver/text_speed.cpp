/*
 * Steps through the speeds and turns each into a letter time.
 */
#include "story/driver/text_speed.h"

#include <algorithm>

namespace meridian::story::NovelTextSpeedExtension {

TextSpeed Clamp(int value) {
  // 0 becomes `VerySlow` and 9 becomes `VeryFast`. Slower and Faster rely on this to stop at the
  // ends, so Slower never falls through to `NoWait`.
  return std::clamp(static_cast<TextSpeed>(value), TextSpeed::VerySlow, TextSpeed::VeryFast);
}

TextSpeed Faster(TextSpeed speed) { return Clamp(static_cast<int>(speed) + 1); }

TextSpeed Slower(TextSpeed speed) { return Clamp(static_cast<int>(speed) - 1); }

float ToFloat(TextSpeed speed) {
  switch (speed) {
    case TextSpeed::NoWait:
      return -1;
    case TextSpeed::VerySlow:
      return 1.f / 4;
    case TextSpeed::Slow:
      return 1.f / 6;
    case TextSpeed::Normal:
      return 1.f / 12;
    case TextSpeed::Fast:
    case TextSpeed::VeryFast:
      return 1.f / 60;
  }
  // Reached only by a number that is no named speed.
  return 0.05f;
}

}  // namespace meridian::story::NovelTextSpeedExtension

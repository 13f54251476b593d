#pragma once

namespace meridian::story {

enum class TextSpeed { NoWait = 0, VerySlow = 1, Slow = 2, Normal = 3, Fast = 4, VeryFast = 5 };

namespace NovelTextSpeedExtension {

/// The nearest speed that a player may choose, which `NoWait` is not.
TextSpeed Clamp(int value);
TextSpeed Faster(TextSpeed speed);
TextSpeed Slower(TextSpeed speed);
/// Seconds per letter; negative for the whole text at once.
float ToFloat(TextSpeed speed);

}  // namespace NovelTextSpeedExtension
}  // namespace meridian::story

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/templates/field.h"
#include "platform/tween/ease.h"

namespace meridian {

/// Key frames, written "0: 0 | 0.3: 1 OutQuad" (docs/animation.md).
class Curve {
 public:
  enum class Kind {
    /// One to four numbers.
    Numbers,
    Color,
    /// Anything else. It changes in steps.
    Text,
  };

  /// `ease` is for keys that name none. Throws std::invalid_argument.
  static Curve Parse(std::string_view text, std::string_view ease = "Linear");

  Kind GetKind() const { return _kind; }
  float GetLength() const { return _keys.back().time; }

  /// Holds the first and the last value outside the keys.
  Vec4 Sample(float time) const;
  /// The value as an attribute would give it. Before its first key a text curve gives null.
  std::optional<std::string> SampleText(float time) const;

 private:
  struct Key {
    float time = 0;
    std::string text;
    Vec4 value{0};
    /// How the value arrives from the key before; null for a jump.
    std::optional<Ease> ease;
  };

  Curve() = default;
  static Key ParseKey(std::string_view text, std::string_view ease);
  bool ReadNumbers();
  bool ReadColors();
  std::vector<Key>::const_iterator KeyAfter(float time) const;

  std::vector<Key> _keys;
  Kind _kind = Kind::Text;
  /// How many numbers a value has. A lone number stands for all of them.
  int _width = 1;
};

MERIDIAN_DECLARE_CODEC(Curve);

}  // namespace meridian

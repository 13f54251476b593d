/*
 * Parses key frames and samples them at a time. Parse splits the text into keys, checks their
 * order and tries to read them all as numbers, then as colors; if neither fits, the curve stays
 * text. Sample blends the values of neighbouring keys, and SampleText writes the result as text
 * again.
 */
#include "platform/animation/curve.h"

#include <fmt/format.h>

#include <glm/common.hpp>

#include "foundation/text/strings.h"
#include "platform/scene/templates/template_file.h"

namespace meridian {
namespace {

constexpr std::string_view kJump = "Step";

std::optional<Ease> FindEase(std::string_view name) {
  static const EnumNames<Ease> names = NamesOf(Ease{});
  for (const auto& [known, ease] : names) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

// The jump is tested apart from the eases, since FindEase gives null for it, and that null is what
// marks a jump in a key.
bool NamesEase(std::string_view word) { return word == kJump || FindEase(word); }

}  // namespace

Curve Curve::Parse(std::string_view text, std::string_view ease) {
  if (!NamesEase(ease)) throw std::invalid_argument(fmt::format("unknown ease \"{}\"", ease));
  Curve curve;
  for (const std::string& key : SplitWords(text, "|")) curve._keys.push_back(ParseKey(key, ease));
  // GetLength and Sample use the first and last key without a test, so a curve must have one.
  if (curve._keys.empty()) throw std::invalid_argument("a curve needs a key");
  // KeyAfter does a binary search and needs this order. Equal times pass, and the later of two
  // such keys wins from that time on.
  if (!std::ranges::is_sorted(curve._keys, {}, &Key::time)) {
    throw std::invalid_argument(fmt::format("the keys of \"{}\" are out of order", text));
  }
  if (curve.ReadNumbers()) {
    curve._kind = Kind::Numbers;
  } else if (curve.ReadColors()) {
    curve._kind = Kind::Color;
  }
  return curve;
}

// "0.3: 1 OutQuad" gives the time 0.3, the text "1" and the ease OutQuad. Without a colon the time
// is 0.
Curve::Key Curve::ParseKey(std::string_view text, std::string_view ease) {
  Key key;
  if (const size_t colon = text.find(':'); colon != text.npos) {
    key.time = ParseFloat(text.substr(0, colon)).GetOrElse(-1);
    if (key.time < 0) throw std::invalid_argument(fmt::format("no time in \"{}\"", text));
    text.remove_prefix(colon + 1);
  }
  auto words = SplitWords(text, " ");
  key.ease = FindEase(ease);
  // A lone word is the value even if it is also the name of an ease.
  if (words.size() > 1 && NamesEase(words.back())) {
    key.ease = FindEase(words.back());
    words.pop_back();
  }
  key.text = Join(words, " ");
  return key;
}

bool Curve::ReadNumbers() {
  for (Key& key : _keys) {
    const auto words = SplitWords(key.text, " ,");
    const int count = static_cast<int>(words.size());
    if (count == 0 || count > Vec4::length()) return false;
    for (int i = 0; i < count; ++i) {
      const Option<float> number = ParseFloat(words[i]);
      if (!number) return false;
      key.value[i] = *number;
    }
    // Filling all four lets a lone number blend with a wider key: in "0 | 1: 1 2 3" the 0 acts as
    // "0 0 0".
    if (count == 1) key.value = Vec4(key.value.x);
    _width = std::max(_width, count);
  }
  return true;
}

bool Curve::ReadColors() {
  for (Key& key : _keys) {
    const auto color = ParseColor(key.text);
    if (!color) return false;
    key.value = {color->r, color->g, color->b, color->a};
  }
  return true;
}

std::vector<Curve::Key>::const_iterator Curve::KeyAfter(float time) const {
  return std::ranges::upper_bound(_keys, time, {}, &Key::time);
}

Vec4 Curve::Sample(float time) const {
  const auto next = KeyAfter(time);
  if (next == _keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  // The ease belongs to the key being approached, so a jump holds the old value until that key's
  // time.
  if (next == _keys.end() || !next->ease) return last.value;
  // The next key is strictly later than the last one, so this does not divide by zero.
  const float progress = (time - last.time) / (next->time - last.time);
  return last.value + (next->value - last.value) * Evaluate(*next->ease, progress);
}

std::optional<std::string> Curve::SampleText(float time) const {
  if (_kind == Kind::Text) {
    const auto next = KeyAfter(time);
    return next == _keys.begin() ? std::nullopt : std::optional(std::prev(next)->text);
  }
  const Vec4 value = Sample(time);
  if (_kind == Kind::Numbers) {
    const std::array numbers{value.x, value.y, value.z, value.w};
    return fmt::format("{}", fmt::join(numbers.begin(), numbers.begin() + _width, " "));
  }
  // An ease may overshoot, and each channel has just two hex digits. For example, 0.2 becomes 51,
  // written "33".
  const glm::ivec4 bytes(glm::round(glm::clamp(value, 0.f, 1.f) * 255.f));
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Curve FieldCodec<Curve>::Read(const FieldValue& value) {
  try {
    return Curve::Parse(value.Text());
  } catch (const std::invalid_argument& error) {
    value.Fail(error.what());
  }
}

}  // namespace meridian

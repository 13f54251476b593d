/*
 * Writes the shown objects as indented text, one line for each that tells the reader something.
 * `Describe` walks down from the roots and joins label, control and box. It uses the same
 * `IsShown` as the selectors, so an object that is hidden from them is missing here too.
 */
#include "tools/drive/tree.h"

#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"
#include "platform/graphics/screen_space.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "tools/drive/hand.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

constexpr int kLongestLabel = 40;

std::string DescribeLabel(const GameObject& object) {
  // A line break is spelled out to keep each object on one line. This happens before the cut, so
  // it counts as two of the 40 characters.
  const std::string label = ReplaceAll(GetLabel(object), "\n", "\\n");
  if (label.empty()) return "";
  const std::string& key = object.GetComponent<Text>()->GetKey();
  return fmt::format(" \"{}{}\"{}", Utf16Substring(label, 0, kLongestLabel),
                     Utf16Length(label) > kLongestLabel ? "…" : "",
                     key.empty() ? "" : " text:" + key);
}

std::string DescribeControl(GameObject& object) {
  if (!TakesPresses(object)) return "";
  const Aim aim = AimAt(object);
  if (aim.point) return " [tap]";
  // The object's own path is taken out of the obstacle, since the line already begins with its
  // name.
  return " [" + ReplaceAll(aim.obstacle, object.GetPath() + " ", "") + "]";
}

std::string DescribeBox(const GameObject& object) {
  const Rect box = GetScreenRect(object);
  const float scale = GetPixelsPerUnit();
  // Screen coordinates start at the bottom, the printed ones at the top. On a screen 1334 high, a
  // box that ends at 1234 with a scale of 2 has its top at 100 pixels, printed as 50.
  const float top = Engine::Get().GetScreenSize().y - box.Max().y;
  return fmt::format(" ({},{} {}x{})", std::lround(box.x / scale), std::lround(top / scale),
                     std::lround(box.width / scale), std::lround(box.height / scale));
}

/// An object that a template left unnamed is called after its tag.
bool IsNamed(const GameObject& object) {
  const TypeInfo* type = FindComponentType(object.GetName());
  return object.GetName() != "Object" && !(type && type->isElement);
}

void Describe(GameObject& object, int depth, std::string& out) {
  if (!IsShown(object)) return;
  const std::string details = DescribeLabel(object) + DescribeControl(object);
  const bool hasExtent = object.GetChildCount() > 0 || !object.GetRect().IsEmpty();
  if (!details.empty() || (hasExtent && IsNamed(object))) {
    // `depth` grows only when a line is written, after its old value has set the indent. Children
    // of an object that is left out therefore move up to its level.
    out += std::string(2 * depth++, ' ') + object.GetName() + details + DescribeBox(object) + "\n";
  }
  for (const Ref<GameObject>& child : object.GetChildren()) Describe(*child, depth, out);
}

}  // namespace

std::string DescribeTree(const Ref<GameObject>& root) {
  std::string out;
  for (const Ref<GameObject>& top : root ? std::vector{root} : World::Get().GetRoots()) {
    Describe(*top, 0, out);
  }
  return out;
}

}  // namespace meridian::drive

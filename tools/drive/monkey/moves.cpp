/*
 * Reads the screen for the monkey: each shown object gives its text as a label and, if it can be
 * pressed or dragged, a move with a point to touch. Labels and move names together identify a
 * state, and `Curiosity` keeps its tries under them, so a change in how either is built also
 * changes what counts as new.
 */
#include "tools/drive/monkey/moves.h"

#include "foundation/text/strings.h"
#include "platform/controls/scroll_view.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"
#include "tools/drive/hand.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

bool HasHandlers(const GameObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    const TypeInfo* type = FindComponentType(*component);
    return type && !type->handlers.empty();
  });
}

/// The nearest object above that answers to a template's events.
std::string FindPlace(const GameObject& control) {
  // Climbs until an object has handlers or no parent, so the topmost object is the place when none
  // has handlers. A control without a parent is its own place.
  Ref<GameObject> above = control.GetParent();
  while (above && above->GetParent() && !HasHandlers(*above)) above = above->GetParent();
  return above ? above->GetName() : control.GetName();
}

/// What outlives the scene has a scene of its own, without a name; so has a preview.
bool IsKept(const GameObject& object) {
  if (!object.GetSceneName().empty()) return false;
  const GameObject* root = &object;
  while (root->GetParent()) root = root->GetParent().Get();
  return std::ranges::none_of(World::Get().GetActiveScene()->roots,
                              [&](const auto& own) { return own.get() == root; });
}

std::optional<Move> FindMove(GameObject& object) {
  const bool drags = !TakesPresses(object);
  if (drags && !HasHandler<IDragHandler>(object)) return {};
  const Aim aim = AimAt(object, drags ? Touch::Surface : Touch::Tap);
  if (!aim.point) return {};
  // The sibling index keeps apart objects that share a path, such as the rows of a list.
  return Move{
      drags ? Move::Kind::Drag : Move::Kind::Tap,
      fmt::format("{} {}[{}]", drags ? "drag" : "tap", object.GetPath(), object.GetSiblingIndex()),
      aim.point,
      FindPlace(object),
      IsKept(object),
      object.GetSceneName()};
}

}  // namespace

View View::Look(const std::set<std::string>& spared) {
  View view;
  for (const Ref<GameObject>& object : ListShown()) {
    std::string label = GetLabel(*object);
    // `12:34` becomes `:`, while a bare `120` becomes empty and is dropped below.
    std::erase_if(label, [](char c) { return c >= '0' && c <= '9'; });
    if (!label.empty()) view.labels.push_back(std::move(label));
    if (spared.contains(object->GetName())) continue;
    if (auto move = FindMove(*object)) view.moves.push_back(std::move(*move));
  }
  // These two are added to every view, so `moves` is never empty, which picking one at random
  // relies on.
  view.moves.push_back({Move::Kind::Tap, "tap anywhere"});
  view.moves.push_back({Move::Kind::BackKey, "key back"});
  return view;
}

std::string View::Describe() const {
  std::string state = Join(labels, "");
  for (const Move& move : moves) state += move.name;
  return state;
}

}  // namespace meridian::drive

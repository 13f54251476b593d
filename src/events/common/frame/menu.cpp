/*
 * Turns a kind's table of menu buttons into a working menu and carries out the taps on it. Opening
 * stores the scene and the state, then `StateOf` decides for each table entry whether its control
 * shows and reacts. A tap leads from the control's index to its object's name, from there to the
 * table entry with that id, and on to the first that applies: an effect of the menu, the kind's
 * hook, the entry's `open` or a named action. The two components at the end work apart from the
 * menu, one on side frames and one on vertex colours.
 */
#include "events/common/frame/menu.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "core/actions/action_runner.h"
#include "core/screen.h"
#include "events/common/frame/event_scene.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/scene/engine.h"

namespace meridian::events {

MERIDIAN_COMPONENT(EventMenuFrame);
MERIDIAN_COMPONENT(TopToBottomGradient);

// A rule changes one flag and leaves the other at its default of true. With `isEntered` false, an
// `Entered` button still shows but cannot be pressed; with `hasVote` false, a `HasVote` button is
// hidden.
MenuButtonState StateOf(const MenuButton& button, const MenuState& state) {
  using Rule = MenuButton::Rule;
  switch (button.rule) {
    case Rule::Always:
      return {};
    case Rule::Entered:
      return {.isInteractable = state.isEntered};
    case Rule::HasFever:
      return {.isInteractable = state.hasFever};
    case Rule::HasPrologue:
      return {.isShown = !state.prologueTicket.empty()};
    case Rule::HasEpilogue:
      return {.isShown = state.hasEpilogue};
    case Rule::HasVote:
      return {.isShown = state.hasVote};
    case Rule::HasSpecialPage:
      return {.isShown = state.hasSpecialPage};
  }
  return {};
}

// With the event code "E1" and the sale code "S1", "combinedsale" runs with {"code": "S1"} and
// another named action with {"code": "E1"}.
MenuAction ActionOf(const MenuButton& button, const MenuState& state) {
  if (button.action == MenuButton::kFeverSchedule || button.action == MenuButton::kPrologue ||
      button.action == MenuButton::kChangePartner || button.action == MenuButton::kSpecialPage) {
    return {};
  }
  const bool isSale = button.action == "combinedsale";
  return {std::string(button.action), {{"code", isSale ? state.saleCode : state.eventCode}}};
}

void EventMenuModal::Describe(Schema<EventMenuModal>& schema) {
  schema.Inherit<Modal>();
  schema.Optional("_feverScheduleModal", &EventMenuModal::_feverScheduleModal);
  schema.Optional("_digestStoryPlayer", &EventMenuModal::_digestStoryPlayer);
  schema.Handler("OnClickButton", &EventMenuModal::OnClickButton);
}

// Slots of `Buttons` may be null, so each is tested before its object is read. The first of
// several objects with the same name wins.
Ref<Button> EventMenuModal::FindButton(std::string_view id) const {
  const auto found = std::ranges::find_if(Buttons, [&](const Ref<Button>& button) {
    return button && button->Object().GetName() == id;
  });
  return found == Buttons.end() ? nullptr : *found;
}

void EventMenuModal::Open(Ref<EventScene> root, MenuState state) {
  _root = root;
  _state = std::move(state);
  for (const MenuButton& button : root->GetKit().menu) {
    const Ref<Button> control = FindButton(button.id);
    if (!control) {
      // A control missing from the template costs only that button; the rest are still set up.
      LogWarning("The event's menu has no button \"{}\"", button.id);
      continue;
    }
    // Both flags are written at each opening, so a kept menu carries nothing over from its former
    // state.
    const MenuButtonState shown = StateOf(button, _state);
    control->Object().SetActive(shown.isShown);
    control->SetInteractable(shown.isInteractable);
  }
  if (IsShowing()) {
    Show_NoActiveCheck();
  } else {
    Show();
  }
}

void EventMenuModal::OnClickButton(Ref<Modal>, int index) {
  // An index out of range gives null, which matches no entry and so ends like the close button.
  const Ref<Button> pressed = index >= 0 && index < std::ssize(Buttons) ? Buttons[index] : nullptr;
  const auto& menu = _root ? _root->GetKit().menu : std::span<const MenuButton>();
  const auto button = std::ranges::find_if(menu, [&](const MenuButton& each) {
    return pressed && pressed->Object().GetName() == each.id;
  });
  if (button == menu.end()) return Dismiss();  // The close button.
  if (button->action == MenuButton::kFeverSchedule) {
    ShowFeverSchedule();
    return Dismiss();
  }
  // The hook comes before the prologue, `open` and the named action, so a kind can take over any
  // entry except the fever schedule.
  if (OnKindButton(*button)) return Dismiss();
  if (button->action == MenuButton::kPrologue) {
    // The story starts before `Dismiss`, which may destroy this menu along with the ticket and the
    // player template it holds.
    PlayDigestStory(_state.prologueTicket);
    return Dismiss();
  }
  // The scene change covers the menu.
  if (button->open) return button->open();
  const MenuAction action = ActionOf(*button, _state);
  // `_root` is set here: without it the table is empty and the method has already returned.
  ActionRunner::Run({action.name, action.param}, *_root);
}

void EventMenuModal::PlayDigestStory(const std::string& ticketCd) {
  if (_root) _root->PlayDigestStory(_digestStoryPlayer, ticketCd);
}

void EventMenuFrame::Describe(Schema<EventMenuFrame>& schema) {
  schema.Field("_frameLeft", &EventMenuFrame::_frameLeft);
  schema.Field("_frameRight", &EventMenuFrame::_frameRight);
}

// Scales the screen to the standard height and gives each frame half of the resulting width. At
// 2400 by 1000, if that ratio is above the standard one, a frame gets 1.2 times the standard
// height. The height is tested first because it is the divisor.
Option<float> EventMenuFrame::FrameWidth(Vec2 screen) {
  if (screen.y <= 0 || screen.x / screen.y <= ScreenManager::StandardAcpectRatio) return {};
  return ScreenManager::StandardScreenHeight * screen.x / (2 * screen.y);
}

Routine EventMenuFrame::Start() {
  if (const auto width = FrameWidth(Engine::Get().GetScreenSize())) {
    for (const Ref<GameObject>& frame : {_frameLeft, _frameRight}) {
      frame->SetSize({*width, frame->GetSize().y});
    }
  }
  co_return;
}

void TopToBottomGradient::Describe(Schema<TopToBottomGradient>& schema) {
  schema.Field("_topColor", &TopToBottomGradient::_topColor);
  schema.Field("_bottomColor", &TopToBottomGradient::_bottomColor);
}

void TopToBottomGradient::ApplyGradient(std::span<Vertex> vertices, Color bottom, Color top) {
  if (vertices.empty()) return;
  const auto [low, high] = std::ranges::minmax(
      vertices | std::views::transform([](const Vertex& vertex) { return vertex.position.y; }));
  for (Vertex& vertex : vertices) {
    // With vertices at heights 0, 50 and 100, `t` is 0, 0.5 and 1. The test also keeps a flat mesh
    // from dividing by zero.
    const float t = high > low ? Clamp01((vertex.position.y - low) / (high - low)) : 0.5f;
    // The tint multiplies the colour already there, so a second pass over the same vertices would
    // tint them again.
    const Color tint = vertex.color * Lerp(bottom, top, t);
    // Stored as eight bits a channel, as a vertex colour is drawn.
    const auto byte = [](float channel) { return std::round(Clamp01(channel) * 255) / 255; };
    vertex.color = {byte(tint.r), byte(tint.g), byte(tint.b), byte(tint.a)};
  }
}

void TopToBottomGradient::ModifyMesh(Mesh& mesh) const {
  if (!IsActiveAndEnabled()) return;
  ApplyGradient(mesh.GetVertices(), _bottomColor, _topColor);
}

}  // namespace meridian::events

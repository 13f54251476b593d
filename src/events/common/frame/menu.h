#pragma once

#include <string>
#include <vector>

#include "events/common/kit.h"
#include "foundation/json/json.h"
#include "foundation/option.h"
#include "platform/graphics/graphic.h"
#include "ui/modal.h"

namespace meridian::events {

class EventScene;

/// What the menu's rules look at, filled by the kind's frame.
struct MenuState {
  std::string eventCode;
  std::string saleCode;
  bool isEntered = false;
  bool hasFever = false;
  std::string prologueTicket;
  bool hasEpilogue = false;
  bool hasVote = false;
  bool hasSpecialPage = false;
};

/// Whether a button of the menu shows, and whether it can be pressed.
struct MenuButtonState {
  bool isShown = true;
  bool isInteractable = true;
};
MenuButtonState StateOf(const MenuButton& button, const MenuState& state);

/// The named action and its parameters that a button runs; empty for the menu's own effects.
struct MenuAction {
  std::string name;
  JsonObject param;
};
MenuAction ActionOf(const MenuButton& button, const MenuState& state);

/// The event's menu: a grid of the kind's buttons (`Kit::menu`), each found in the template by its
/// id and listed in `Buttons`, with a close button. Opened by the frame's `ShowMenuModal`.
class EventMenuModal : public Modal {
 public:
  static void Describe(Schema<EventMenuModal>& schema);

  /// Sets the buttons up by their rules and shows the menu. A kept menu opened again as it fades
  /// out comes back.
  void Open(Ref<EventScene> root, MenuState state);
  /// The button of the kind's table with this id, if the template has it.
  Ref<Button> FindButton(std::string_view id) const;
  void OnClickButton(Ref<Modal> modal, int index);

 protected:
  /// The fever schedule, which the kind fills.
  virtual void ShowFeverSchedule() = 0;
  /// A button of the kind's own, such as `MenuButton::kChangePartner`; true when it was handled,
  /// and the menu then closes.
  virtual bool OnKindButton(const MenuButton&) { return false; }
  /// Takes the menu off the screen after a button of its own; a kind that keeps its menu for the
  /// next opening only closes it.
  virtual void Dismiss() { CloseDestroy(); }

  Template _feverScheduleModal;

 private:
  void PlayDigestStory(const std::string& ticketCd);

  Template _digestStoryPlayer;
  Ref<EventScene> _root;
  MenuState _state;
};

/// Widens the two side frames of a screen wider than the standard one, once, as it starts.
class EventMenuFrame : public Component {
 public:
  static void Describe(Schema<EventMenuFrame>& schema);
  /// The width of each frame on a screen of `screen` pixels; empty when the frames keep theirs.
  static Option<float> FrameWidth(Vec2 screen);

 private:
  Routine Start() override;

  Ref<GameObject> _frameLeft;
  Ref<GameObject> _frameRight;
};

/// Tints the graphic on its object from `_bottomColor` at its lowest vertex to `_topColor` at its
/// highest. A graphic of no height takes the colour halfway between.
class TopToBottomGradient : public MeshEffect {
 public:
  static void Describe(Schema<TopToBottomGradient>& schema);
  static void ApplyGradient(std::span<Vertex> vertices, Color bottom, Color top);

  void ModifyMesh(Mesh& mesh) const override;

 private:
  Color _topColor = Color::White();
  Color _bottomColor = Color::White();
};

}  // namespace meridian::events

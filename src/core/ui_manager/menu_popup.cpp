/*
 * Runs the global menu, whose buttons lead to other scenes and carry counts from the user's
 * badges. Awake subscribes the buttons to those counts, and Show asks for a refresh each time the
 * menu opens. Choosing an entry only changes the scene; the listener for the active scene then
 * closes the menu. Changing partner is the exception, since a suspended story brings up a notice
 * instead.
 */
#include "core/ui_manager/menu_popup.h"

#include "core/core_manager.h"
#include "core/user/user_badge.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/text/format.h"
#include "scenes/friend/friend_top_scene_control.h"
#include "scenes/friend/ranking_scene_controller.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/itembox/itembox_entries.h"
#include "scenes/itembox/partner/change_partner_controller.h"
#include "scenes/mission/mission_entries.h"
#include "scenes/notices/config/config_help_scene.h"
#include "scenes/notices/news/notice_scene.h"
#include "scenes/profile/my_profile_control.h"
#include "story/content/ticket_progression.h"
#include "ui/widgets/badge.h"

namespace meridian {

// Pairs each destination with the name it goes by outside the code. A new destination needs an
// entry here as well as a case in Open.
EnumNames<MenuPopup::Destination> NamesOf(MenuPopup::Destination) {
  using enum MenuPopup::Destination;
  return {{"Belong", Belong},
          {"Friend", Friend},
          {"Present", Present},
          {"Notice", Notice},
          {"PanelMission", PanelMission},
          {"Profile", Profile},
          {"Ranking", Ranking},
          {"Barterstamp", Barterstamp},
          {"ConfigHelp", ConfigHelp}};
}

MERIDIAN_COMPONENT(MenuPupupButton);
MERIDIAN_COMPONENT(MenuPopup);

void MenuPupupButton::Describe(Schema<MenuPupupButton>& schema) {
  schema.Field("badge", &MenuPupupButton::_badge);
}

void MenuPupupButton::SetCount(int count) {
  _badge->SetText(MenuPopup::BadgeTextFormat(count));
  // A count of 0 still gets a text, but the badge is hidden.
  _badge->SetVisibility(count > 0);
}

void MenuPopup::Describe(Schema<MenuPopup>& schema) {
  schema.Inherit<Modal>();
  schema.Field("presentButton", &MenuPopup::_presentButton);
  schema.Field("friendButton", &MenuPopup::_friendButton);
  schema.Field("panelMissionButton", &MenuPopup::_panelMissionButton);
  schema.Field("_camera", &MenuPopup::_camera);
  schema.Handler("Open", &MenuPopup::Open);
  schema.Handler("OnClickClose", &MenuPopup::OnClickClose);
  schema.Handler("OnTouchEndChangePartnerButton", &MenuPopup::OnTouchEndChangePartnerButton);
}

std::string MenuPopup::BadgeTextFormat(int count) {
  // 99 is still written as a number, while 100 becomes "99+", which keeps the text to three
  // characters.
  return count > 99 ? "99+" : FormatNumber(count, "N0");
}

void MenuPopup::Awake() {
  // Open relies on this to close the menu, and it also covers scene changes that start elsewhere.
  World::Get().OnActiveSceneChanged.AddListener(this, [this](const std::string&) { Close(); });
  const UserBadge& badges = CoreManager::Instance().UserBadge();
  badges.Present.Subscribe(this, [this](int count) { _presentButton->SetCount(count); });
  badges.Friend.Subscribe(this, [this](int count) { _friendButton->SetCount(count); });
  badges.Panelmission.Subscribe(this, [this](int count) { _panelMissionButton->SetCount(count); });
}

void MenuPopup::OnDisable() {
  if (_camera) _camera->SetActive(false);
  // The notice is created for one occasion, so it goes when the menu is disabled and is not there
  // at the next opening.
  if (_suspendNotice) _suspendNotice->Destroy();
}

void MenuPopup::Show() {
  Modal::Show();
  // Requested after the menu is shown; new counts reach the buttons through the subscriptions made
  // in Awake.
  CoreManager::Instance().UserBadge().RefreshRequest();
}

void MenuPopup::Open(Destination destination) {
  // There is no default case, so a value without a case of its own opens nothing.
  switch (destination) {
    case Destination::Belong:
      return ItemBoxEntry::ChangeScene(0);
    case Destination::Friend:
      return FriendTopSceneControl::ChangeScene();
    case Destination::Present:
      return PresentBoxEntry::ChangeScene(0);
    case Destination::Notice:
      return NoticeScene::ChangeScene();
    case Destination::PanelMission:
      return PanelmissionEntry::ChangeScene(-1);
    case Destination::Profile:
      return MyProfileControl::ChangeScene();
    case Destination::Ranking:
      return RankingSceneController::ChangeScene(0);
    case Destination::Barterstamp:
      return BarterstampEntry::ChangeScene(0);
    case Destination::ConfigHelp:
      return ConfigHelpScene::ChangeScene();
  }
}

void MenuPopup::OnTouchEndChangePartnerButton() {
  // The scene for changing partner opens only when no story is suspended; otherwise the notice
  // below is all that happens.
  if (!TicketProgression::IsStorySuspended()) return ChangePartnerController::ChangeScene();
  // Repeated presses replace the notice, so that they do not stack several on the canvas.
  if (_suspendNotice) _suspendNotice->Destroy();
  _suspendNotice = AddChild(Object().Find("MenuCanvas"), "Prefabs/ChangePartnerHasSuspendModal",
                            "ChangePartnerHasSuspendModal");
  _suspendNotice->Stretch();
  _suspendNotice->GetComponent<Modal>()->Show();
}

}  // namespace meridian

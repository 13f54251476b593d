/*
 * Runs the frame around the collect event's scenes: it picks the active event, starts the music
 * and opens the menu, from which the fever schedule opens. The scene holds the event, and the menu
 * keeps a reference to the scene and reads the event through it. The event must therefore be set
 * before a menu is opened, which ShowMenuModal checks.
 */
#include "events/collect/frame/collect_event_scene.h"

#include <cmath>
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"

#include "events/common/formatter.h"
#include "foundation/log.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventSoundPlayer);
MERIDIAN_COMPONENT(CollectEventScene);
MERIDIAN_COMPONENT(CollectEventFeverScheduleModal);
MERIDIAN_COMPONENT(CollectEventMenuModal);
MERIDIAN_COMPONENT(CollectEventGuideManager);

void CollectEventScene::Describe(Schema<CollectEventScene>& schema) {
  schema.Inherit<events::EventScene>();
  schema.Optional("collectEventMenuModal", &CollectEventScene::_collectEventMenuModal);
}

Routine CollectEventScene::Start() {
  // Set before either way out, so that whoever waits for the scene finds the event, or null when
  // there is none.
  _master = CollectEventManager::Instance().ActiveEvent();
  if (!_master) {
    LeaveWithoutEvent("collect");
    co_return;
  }
  Begin(_master);
  InitBgm(DefaultBgmState);
  Finish();
}

void CollectEventScene::ShowMenuModal() {
  if (!_master) return;
  // A template bound in the scene takes precedence; the shared prefab is required only when none
  // is bound.
  const auto menu = CreateDialog<CollectEventMenuModal>(
      _collectEventMenuModal ? _collectEventMenuModal
                             : RequireTemplate("Prefabs/CollectEventMenuModal"));
  if (menu) menu->Open(this);
}

void CollectEventFeverScheduleModal::Describe(Schema<CollectEventFeverScheduleModal>& schema) {
  schema.Inherit<events::FeverScheduleModal>();
  schema.Optional("messageText1", &CollectEventFeverScheduleModal::messageText1);
  schema.Optional("contentTitleText2", &CollectEventFeverScheduleModal::contentTitleText2);
  schema.Optional("messageText2", &CollectEventFeverScheduleModal::messageText2);
}

void CollectEventFeverScheduleModal::SetUP(const events::ItemEvent& mst) {
  std::vector<events::FeverRow> rows;
  for (const auto& fever : mst.fever_list) rows.push_back(RowOf(fever));
  FeverScheduleModal::SetUP(rows);
  const events::Kit& kit = *mst.kit;
  // A text that the prefab does not bind is skipped. One whose key is empty is hidden, so a kit
  // can leave out a line.
  const auto say = [&](const Ref<Text>& text, std::string_view key) {
    if (!text) return;
    text->Object().SetActive(!key.empty());
    if (!key.empty()) text->SetText(Localize(key, mst.collect_item_name));
  };
  say(messageText1, kit.feverHeaderKey);
  say(contentTitleText2, kit.feverTitleKey);
  say(messageText2, kit.feverBodyKey);
}

events::FeverRow CollectEventFeverScheduleModal::RowOf(const events::ItemFever& fever) {
  using FeverType = events::ItemFever::FeverType;
  float coefficient = -1;  // A window of no known kind has no mark.
  if (fever.type == FeverType::Story) coefficient = fever.coefficient_story;
  // A window for both lessons and stories goes by its lessons: with 2 for lessons and 3 for
  // stories it is marked 2.
  if (fever.type == FeverType::Minigame || fever.type == FeverType::MinigameAndStory) {
    coefficient = fever.coefficient_minigame;
  }
  // Cuts the fraction off without rounding: 1.5 is marked 1 and 2.9 is marked 2, while the -1 for
  // no mark stays -1.
  const float whole = std::trunc(coefficient);
  return {whole, whole, events::Formatter::FormatBasicFeverPeriod(fever)};
}

events::MenuState CollectEventMenuModal::StateFor(const CollectEvent& mst) {
  return {.eventCode = mst.event_cd,
          .saleCode = mst.combinedsale_cd,
          .isEntered = true,
          .hasFever = !mst.fever_list.empty(),
          .prologueTicket = mst.prologue_ticket_cd};
}

// Needs a scene whose event is set, since the event is dereferenced here unchecked. The scene is
// kept for the fever schedule, which is opened later from the menu.
void CollectEventMenuModal::Open(Ref<CollectEventScene> root) {
  _collectRoot = root;
  EventMenuModal::Open(root, StateFor(*root->Master()));
}

void CollectEventMenuModal::ShowFeverSchedule() {
  if (!_collectRoot || !_collectRoot->Master()) return;
  const auto schedule = CreateDialog<CollectEventFeverScheduleModal>(_feverScheduleModal);
  if (!schedule) return;
  // The rows and texts are filled in before the dialog is shown.
  schedule->SetUP(*_collectRoot->Master());
  schedule->Show();
}

void CollectEventGuideManager::Describe(Schema<CollectEventGuideManager>& schema) {
  schema.Inherit<events::GuideManager>();
  schema.Field("modalType", &CollectEventGuideManager::modalType);
}

// Asks the manager on each call and keeps no copy, so the guide follows a switch of the active
// event.
std::shared_ptr<const events::EventRecord> CollectEventGuideManager::ActiveEvent() const {
  return CollectEventManager::Instance().ActiveEvent();
}

PackageDataRequest CollectEventGuideManager::EventPackage() const {
  return PackageTextureCollectevent();
}

}  // namespace meridian::collect_event

/*
 * Runs the frame shared by the elect event's screens, and its menu. Initialize fetches masters,
 * player status and textures in turn, builds the scene database from them, paints the band and
 * finishes. The menu keeps a reference to the scene and reads the event and status through it.
 * Choosing another keeper goes from the menu to the scene's modal, then to the server, the
 * greeting and the my page.
 */
#include "events/elect/frame/elect_event_scene.h"

#include "core/ui_manager/ui_manager.h"
#include "events/collect/frame/collect_event_scene.h"
#include "events/common/assets_loader.h"
#include "events/common/formatter.h"
#include "events/common/frame/event_voices.h"
#include "events/common/models/style.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "events/elect/elect_event_entries.h"
#include "events/elect/elect_event_manager.h"
#include "events/elect/elect_event_scene_move.h"
#include "events/elect/elect_kit.h"
#include "events/elect/select/partner_selected_modal.h"
#include "events/elect/user_elect_event.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventScene);
MERIDIAN_COMPONENT(ElectEventMenuModal);

namespace {

constexpr char kCharaMaster[] = "chara/mst";

}  // namespace

void ElectEventScene::Describe(Schema<ElectEventScene>& schema) {
  schema.Inherit<events::EventScene>();
  // A scene may leave these fields out. The three modal templates then fall back to prefabs found
  // by path, and the band is left unpainted unless both of its parts are there.
  schema.Optional("electEventMenuModal", &ElectEventScene::_electEventMenuModal);
  schema.Optional("_changePartnerModal", &ElectEventScene::_changePartnerModal);
  schema.Optional("_selectedModal", &ElectEventScene::_selectedModal);
  schema.Optional("bandBackgroundImage", &ElectEventScene::bandBackgroundImage);
  schema.Optional("bandText", &ElectEventScene::bandText);
}

Routine ElectEventScene::Start() {
  // A controller asks in its own start; one that does not still gets a frame that ends.
  co_await NextFrame();
  if (!_requested) RequestInitialize();
}

void ElectEventScene::RequestInitialize(MasterWrapper master, UserWrapper user,
                                        PackageWrapper package) {
  // Set before the routine starts, so that Start, which resumes a frame later, does not begin a
  // second initialisation without the controller's wrappers.
  _requested = true;
  StartRoutine(Initialize(std::move(master), std::move(user), std::move(package)));
}

// A controller can pass in wrappers that already carry its own keys; the frame adds what it needs,
// and both are fetched together. Null wrappers are replaced by new ones. The stages wait for each
// other, and a failed one ends the routine before Finish.
Routine ElectEventScene::Initialize(MasterWrapper master, UserWrapper user,
                                    PackageWrapper package) {
  _master = ElectEventManager::Instance().ActiveEvent();
  if (!_master) co_return LeaveWithoutEvent("vote");
  // The event is known from here on, and the user request below is built from it.
  Begin(_master);
  co_await NextFrame();
  InitBgm(DefaultBgmState);

  if (!master)
    master = std::make_shared<ElectEventRequestMasterAPICoroutineWrapper>(events::kElectKit);
  master->AddKey(kCharaMaster, {"chara_cd", RequestParam{kCharaMaster}});
  if (!co_await master->Coroutine()) co_return;  // A notice leads to the title.
  if (!user) user = std::make_shared<ElectEventRequestUserAPICoroutineWrapper>(events::kElectKit);
  user->AddKey(ActionNames::CollectUserStatus,
               events::EventAction(ActionNames::CollectUserStatus, *_master));
  if (!co_await user->Coroutine()) co_return;
  // Kept before the status is applied, because ApplyUserStatus builds the database from this
  // member.
  _characterMaster = master->GetValue(kCharaMaster);
  // A reply without the status counts as an empty object, so a database is built all the same.
  ApplyUserStatus(user->GetValue(ActionNames::CollectUserStatus).GetOrElse({}));

  if (!package) package = std::make_shared<ElectEventRequestLoadPackageCoroutineWrapper>();
  package->AddKey(PackageTextureElectEvent());
  if (!co_await package->Coroutine()) co_return;
  // Without a value here the member keeps what it had.
  if (const auto loaded = package->GetValue<PackageTextureElectEvent>()) {
    _packageElectEvent = *loaded;
  }
  co_await PaintBand();
  Finish();
}

// Builds a whole new database instead of updating the old one. The event and the character master
// must be in place first; without an event nothing changes.
void ElectEventScene::ApplyUserStatus(const JsonObject& userStatus) {
  if (!_master) return;
  _sceneDatabase = VariableElectSceneDatabase::CreateVariableElectSceneDatabase(
      _master, _characterMaster, userStatus);
}

Routine ElectEventScene::PaintBand() {
  // Tested before the style is loaded, so a scene without a complete band does not wait for a file
  // it would not use.
  if (!bandBackgroundImage || !bandText) co_return;
  const events::Style style = events::Style::FromFile(
      co_await events::AssetsLoader::LoadStyle(_packageElectEvent, *_master));
  bandBackgroundImage->SetColor(style.band_base.background_color);
  bandText->SetColor(style.band_base.font_color);
  bandText->SetText(events::Formatter::FormatBasicEventPeriod(*_master));
}

void ElectEventScene::ShowMenuModal() {
  if (!_master) return;
  // A template set on the scene wins over the prefab at the path.
  const auto menu = CreateDialog<ElectEventMenuModal>(
      _electEventMenuModal ? _electEventMenuModal : RequireTemplate("Prefabs/ElectEventMenuModal"));
  if (menu) menu->Open(this);
}

// The database appears only once the player's status has arrived, so until then a request to
// change the keeper does nothing.
void ElectEventScene::OpenChangePartnerModal() {
  if (!_master || !_sceneDatabase) return;
  const auto modal = CreateDialog<ElectEventChangePartnerModal>(
      _changePartnerModal ? _changePartnerModal
                          : RequireTemplate("Prefabs/ElectEventChangePartnerModal"));
  if (!modal) return;
  modal->Setup(_sceneDatabase, _packageElectEvent, this,
               {this, &ElectEventScene::OnClickChangePartnerModalButton});
  modal->Show();
}

void ElectEventScene::OnClickChangePartnerModalButton(ElectEventChangePartnerModal::ButtonType type,
                                                      std::string charaCd) {
  // Every other button leaves the present keeper as he is, and nothing is sent.
  if (type != ElectEventChangePartnerModal::ButtonType::Decide) return;
  StartRoutine(OnRouteChanged(std::move(charaCd)));
}

/// The choice is sent; the keeper chosen greets her, and once she closes his greeting the my page
/// opens on him. The empty code asks the server to pick one.
Routine ElectEventScene::OnRouteChanged(std::string charaCd) {
  const ElectEventRouteTable& table = _sceneDatabase->GetElectEventRouteTable();
  // The modal reports a character code, while the table is keyed by vote character code, hence the
  // conversion. A code without a record falls back to the random cell's record, and if that is
  // missing too, to an empty string.
  auto record = table.GetRecord(_sceneDatabase->CharaCodeToVoteCharaCode(charaCd));
  if (!record) record = table.GetChangePartnerModalContentRandomCellRecord();
  // Copied out before the first wait; neither the table nor the record is used after it.
  const std::string code = record ? record->GetVoteCharacterCode() : "";
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(
      this,
      {events::EventAction(ActionNames::ElectMypageSelect, *_master, {{"vote_chara_cd", code}})});
  if (!reply) co_return;  // A notice leads back to the title.
  // If an empty code was sent and the reply's route_cd is "k02", the greeting shows "k02". If
  // route_cd is empty, the code that was sent is shown.
  const TouchSelect selected(reply->GetObject(ActionNames::ElectMypageSelect));
  // The keeper picked by chance is the one that the server names.
  const std::string shown = selected.route_cd.empty() ? code : selected.route_cd;
  // In his own voice, whichever event's voices the screen before had.
  const PackageVoiceEvent voices;
  if (!co_await LoadPackage({voices})) co_return;
  // Comes after the package has loaded and before the greeting opens, because the greeting speaks
  // with the voices set here.
  events::UseEventVoices(voices);
  co_await ShowPartnerSelected(
      _selectedModal ? _selectedModal
                     : RequireTemplate("Prefabs/ElectEventChangePartnerSelectedModal"),
      shown, _packageElectEvent, _master, selected,
      {this, [] { ElectEventMypageEntry::ChangeScene(); }});
  UIManager::Instance().InputOK();
}

// Gathers the facts that the menu's rules test. The status may be null, as it is before the scene
// has a database, and the special page then counts as absent. An empty fever list likewise gives
// no fever.
events::MenuState ElectEventMenuModal::StateFor(const ElectEvent& mst, const UserStatus* status) {
  return {.eventCode = mst.event_cd,
          .saleCode = mst.combinedsale_cd,
          .isEntered = true,
          .hasFever = !mst.fever_list.empty(),
          .prologueTicket = mst.prologue_ticket_cd,
          .hasSpecialPage = status && status->vote_specialpage_scene.NonEmpty()};
}

// The scene must have its event already, since Master is dereferenced here; ShowMenuModal tests
// that before it calls. The reference is stored first because the fever schedule and the button
// handler both work through it.
void ElectEventMenuModal::Open(Ref<ElectEventScene> root) {
  _electRoot = root;
  const ElectEvent& mst = *root->Master();
  const auto& database = root->GetElectEventSceneDatabase();
  // The address of the scene's own status is passed, not a copy, and StateFor reads it during this
  // call.
  EventMenuModal::Open(root,
                       StateFor(mst, database ? &database->GetElectEventUserStatus() : nullptr));
  // The history's button is named for the elect event's tickets.
  if (const Ref<Button> history = FindButton("CollectHistoryButton")) {
    if (const auto label = history->Object().GetComponentInChildren<Text>()) {
      label->SetText(Localize("ELECT_EVENT_MENU_MODAL_BUTTON_GET_HISTORY", mst.collect_item_name));
    }
  }
}

// Builds the collect event's schedule dialog from the vote's master. Without a scene or an event
// nothing opens.
void ElectEventMenuModal::ShowFeverSchedule() {
  if (!_electRoot || !_electRoot->Master()) return;
  const auto schedule =
      CreateDialog<collect_event::CollectEventFeverScheduleModal>(_feverScheduleModal);
  if (!schedule) return;
  schedule->SetUP(*_electRoot->Master());
  schedule->Show();
}

// Tells the caller whether the button was one of the elect event's own. The special page counts as
// handled even when the database or event is missing and nothing opens, so true does not mean that
// a screen was entered. "electevent_help", for example, gives false.
bool ElectEventMenuModal::OnKindButton(const events::MenuButton& button) {
  if (button.action == events::MenuButton::kSpecialPage) {
    const auto& database = _electRoot ? _electRoot->GetElectEventSceneDatabase() : nullptr;
    if (database && _electRoot->Master()) {
      SceneMove::MoveToSpecialPage(*_electRoot->Master(), database->GetElectEventUserStatus());
    }
    return true;
  }
  if (button.action != events::MenuButton::kChangePartner) return false;
  // The scene opens the modal, as it holds the database and the textures and receives the choice.
  if (_electRoot) _electRoot->OpenChangePartnerModal();
  return true;
}

}  // namespace meridian::elect_event

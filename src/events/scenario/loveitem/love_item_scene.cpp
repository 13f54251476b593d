/*
 * Adapts the shared parameter shop to the running event. Admit waits for the event's frame and
 * turns away players who have not entered, Kind narrows the goods to the event's code, and
 * SetUpHeader dresses the header and ties its back button to WayOut. WayOut and WayOutKey both
 * read the SceneParam stored by ChangeScene, so the button's text and its destination come from
 * the same place.
 */
#include "events/scenario/loveitem/love_item_scene.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/scenario_event_entries.h"
#include "foundation/log.h"
#include "scenes/home/my_page_scene.h"
#include "ui/localize.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(LoveItemScene);

namespace {

constexpr char kTitle[] = "SCENARIO_EVENT_LOVE_ITEM_TITLE";

}  // namespace

void LoveItemScene::Describe(Schema<LoveItemScene>& schema) {
  schema.Inherit<ParameterShopFrame>();
  schema.Field("_eventComponent", &LoveItemScene::_eventComponent);
}

void LoveItemScene::ChangeScene(std::string buttonTextKey, std::function<void()> returnAction) {
  EnterScene("EventScenarioEventLoveItemScene",
             SceneParam{std::move(buttonTextKey), std::move(returnAction)});
}

// Starts from the base shop's kind and replaces only the event code, so the other settings stay
// shared with the hub.
shop::parameter_item::ParameterShopKind LoveItemScene::Kind() const {
  shop::parameter_item::ParameterShopKind kind = ParameterShopFrame::Kind();
  kind.eventCd = _eventComponent->Master().event_cd;
  return kind;
}

Task<bool> LoveItemScene::Admit() {
  // The entry status is read only after the frame is ready.
  co_await _eventComponent->UntilReady();
  if (_eventComponent->GetEventEntryStatus() == ScenarioEventScene::EventEntryStatus::NotEntry) {
    // The items are for the event's players: the others are shown the way in.
    LogInfo("A player outside the event is sent to its top from the love items");
    // The move to the event's top is requested before false is returned, so a refused player has
    // somewhere to go.
    ScenarioEventTopEntry::ChangeScene();
    co_return false;
  }
  co_return true;
}

ErrorHandlers LoveItemScene::Handlers() const {
  return events::ErrorHandler::CommonHandler(events::kScenarioKit);
}

Routine LoveItemScene::SetUpHeader() {
  // The namespace is needed: inside the class the bare name finds this method, which takes no
  // title.
  co_await meridian::SetUpHeader(kTitle);
  _eventComponent->SetUpHeaderUI(true, true, Localize(kTitle));
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack({this, &LoveItemScene::WayOut});
}

void LoveItemScene::WayOut() {
  const auto param = GetSceneParam<SceneParam>();
  // A missing parameter and an empty action are treated alike, and both fall through to my page.
  if (param && param->returnAction) return param->returnAction();
  MyPageScene::ChangeScene();  // Opened with no way back: home, as its button says.
}

Callback<> LoveItemScene::EarnGold() {
  return {this, [] { ScenarioEventMinigameTopEntry::ChangeScene(); }};
}

// The key and the action are tested separately, so pass both or neither: a key without an action
// would put its text on a button that leads to my page.
std::string LoveItemScene::WayOutKey() const {
  const auto param = GetSceneParam<SceneParam>();
  return param && !param->buttonTextKey.empty() ? param->buttonTextKey : "GOTO_MYPAGE";
}

}  // namespace meridian::scenario_event

/*
 * Tells the player, on a screen outside the event, what the screen earns for it, by a balloon with
 * a message and by fever ribbons. ShowCollectItemAppeal drives both: it shows the balloon from the
 * given status, then waits for the event managers and sets the ribbons from the running event. The
 * message maker chooses the text by screen and kit, and an empty text means no balloon. The elect
 * component differs from the collect one only in the kit it supplies.
 */
#include "events/notices/main_part_scene_component.h"

#include "events/collect/collect_event_manager.h"
#include "events/common/fever/fever_utility.h"
#include "events/elect/elect_event_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"

namespace meridian {

MERIDIAN_COMPONENT(CollectEventCollectItemAppielPopup);
MERIDIAN_COMPONENT(CollectEventMainPartSceneComponent);
MERIDIAN_COMPONENT(ElectEventMainPartSceneComponent);

std::string CollectItemAppielPopupMessageMaker::Make(MessageType messageType,
                                                     const JsonObject& collectStatus,
                                                     const events::Kit& kit) {
  const auto messageOf = [&](std::string_view source) {
    return collectStatus.GetAsDictionary(source).GetAsString("message_text");
  };
  switch (messageType) {
    case MessageType::MinigameTop: {
      // The gain message comes first where the kit reads it; an empty one falls back to the plain
      // minigame message.
      const std::string gain = kit.readsMinigameGain ? messageOf("minigame_gain") : "";
      return gain.empty() ? messageOf("minigame") : gain;
    }
    case MessageType::MissionParameter:
    case MessageType::MissionAvatar:
      return messageOf("mission");
    case MessageType::CompleteTicket:
      return messageOf("story");
  }
  return "";
}

void CollectEventCollectItemAppielPopup::Describe(
    Schema<CollectEventCollectItemAppielPopup>& schema) {
  schema.Field("_message", &CollectEventCollectItemAppielPopup::_message);
  schema.Field("_closeButton", &CollectEventCollectItemAppielPopup::_closeButton);
}

void CollectEventCollectItemAppielPopup::Awake() {
  _closeButton->OnClick.AddListener(this, &CollectEventCollectItemAppielPopup::Close);
}

// A false condition leaves the balloon as it was; it does not hide one already shown.
void CollectEventCollectItemAppielPopup::Show(const std::function<bool()>& condition) {
  if (condition()) Show();
}

void CollectEventCollectItemAppielPopup::Close() {
  // The balloon is only deactivated, not destroyed, so the callback that follows can still use it
  // as its argument.
  Object().SetActive(false);
  CloseCallback(this);
}

void CollectEventMainPartSceneComponent::Describe(
    Schema<CollectEventMainPartSceneComponent>& schema) {
  using Self = CollectEventMainPartSceneComponent;
  schema.Field("_storyFeverAppeilObjects", &Self::_storyFeverAppeilObjects);
  schema.Field("_minigameFeverAppeilObjects", &Self::_minigameFeverAppeilObjects);
  // A scene that only has ribbons leaves these out.
  schema.Optional("_collectEventCollectItemAppielPopupPrefab",
                  &Self::_collectEventCollectItemAppielPopupPrefab);
  schema.Optional("_collectEventCollectItemAppielPopupPrefabTransform",
                  &Self::_collectEventCollectItemAppielPopupPrefabTransform);
}

// Ribbons start hidden and stay so until LoadMasterData finds a running fever.
void CollectEventMainPartSceneComponent::Awake() {
  SetAllActive(_storyFeverAppeilObjects, false);
  SetAllActive(_minigameFeverAppeilObjects, false);
}

CollectEventMainPartSceneComponent& CollectEventMainPartSceneComponent::LoadMasterData(
    const std::shared_ptr<const events::ItemEvent>& mst, int64_t timestamp, bool isRibonActive) {
  if (!mst) return *this;
  using namespace events::FeverUtility;
  // With election_flg 1 and isRibonActive false, the story ribbons go off even during a story
  // fever; the minigame ribbons depend on neither value.
  const bool allowsStoryRibbon = isRibonActive || mst->election_flg == 0;
  SetAllActive(_storyFeverAppeilObjects, allowsStoryRibbon && InStoryFever(*mst, timestamp));
  SetAllActive(_minigameFeverAppeilObjects, InMinigameFever(*mst, timestamp));
  return *this;
}

auto CollectEventMainPartSceneComponent::MakeCollectItemAppielPpoup(
    MessageType messageType, const JsonObject& eventUserStatus) -> Ref<Popup> {
  // Only the first element of the list is read; without one, an empty object stands in, since
  // front() needs a list that is not empty.
  const auto statuses = eventUserStatus.GetAsArray("collect");
  const JsonObject status = statuses.empty() ? JsonObject() : statuses.front();
  return MakePopup(CollectItemAppielPopupMessageMaker::Make(messageType, status, GetKit()));
}

auto CollectEventMainPartSceneComponent::MakeScenarioBonusAppielPpoup(
    const JsonObject& eventDeckGet) -> Ref<Popup> {
  return MakePopup(eventDeckGet.GetAsString("gain_add_message"));
}

auto CollectEventMainPartSceneComponent::MakePopup(std::string message) -> Ref<Popup> {
  // A scene that makes popups must fill in this place, although the schema lets it be left out.
  const Ref<GameObject> parent = _collectEventCollectItemAppielPopupPrefabTransform;
  // The place's own picture is disabled even when no balloon follows, so this comes before the
  // check for an empty message.
  if (const auto marker = parent->GetComponent<Image>()) marker->SetEnabled(false);
  if (message.empty()) return {};
  const auto popup = _collectEventCollectItemAppielPopupPrefab.Instantiate<Popup>(parent);
  popup->Message()->SetText(std::move(message));
  return popup;
}

Routine ShowCollectItemAppeal(Ref<CollectEventMainPartSceneComponent> mainPart,
                              CollectItemAppielPopupMessageMaker::MessageType messageType,
                              JsonObject eventStatus, int64_t timestamp) {
  using Popup = CollectEventCollectItemAppielPopup;
  if (!mainPart) co_return;
  if (const auto popup = mainPart->MakeCollectItemAppielPpoup(messageType, eventStatus)) {
    const Ref<GameObject> place = popup->Object().GetParent();
    // The place must be active too, since a child of an inactive parent does not appear.
    place->SetActive(true);
    // The place is checked again on closing because it may be gone by then.
    popup->CloseCallback = {mainPart.Get(), [place](Ref<Popup>) {
                              if (place) place->SetActive(false);
                            }};
    popup->Show();
  }
  // The balloon needs nothing from the managers, so it is already up during this wait.
  co_await ElectEventManager::SetupCollectEventManagerAndElectEventManager();
  // The screen may have been left during the wait, so the component is checked a second time.
  if (!mainPart) co_return;
  // Passing false keeps the story ribbons hidden during an election; a null event leaves the
  // ribbons as they were.
  mainPart->LoadMasterData(CollectEventManager::Instance().DuringTheEvent(timestamp), timestamp,
                           false);
}

}  // namespace meridian

#pragma once

#include <functional>
#include <memory>

#include "events/collect/collect_kit.h"
#include "events/common/kit.h"
#include "events/elect/elect_kit.h"
#include "foundation/json/json.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"

// What a screen outside an event carries to tell the player of the event's item.
namespace meridian {

class Button;
class Text;

namespace events {
struct ItemEvent;
}

struct CollectItemAppielPopupMessageMaker {
  enum class MessageType { MinigameTop = 1, MissionParameter, MissionAvatar, CompleteTicket };

  /// `collectStatus` is an element of the event status's "collect".
  static std::string Make(MessageType messageType, const JsonObject& collectStatus,
                          const events::Kit& kit = events::kCollectKit);
};

/// A balloon that says what the screen earns for the event. Its template is inactive and has no
/// message.
class CollectEventCollectItemAppielPopup : public Component {
 public:
  static void Describe(Schema<CollectEventCollectItemAppielPopup>& schema);

  void Show() { Object().SetActive(true); }
  void Show(const std::function<bool()>& condition);
  void Close();
  Ref<Text> Message() const { return _message; }

  Callback<Ref<CollectEventCollectItemAppielPopup>> CloseCallback;

 private:
  void Awake() override;

  Ref<Text> _message;
  Ref<Button> _closeButton;
};

/// Switches a scene's fever ribbons and makes its appeal popup, for which the template
/// "Prefabs/CollectItemAppielPopup" serves.
class CollectEventMainPartSceneComponent : public Component {
 public:
  using MessageType = CollectItemAppielPopupMessageMaker::MessageType;
  using Popup = CollectEventCollectItemAppielPopup;

  static void Describe(Schema<CollectEventMainPartSceneComponent>& schema);

  /// Nothing changes without an event. In an election, only `isRibonActive` allows the story
  /// ribbons.
  CollectEventMainPartSceneComponent& LoadMasterData(
      const std::shared_ptr<const events::ItemEvent>& mst, int64_t timestamp, bool isRibonActive);

  // The popup is still hidden. There is none when the reply has no message.
  /// From the data of "user/eventstatus".
  Ref<Popup> MakeCollectItemAppielPpoup(MessageType messageType, const JsonObject& eventUserStatus);
  /// From the data of "event/deck/get".
  Ref<Popup> MakeScenarioBonusAppielPpoup(const JsonObject& eventDeckGet);

 private:
  void Awake() override;
  virtual const events::Kit& GetKit() const { return events::kCollectKit; }
  Ref<Popup> MakePopup(std::string message);

  std::vector<Ref<GameObject>> _storyFeverAppeilObjects;
  std::vector<Ref<GameObject>> _minigameFeverAppeilObjects;
  Template _collectEventCollectItemAppielPopupPrefab;
  Ref<GameObject> _collectEventCollectItemAppielPopupPrefabTransform;
};

/// Shows what the screen earns for the running collect event in the balloon's place, which the
/// template keeps hidden and the balloon hides again when closed; then switches the ribbons of the
/// event that runs at `timestamp`. `eventStatus` is the data of "user/eventstatus".
Routine ShowCollectItemAppeal(Ref<CollectEventMainPartSceneComponent> mainPart,
                              CollectItemAppielPopupMessageMaker::MessageType messageType,
                              JsonObject eventStatus, int64_t timestamp);

/// The same for an elect event.
class ElectEventMainPartSceneComponent : public CollectEventMainPartSceneComponent {
 public:
  static void Describe(Schema<ElectEventMainPartSceneComponent>& schema) {
    schema.Inherit<CollectEventMainPartSceneComponent>();
  }

 private:
  const events::Kit& GetKit() const override { return events::kElectKit; }
};

}  // namespace meridian

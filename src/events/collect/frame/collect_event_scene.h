#pragma once

#include <array>
#include <string_view>

#include "events/collect/collect_kit.h"
#include "events/collect/collect_mst.h"
#include "events/common/fever/fever_schedule.h"
#include "events/common/frame/event_scene.h"
#include "events/common/frame/guides.h"
#include "events/common/frame/menu.h"

namespace meridian::collect_event {

class CollectEventSoundPlayer : public events::EventSoundPlayer {
 public:
  static void Describe(Schema<CollectEventSoundPlayer>& schema) {
    schema.Inherit<events::EventSoundPlayer>();
  }
};

/// The frame of every collect event scene. Once `Status` is `Done`, `Master` is the active event,
/// or null when a scene was opened with none (every way in makes one active first).
///
///     co_await _eventComponent->UntilReady();
class CollectEventScene : public events::EventScene {
 public:
  CollectEventScene() : EventScene(events::kCollectKit) {}
  static void Describe(Schema<CollectEventScene>& schema);

  const CollectMst::EventPtr& Master() const { return _master; }
  void ShowMenuModal() override;

 private:
  Routine Start() override;

  Template _collectEventMenuModal;
  CollectMst::EventPtr _master;
};

/// The collect event's fevers: what a story and a lesson bring in each.
class CollectEventFeverScheduleModal : public events::FeverScheduleModal {
 public:
  static void Describe(Schema<CollectEventFeverScheduleModal>& schema);

  /// Of any event whose item is collected, a vote's too.
  void SetUP(const events::ItemEvent& mst);
  /// A window's row, marked with the whole multiplier of its kind: a story window's of its
  /// stories, the others' of their lessons.
  static events::FeverRow RowOf(const events::ItemFever& fever);

 private:
  /// Over the windows, their heading and under them, each naming the event's item, in the words
  /// of the event's kind.
  Ref<Text> messageText1, contentTitleText2, messageText2;
};

/// The collect event's menu (`events::kCollectMenu`).
class CollectEventMenuModal : public events::EventMenuModal {
 public:
  static void Describe(Schema<CollectEventMenuModal>& schema) {
    schema.Inherit<events::EventMenuModal>();
  }

  static events::MenuState StateFor(const CollectEvent& mst);
  void Open(Ref<CollectEventScene> root);

 private:
  void ShowFeverSchedule() override;

  Ref<CollectEventScene> _collectRoot;
};

/// The places of a collect event that explain themselves, once an event. The my page's guide,
/// the partner-changed one, is a page of its own (`CollectEventChangedPartnerGuideModal`).
class CollectEventGuideManager : public events::GuideManager {
 public:
  enum class ModalType { ChangePartner, Mypage, TouchGame };
  static constexpr std::array<std::string_view, 3> guideKeys = {"change_partner", "mypage",
                                                                "touch_game"};

  static void Describe(Schema<CollectEventGuideManager>& schema);

 private:
  std::shared_ptr<const events::EventRecord> ActiveEvent() const override;
  PackageDataRequest EventPackage() const override;
  std::span<const std::string_view> GuideKeys() const override { return guideKeys; }
  /// The touch game's guide shows until the player's first touch, however often it was closed.
  bool KeepsReadMarks() const override {
    return modalType != static_cast<int>(ModalType::TouchGame);
  }
};

}  // namespace meridian::collect_event

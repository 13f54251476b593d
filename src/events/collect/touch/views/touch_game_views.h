#pragma once

#include "events/collect/touch/touch_counts.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event::touch_game {

/// The stage's number and name, whether it was cleared before, and the touches left.
class StageStatusView : public Component, public ITouchCountObsever {
 public:
  static void Describe(Schema<StageStatusView>& schema);

  void SetStatus(int number, const std::string& stageName, bool cleared);
  void OnTouchCountChanged(const TouchCountInfo& info) override;
  void SetRequiredTouchCount(int count);

 private:
  Ref<Text> _stageNo;
  Ref<Text> _stageName;
  Ref<Image> _clearStatus;
  Sprite _cleared;
  Sprite _notCleared;
  Ref<Text> _reuqiredNumberOfTouches;
};

/// The items in hand. A falling count runs down; a rising one jumps.
class CollectItemStatusView : public Component, public ICollectItemObserver {
 public:
  static constexpr int MaxStep = 4;
  static constexpr float StepSeconds = 0.03f;

  static void Describe(Schema<CollectItemStatusView>& schema);
  /// The counts shown on the way from `shown` to `desired`, the first shown one being -1.
  static std::vector<int> CountDown(int shown, int desired);

  void SetCollectItemIcon(const Sprite& sprite);
  void CollectItemQtChanged(const TouchGameCollectItemData& data) override;

 private:
  Routine UpdateQt();

  Ref<Text> _qtText;
  Ref<Text> _unitName;
  Ref<Image> _icon;
  int _ownQt = -1;
  int _desiredQt = 0;
  RoutineHandle _updateQt;
};

}  // namespace meridian::collect_event::touch_game

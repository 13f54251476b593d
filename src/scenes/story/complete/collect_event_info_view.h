#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace meridian::story {
class CollectItemInfo;
}

namespace meridian::story::ticket_complete {

class Dialog;

struct CollectEventInfoPosition {
  static void Describe(Schema<CollectEventInfoPosition>& schema);

  Vec2 Info{0, 0};
  Vec2 FeverIcon{0, 0};
};

/// What stands beside the dialog while a collect event runs. Its object also carries the event's
/// `CollectEventMainPartSceneComponent`.
class CollectEventInfoView : public Component {
 public:
  static void Describe(Schema<CollectEventInfoView>& schema);

  bool IsBusy() const { return _isBusy; }
  /// Once neither this nor the dialog is busy.
  void Setup(const Dialog& dialog);
  /// Announces the collect items that the ticket earned.
  Routine ShowModeless();

 private:
  Routine Start() override;

  Ref<GameObject> _collectEventInfo;
  Ref<GameObject> _collectEventFeverIcon;
  /// For a dialog without pages, and for one with.
  std::vector<CollectEventInfoPosition> _collectEventInfoPositions;
  Ref<CollectItemInfo> _collectItemInfoApi;
  bool _isBusy = true;
};

}  // namespace meridian::story::ticket_complete

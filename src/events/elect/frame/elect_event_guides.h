#pragma once

#include <string_view>

#include "events/collect/frame/collect_event_scene.h"
#include "events/common/frame/guides.h"

namespace meridian::elect_event {

/// The elect event's guides, shown by its my page on a first visit: the my page's pages and then,
/// once they are dismissed, the guide of the keeper picked for her. The server says when they are
/// due, so the guides keep no read marks of their own.
class ElectEventGuideManager : public events::GuideManager {
 public:
  // The same places and keys as the collect event's.
  using ModalType = collect_event::CollectEventGuideManager::ModalType;
  static constexpr auto& guideKeys = collect_event::CollectEventGuideManager::guideKeys;

  static void Describe(Schema<ElectEventGuideManager>& schema);

  /// Both guides in turn. A vote without "mypage" pages goes straight on to the second guide.
  Routine ShowMypageGuides();

 private:
  std::shared_ptr<const events::EventRecord> ActiveEvent() const override;
  PackageDataRequest EventPackage() const override;
  std::span<const std::string_view> GuideKeys() const override { return guideKeys; }
  bool KeepsReadMarks() const override { return false; }

  Template modalPrefab;
  bool _isClose = false;
};

}  // namespace meridian::elect_event

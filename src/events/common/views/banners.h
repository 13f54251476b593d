#pragma once

#include <optional>

#include "events/common/kit.h"
#include "events/common/models/event_record.h"
#include "events/common/models/item_replies.h"
#include "events/common/models/style.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_data_request.h"

namespace meridian {
class Text;
namespace home {
class MyPageCunstomScrollView;
class MyPageBanner;
}  // namespace home
}  // namespace meridian

namespace meridian::events {

/// The time text of a banner with `limit_time` seconds left; none when the text hides. Whether
/// the player has entered counts only in a scenario event.
std::optional<std::string> BannerLimitText(const Kit& kit, const BannerList::Banner& banner,
                                           bool isEntered);

/// The event's banners in the home screen's carousel ("Prefabs/EventBannerCarousel"): those on
/// now, each with its time left, in the style's colour; a tap runs the banner's named action.
class EventBannerController : public Component {
 public:
  static void Describe(Schema<EventBannerController>& schema);

  /// Asks the server for the banners and builds them. Built once; nothing is refreshed.
  Routine InitBanners(const Kit& kit, const EventRecord& mst, PackageDataRequest package,
                      Style::Banner styleBanner, bool eventEntryFlg);
  Ref<home::MyPageBanner> MakeBannerObject(const BannerList::Banner& model, bool eventEntryFlg);
  void UpdateLimitTextFormat(Ref<Text> textUI, const BannerList::Banner& model,
                             bool eventEntryFlg) const;

 private:
  Ref<home::MyPageCunstomScrollView> bannerScrollView;
  Style::Banner _styleBanner;
  /// Set by `InitBanners`, before the first banner is made.
  const Kit* _kit = nullptr;
};

}  // namespace meridian::events

namespace meridian {

class ScenarioEventBannerController : public events::EventBannerController {
 public:
  static void Describe(Schema<ScenarioEventBannerController>& schema) {
    schema.Inherit<events::EventBannerController>();
  }
};

class CollectEventBannerController : public events::EventBannerController {
 public:
  static void Describe(Schema<CollectEventBannerController>& schema) {
    schema.Inherit<events::EventBannerController>();
  }
};

class ElectEventBannerController : public events::EventBannerController {
 public:
  static void Describe(Schema<ElectEventBannerController>& schema) {
    schema.Inherit<events::EventBannerController>();
  }
};

}  // namespace meridian

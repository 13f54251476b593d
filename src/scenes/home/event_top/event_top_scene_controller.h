#pragma once

#include <vector>

#include "platform/scene/templates/schema.h"

namespace meridian {

class JsonObject;

namespace event_top {
struct Banner;
class EventTopListView;
class EventTopTabViewController;
class ImageLoader;
}  // namespace event_top

/// The directory of the events, lotteries and other campaigns that run now.
class EventTopSceneController : public Component {
 public:
  struct SceneParam {};

  static void ChangeScene();
  static void Describe(Schema<EventTopSceneController>& schema);

 private:
  using Banners = std::vector<event_top::Banner>;

  Routine Start() override;
  /// A banner that the cross-promotion service does not deliver is left out.
  Task<Banners> AddPromotions(Banners banners, JsonObject bannerList);
  void Show(const Banners& banners);

  Ref<event_top::EventTopListView> _listAll;
  Ref<event_top::EventTopListView> _listEvent;
  Ref<event_top::EventTopListView> _listGacha;
  Ref<event_top::EventTopListView> _listOther;
  Ref<event_top::EventTopTabViewController> _tabViewController;
  Ref<event_top::ImageLoader> _imageLoader;
};

}  // namespace meridian

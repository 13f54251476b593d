#pragma once

#include <functional>
#include <vector>

#include "scenes/home/event_top/event_top_banner.h"
#include "scenes/story/complete/pages/reward_views.h"
#include "scenes/story/complete/pages/route_views.h"
#include "scenes/story/complete/pages/special_story_views.h"
#include "scenes/story/result/complete_ticket_result.h"

namespace meridian {
class Button;
namespace event_top {
class ImageLoader;
}
}  // namespace meridian

namespace meridian::story {
class StorySpecial;
}

namespace meridian::story::ticket_complete {

class Header;
class ProgressionGauge;

/// Tells, page by page, what a ticket brought. Its tag is `TicketCompleteDialog`.
class Dialog : public Component {
 public:
  static void Describe(Schema<Dialog>& schema);

  /// The offer of a point-of-view story runs `povViewPurchaseFunc` when it is taken.
  void Setup(const CompleteTicketResult& result, std::function<Routine()> povViewPurchaseFunc);
  void SetupBanner(std::vector<event_top::Banner> banners);
  /// Until the first page shows, or there proves to be none.
  bool IsBusy() const { return _settingUp.IsRunning(); }
  bool HasAnyInformation() const { return _informationBasePanel->IsActive(); }

  /// False when nothing is left to show; the last page then stays.
  bool Next();
  void OnPressContents();

 private:
  Routine SetupImages(CompleteTicketResult result);
  void QueueClearRewards(const CompleteTicketResult& result);
  void QueueGains(const CompleteTicketResult& result);
  void QueueWhatComesNext(const CompleteTicketResult& result);
  void QueuePovOffer(const std::string& ticketCode);
  template <class View>
  View& Queue(Ref<View> view);
  void ShowFirstPage();
  void SetupButton();
  const char* GetButtonKey() const;

  Ref<SceneContext> _sceneContext;
  Ref<Header> _header;
  Ref<ProgressionGauge> _gauge;
  Ref<GameObject> _informationPanel;
  Ref<GameObject> _informationBasePanel;
  Ref<event_top::ImageLoader> _imageLoader;
  Ref<Image> _image;
  Ref<LovePointView> _lovePointView;
  Ref<StillView> _stillView;
  Ref<LetterView> _letterView;
  Ref<PovView> _povView;
  Ref<OutlineView> _outlineView;
  Ref<RouteView> _routeView;
  Ref<RouteClearItemView> _routeClearView;
  Ref<RouteClearItemView> _bothRouteClearView;
  Ref<RouteAppealView> _routeAppealView;
  Ref<ClearRewardView> _clearRewardView;
  Ref<MissionRewardView> _missionRewardView;
  Ref<SavePremiumStoryView> _savePremiumStoryView;
  std::vector<Ref<Button>> _nextButtons;
  Ref<StorySpecial> _storySpecialApi;

  RoutineHandle _settingUp;
  Option<event_top::Banner> _banner;
  std::vector<Ref<AbstractInformationView>> _infos;
  std::size_t _infoIndex = 0;
  bool _isEndOfStory = false;
  bool _isEndOfChapter = false;
  /// The pages still to be shown, counting the one on screen.
  int _numInformations = 0;
};

}  // namespace meridian::story::ticket_complete

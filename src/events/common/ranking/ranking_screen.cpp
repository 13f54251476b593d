/*
 * Fills and opens an event's ranking screen, and leads to a player's profile and back. `Start`
 * works in a fixed order: the event's frame, its record, its pictures, the reply, the texts and
 * the list, the header, and last the reveal. What differs between kinds comes from `_config` and
 * the virtual methods. `_param` holds how the screen was opened, and `BackHere` copies it with the
 * current page for the return.
 */
#include "events/common/ranking/ranking_screen.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/frame/event_scene.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "scenes/profile/my_profile_control.h"
#include "ui/localize.h"

namespace meridian::events {

void EventRankingScreen::Describe(Schema<EventRankingScreen>& schema) {
  using Self = EventRankingScreen;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_pager", &Self::_pager);
  schema.Field("_myRankText", &Self::_myRankText);
  schema.Field("_eventParameterText", &Self::_eventParameterText);
  schema.Field("_rankingListViewText", &Self::_rankingListViewText);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
}

Routine EventRankingScreen::Start() {
  // With no parameter the defaults stand: the event's header and page 1.
  if (const auto param = GetSceneParam<RankingParam>()) _param = *param;
  co_await _eventComponent->UntilReady();
  const std::shared_ptr<const EventRecord> mst = FindEvent();
  if (!mst) co_return ReturnToTitle();
  if (!co_await LoadPackage({Package()})) co_return;
  AssetsLoader::LoadSprite(Package(), *mst, backgroundPatternImage, "common/bg_pattern.png", *this);
  Option<RankingScreenPage> page = co_await Ask();
  if (!page) co_return;  // The period's notice leads back to the title.

  _timestamp = page->timestamp;
  _eventParameterText->SetText(page->score);
  _myRankText->SetText(page->rank);
  // The rows and borders are moved out of the reply, so `page` no longer has them after this call.
  _pager->Load(
      std::move(page->rows), std::move(page->borders),
      [this](const std::string& code) { ToFriendProfileScene(code); }, _param.page);

  const std::string notice = EventNotice();
  _rankingListViewText->SetText(notice.empty() ? Localize(_config.notice) : notice);
  if (_param.headerType == RankingParam::HeaderType::Event) {
    co_await SetUpHeader(_config.title);
    _eventComponent->SetUpHeaderUI(true, true, Localize(_config.title));
    // The back handler is set after the frame's end, so that it follows whatever the header calls
    // above still do in this frame.
    co_await EndOfFrame();
    UIManager::Instance().Header()->SetOnClickBack({this, [mypage = _config.mypage] { mypage(); }});
  } else {
    co_await SetUpHeader(_config.endTitle);
    _rankingListViewText->Object().SetActive(false);
  }
  // The early exits above do not get here, so the screen is revealed only once it is filled.
  Reveal();
}

// The page is read now, not when the player returns, and the closure holds copies instead of
// `this`, so it can run after the screen is gone. Left on page 3, the ranking reopens with `page`
// = 3 and the same header type.
std::function<void()> EventRankingScreen::BackHere() const {
  RankingParam param = _param;
  param.page = _pager->CurrentPage();
  return [reopen = _config.reopen, param] { reopen(param); };
}

// The player's own code goes to her own profile and never reaches `OpenProfile`, so a kind that
// overrides that method changes only the way to other players.
void EventRankingScreen::ToFriendProfileScene(const std::string& friendSearchCode) {
  if (friendSearchCode == UserConfig::GetFrinendSearchCode()) {
    MyProfileControl::ChangeSceneFromRanking(BackHere());
  } else {
    OpenProfile(friendSearchCode, BackHere());
  }
}

void EventRankingScreen::OpenProfile(const std::string& friendSearchCode,
                                     std::function<void()> back) const {
  FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, std::move(back));
}

}  // namespace meridian::events

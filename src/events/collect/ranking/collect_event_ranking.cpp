#include "events/collect/ranking/collect_event_ranking.h"

#include <algorithm>

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "core/user/user_config.h"
#include "events/collect/frame/collect_event_scene.h"
#include "events/collect/screens/collect_event_collect_item_history_controller.h"
#include "events/collect/screens/collect_event_mypage_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/error_handler.h"
#include "events/common/event_manager.h"
#include "foundation/text/format.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "scenes/profile/my_profile_control.h"
#include "ui/localize.h"
#include "ui/thumbnail_loader.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventRankingListViewController);
MERIDIAN_COMPONENT(CollectEventRankingListViewCell);
MERIDIAN_COMPONENT(CollectEventRankingBorderModal);
MERIDIAN_COMPONENT(CollectEventRankingController);

namespace {

constexpr Color kInactiveButtonColor{1, 1, 1, 64.f / 255};

}  // namespace

std::vector<std::vector<UserInfo>> ChunkRankingPages(const std::vector<UserInfo>& rows) {
  std::vector<std::vector<UserInfo>> pages;
  for (size_t first = 0; first < rows.size(); first += kRankingPageRows) {
    const size_t end = std::min(rows.size(), first + kRankingPageRows);
    pages.emplace_back(rows.begin() + static_cast<std::ptrdiff_t>(first),
                       rows.begin() + static_cast<std::ptrdiff_t>(end));
  }
  if (pages.empty()) pages.emplace_back();
  return pages;
}

int64_t TouchesOf(int64_t items, int unit) { return unit > 0 ? items / unit : items; }

void CollectEventRankingListViewController::LoadData(
    std::vector<UserInfo> rows, Ref<CollectEventRankingController> controller) {
  _rankingSceneController = controller;
  DataListView<UserInfo>::LoadData(std::move(rows));
}

void CollectEventRankingListViewController::OnThumbnailButtonPress(const UserInfo& row) {
  if (_rankingSceneController && !row.friend_search_code.empty()) {
    _rankingSceneController->ToFriendProfileScene(row.friend_search_code);
  }
}

void CollectEventRankingListViewCell::Describe(Schema<CollectEventRankingListViewCell>& schema) {
  using Self = CollectEventRankingListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_avatar", &Self::_avatar);
  schema.Field("_crown1", &Self::_crown1);
  schema.Field("_crown2", &Self::_crown2);
  schema.Field("_crown3", &Self::_crown3);
  schema.Field("_crownNormal", &Self::_crownNormal);
  schema.Field("_friendNameRibbon", &Self::_friendNameRibbon);
  schema.Field("_rangingCount", &Self::_rangingCount);
  schema.Field("_eventParameter", &Self::_eventParameter);
  schema.Field("_nickName", &Self::_nickName);
  schema.Handler("OnClickAvatar", &Self::OnClickAvatar);
}

void CollectEventRankingListViewCell::UpdateContent(const UserInfo& row) {
  _row = row;
  Object().SetName("Rank_" + std::to_string(row.rank) + "_" + row.friend_search_code);
  _friendNameRibbon->SetActive(true);
  _nickName->SetText(row.nickname);
  _crown1->SetActive(row.rank == 1);
  _crown2->SetActive(row.rank == 2);
  _crown3->SetActive(row.rank == 3);
  _crownNormal->SetActive(row.rank > 3);
  _rangingCount->SetText(row.rank > 3 ? std::to_string(row.rank) : "");
  const auto mst = EventManager::Instance().CollectEventManager().ActiveEvent();
  _eventParameter->SetText(
      Format("{0:#,0}", TouchesOf(row.total_collect_count, mst ? mst->use_unit_count : 0)));
  if (!_thumbnailLoader) _thumbnailLoader = Object().GetComponentInParent<ThumbnailLoader>();
  // Run by the loader, so that a newer binding of this row wins over a picture that comes late.
  if (_thumbnailLoader) {
    _thumbnailLoader->StartRoutine(_thumbnailLoader->LoadSprite(row.friend_search_code, _avatar));
  }
}

void CollectEventRankingListViewCell::OnClickAvatar() {
  const auto list = Object().GetComponentInParent<CollectEventRankingListViewController>();
  if (_row && list) list->OnThumbnailButtonPress(*_row);
}

void CollectEventRankingBorderModal::Describe(Schema<CollectEventRankingBorderModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_listViewController", &CollectEventRankingBorderModal::_listViewController);
  schema.Handler("OnClickButton", &CollectEventRankingBorderModal::OnClickButton);
}

void CollectEventRankingBorderModal::Init(std::vector<UserInfo> borderList,
                                          Ref<CollectEventRankingController> controller) {
  _borderList = std::move(borderList);
  _rankingSceneController = controller;
}

void CollectEventRankingBorderModal::ShowBorderModal() {
  Show();
  _listViewController->LoadData(_borderList, _rankingSceneController);
}

void CollectEventRankingController::Describe(Schema<CollectEventRankingController>& schema) {
  using Self = CollectEventRankingController;
  schema.Field("_listViewController", &Self::_listViewController);
  schema.Field("_myRankText", &Self::_myRankText);
  schema.Field("_eventParameterText", &Self::_eventParameterText);
  schema.Field("_noListTextObject", &Self::_noListTextObject);
  schema.Field("_rankingListViewText", &Self::_rankingListViewText);
  schema.Field("_borderButton", &Self::_borderButton);
  schema.Field("_maxPageText", &Self::_maxPageText);
  schema.Field("_currentPageText", &Self::_currentPageText);
  schema.Field("_prevPageButton", &Self::_prevPageButton);
  schema.Field("_nextPageButton", &Self::_nextPageButton);
  schema.Field("_collectEventRankingBorderModal", &Self::_collectEventRankingBorderModal);
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Handler("OnClickPagingButton", &Self::OnClickPagingButton);
  schema.Handler("OnClickBorderButton", &Self::OnClickBorderButton);
  schema.Handler("OnClickHistoryButton", &Self::OnClickHistoryButton);
}

Routine CollectEventRankingController::Start() {
  const SceneParam param = GetSceneParam<SceneParam>().value_or(SceneParam{});
  co_await Until(
      [this] { return _eventComponent->Status() == events::EventScene::SceneStatus::Done; });
  _mst = EventManager::Instance().CollectEventManager().ActiveEvent();
  if (!_mst) co_return ReturnToTitle();
  co_await Initialize();
  if (_chunkedRankingList.empty()) co_return;  // A notice leads on.
  const std::string& notice = _mst->event_wording.ranking_notice;
  _rankingListViewText->SetText(notice.empty() ? Localize("COLLECT_EVENT_RANKING_NOTICE") : notice);
  if (param.headerType == SceneParam::HeaderType::Event) {
    _backButtonCallback = [] { meridian::CollectEventRankingController::ChangeScene(); };
    co_await SetUpHeader("COLLECT_EVENT_RANKING_TITLE");
    _eventComponent->SetUpHeaderUI(true, true, Localize("COLLECT_EVENT_RANKING_TITLE"));
    co_await EndOfFrame();
    UIManager::Instance().Header()->SetOnClickBack(
        {this, [] { meridian::CollectEventMypageController::ChangeScene(false); }});
  } else {
    _backButtonCallback = [] { meridian::CollectEventRankingController::ChangeSceneAtBanner(); };
    co_await SetUpHeader("COLLECT_EVENT_END_RANKING_TITLE");
    _rankingListViewText->Object().SetActive(false);
  }
  Reveal();
}

Routine CollectEventRankingController::Initialize() {
  if (!co_await LoadPackage({_package})) co_return;
  events::AssetsLoader::LoadSprite(_package, *_mst, backgroundPatternImage, "common/bg_pattern.png",
                                   *this);
  const JsonObject params{{"event_cd", _mst->event_cd}};
  const auto reply = co_await RequestUser(this,
                                          {{events::ActionNames::CollectUserStatus, params},
                                           {events::ActionNames::CollectRankingList, params}},
                                          events::ErrorHandler::CommonHandler(events::kCollectKit));
  if (!reply) co_return;
  const UserStatus status(reply->GetObject(events::ActionNames::CollectUserStatus));
  _eventParameterText->SetText(
      Format("{0:#,0}", TouchesOf(status.total_collect_count, _mst->use_unit_count)));
  _myRankText->SetText(status.DisplayRank());
  const RankingList ranking(reply->GetObject(events::ActionNames::CollectRankingList));
  _noListTextObject->SetActive(ranking.ranking_list.empty());
  _chunkedRankingList = ChunkRankingPages(ranking.ranking_list);
  const bool hasBorders = !ranking.border_ranking_list.empty();
  _borderButton->SetInteractable(hasBorders);
  if (!hasBorders) {
    if (const auto label = _borderButton->Object().GetComponentInChildren<Text>()) {
      label->SetColor(kInactiveButtonColor);
    }
  }
  _collectEventRankingBorderModal->Init(ranking.border_ranking_list, this);
  MaxPage = static_cast<int>(_chunkedRankingList.size());
  _maxPageText->SetText(std::to_string(MaxPage));
  SetPageList(CurrentPage);
}

void CollectEventRankingController::SetPageList(int page) {
  CurrentPage = std::clamp(page, 1, MaxPage);
  _currentPageText->SetText(std::to_string(CurrentPage));
  _listViewController->LoadData(_chunkedRankingList.at(static_cast<size_t>(CurrentPage - 1)), this);
  _prevPageButton->SetInteractable(CurrentPage > 1);
  _nextPageButton->SetInteractable(CurrentPage < MaxPage);
  _listViewController->GoToTop();
}

void CollectEventRankingController::OnClickPagingButton(int movement) {
  if (!_chunkedRankingList.empty()) SetPageList(CurrentPage + movement);
}

void CollectEventRankingController::OnClickBorderButton() {
  _collectEventRankingBorderModal->ShowBorderModal();
}

void CollectEventRankingController::OnClickHistoryButton() {
  meridian::CollectEventCollectItemHistoryController::ChangeScene();
}

void CollectEventRankingController::ToFriendProfileScene(const std::string& friendSearchCode) {
  const auto back = _backButtonCallback;
  if (friendSearchCode == UserConfig::GetFrinendSearchCode()) {
    MyProfileControl::ChangeSceneFromRanking(back);
  } else {
    FriendProfileSceneController::ChangeSceneFromRanking(friendSearchCode, back);
  }
}

}  // namespace meridian::collect_event

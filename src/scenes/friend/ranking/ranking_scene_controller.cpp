/*
 * Shows four rankings, charm and friendship, each for the day and for all time, with the player's
 * own places beside them. Start sends its four requests together and sorts the replies by their
 * content, since their order is not fixed. BindListView turns a ranking reply into shared row data
 * for two lists, and BindUserStatus fills the player's own texts. A tap travels from the cell
 * through its parent list to the scene, which opens a profile or a card. Rows point at the scene's
 * card package, so the scene must outlive them.
 */
#include "scenes/friend/ranking_scene_controller.h"

#include "core/user/user_config.h"
#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/friend/common/panel_tab_view.h"
#include "scenes/friend/profile/friend_profile_scene_controller.h"
#include "scenes/friend/ranking/ranking_row_view.h"
#include "scenes/profile/my_profile_control.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"
#include "ui/thumbnail_loader.h"
#include "ui/widgets/common_button_setting.h"

namespace meridian {
namespace {

/// The list of each tab: charm of the day, of all time, friendship of the day, of all time.
size_t ListIndex(RankingSceneController::PointCategory point,
                 RankingSceneController::PeriodCategory period) {
  // Relies on Avatar and Daily being 0, and Minigame and History 1. Friendship of all time is then
  // 1 * 2 + 1 = 3, the last of the four lists.
  return static_cast<size_t>(point) * 2 + static_cast<size_t>(period);
}

void ShowCardPicture(const Ref<Image>& image, const std::string& code,
                     const PackageTextureCard& package) {
  if (code.empty()) {
    // Clearing matters when a cell is bound again, as it would otherwise keep the card of the row
    // it showed before.
    SetPicture(image, Sprite());  // The empty slot behind shows.
  } else {
    LoadPicture(image, package, Format("/thumbnail/{0}.png", code));
  }
}

}  // namespace

// The package is kept as a bare pointer and not owned. Height is not read from the reply;
// BindListView sets it afterwards.
RankingItemData::RankingItemData(const JsonObject& row, const PackageTextureCard* packTexCard)
    : rank(row.GetAsLong("rank")),
      nickname(row.GetAsString("nickname")),
      point(row.GetAsLong("point")),
      introduction(row.GetAsString("introduction")),
      friend_search_code(row.GetAsString("friend_search_code")),
      partner_card_cd(row.GetAsString("partner_card_cd")),
      sub_partner_card_cd(row.GetAsString("sub_partner_card_cd")),
      packTexCard(packTexCard) {}

// The list.

MERIDIAN_COMPONENT(RankingListViewController);

void RankingListViewController::LoadData(std::vector<RankingItemPtr> listData,
                                         Ref<RankingSceneController> scene) {
  // The scene is stored before the rows are loaded, so a cell can reach it as soon as it exists.
  _rankingSceneController = std::move(scene);
  DataListView<RankingItemPtr>::LoadData(std::move(listData));
}

float RankingListViewController::CellHeightAtIndex(int index) {
  // Each row carries its own height, which must therefore be set before the rows are handed to
  // LoadData.
  return GetData().at(static_cast<size_t>(index))->Height;
}

void RankingListViewController::OnDitailButtonPress(const RankingItemData& row) {
  if (_rankingSceneController)
    _rankingSceneController->ToFriendProfileScene(row.friend_search_code);
}

void RankingListViewController::OnMainPartnerButtonPress(const RankingItemData& row) {
  // A player without this card has an empty code, and the tap is dropped. UpdateContent mutes the
  // button in the same case.
  if (_rankingSceneController && !row.partner_card_cd.empty()) {
    _rankingSceneController->PartnerDitails(row.partner_card_cd);
  }
}

void RankingListViewController::OnSubPartnerButtonPress(const RankingItemData& row) {
  if (_rankingSceneController && !row.sub_partner_card_cd.empty()) {
    _rankingSceneController->PartnerDitails(row.sub_partner_card_cd);
  }
}

// The row.

MERIDIAN_COMPONENT(RankingListViewCell);

void RankingListViewCell::Describe(Schema<RankingListViewCell>& schema) {
  using Self = RankingListViewCell;
  schema.Field("_place", &Self::_place);
  schema.Field("_statusCount", &Self::_statusCount);
  schema.Field("_introduction", &Self::_introduction);
  schema.Field("_mainPartnerImage", &Self::_mainPartnerImage);
  schema.Field("_subPartnerImage", &Self::_subPartnerImage);
  schema.Field("_mainPartnerButton", &Self::_mainPartnerButton);
  schema.Field("_subPartnerButton", &Self::_subPartnerButton);
  schema.Handler("OnClickDitail", &Self::OnClickDitail);
  schema.Handler("OnClickMainPartner", &Self::OnClickMainPartner);
  schema.Handler("OnClickSubPartner", &Self::OnClickSubPartner);
}

// Binds the cell to a row and keeps that row for the click handlers, so a tap acts on what the
// cell shows now. It may run again with another row, so the texts and, given a package, both
// pictures are set afresh.
void RankingListViewCell::UpdateContent(const RankingItemPtr& itemData) {
  _model = itemData;
  const RankingItemData& row = *itemData;
  _place->Show(row.rank, row.nickname, row.friend_search_code);
  _statusCount->SetText(Format("{0:#,0}", row.point));
  _introduction->SetText(JoinLines(row.introduction));
  for (const auto& [button, image, code] :
       {std::tuple{_mainPartnerButton, _mainPartnerImage, row.partner_card_cd},
        std::tuple{_subPartnerButton, _subPartnerImage, row.sub_partner_card_cd}}) {
    // The sound setting is optional on a button. With no card the tap does nothing, so it makes no
    // sound either.
    if (const auto setting = button->Object().GetComponent<CommonButtonSetting>()) {
      setting->SetIsPlaySound(!code.empty());
    }
    if (row.packTexCard) ShowCardPicture(image, code, *row.packTexCard);
  }
}

namespace {

// Looked up at each click, so the cell needs no link to its list, only a place below it.
Ref<RankingListViewController> ListOf(GameObject& cell) {
  return cell.GetComponentInParent<RankingListViewController>();
}

}  // namespace

void RankingListViewCell::OnClickDitail() {
  // A cell that has not been bound yet has no model and ignores the tap.
  if (_model) ListOf(Object())->OnDitailButtonPress(*_model);
}
void RankingListViewCell::OnClickMainPartner() {
  if (_model) ListOf(Object())->OnMainPartnerButtonPress(*_model);
}
void RankingListViewCell::OnClickSubPartner() {
  if (_model) ListOf(Object())->OnSubPartnerButtonPress(*_model);
}

// The scene.

MERIDIAN_COMPONENT(RankingSceneController);

void RankingSceneController::Describe(Schema<RankingSceneController>& schema) {
  using Self = RankingSceneController;
  schema.Field("_tabController", &Self::_tabController);
  schema.Field("_lists", &Self::_lists);
  schema.Field("_charmDailyText", &Self::_charmDailyText);
  schema.Field("_charmLegendText", &Self::_charmLegendText);
  schema.Field("_friendshipDailyText", &Self::_friendshipDailyText);
  schema.Field("_friendshipLegendText", &Self::_friendshipLegendText);
  schema.Field("_dateTimeText", &Self::_dateTimeText);
  schema.Field("_aggregateObject", &Self::_aggregateObject);
  schema.Field("_charmAggregameObject", &Self::_charmAggregameObject);
  schema.Field("_friendshipAggregateObject", &Self::_friendshipAggregateObject);
  schema.Field("_charmNormalObject", &Self::_charmNormalObject);
  schema.Field("_friendshipNormalObject", &Self::_friendshipNormalObject);
  schema.Field("_thumbnailLoader", &Self::_thumbnailLoader);
  schema.Field("_cellHight", &Self::_cellHight);
}

RankingSceneController::PointCategory RankingSceneController::IntoToPointCategory(int64_t x) {
  // Only 1 means friendship; any other number, including one the reply lacks, is treated as charm.
  return x == 1 ? PointCategory::Minigame : PointCategory::Avatar;
}

RankingSceneController::PeriodCategory RankingSceneController::StringToPeriodCategory(
    const std::string& text) {
  return text == "history" ? PeriodCategory::History : PeriodCategory::Daily;
}

Routine RankingSceneController::Start() {
  co_await CoverScreen();
  // ListIndex yields 0 to 3, so a shorter list would be read past its end. The screen stays
  // covered in this case.
  if (_lists.size() != 4) {
    LogError("The rankings need four lists");
    co_return;
  }
  // Loaded before the lists are bound, because their cells take card thumbnails from this package.
  if (!co_await ResourceDataManager::Instance().LoadPackage({packTexCard})) co_return;
  // The ranking action is sent twice, once for each category; the replies are told apart later by
  // the "ranking_category" they carry. The status request names the player's own search code.
  const auto replies = co_await RequestTogether(
      this, {RequestData::User({{"ranking/list", {{"ranking_category", 0}}}}),
             RequestData::User({{"ranking/list", {{"ranking_category", 1}}}}),
             RequestData::User({{"friend/status",
                                 {{"friend_search_code", UserConfig::GetFrinendSearchCode()},
                                  {"user_status_type", 0}}}}),
             RequestData::Master({{"card/mst"}, {"chara/mst"}})});
  if (!replies) co_return;  // A notice leads back to the title.
  // The replies come in any order; each fills only its own lists or texts.
  for (const Response& reply : *replies) {
    if (reply.IsMasterApi()) {
      _masters.Initialize(reply.GetRows("chara/mst"), reply.GetRows("card/mst"));
    } else if (reply.FindData("ranking/list")) {
      BindListView(reply.GetObject("ranking/list"));
    } else {
      BindUserStatus(reply.GetObject("friend/status"));
    }
  }
  // Returning from a profile brings back the tab that was left; a first visit without a parameter
  // keeps the default one.
  if (const auto param = GetSceneParam<SceneParam>()) _tabController->SwitchTab(param->tabIndex);
  co_await SetUpHeader("RANKING_TITLE", {.backButton = false});
  Reveal();
}

// Fills the two lists of one category. The charm reply also sets the state shared by both kinds.
void RankingSceneController::BindListView(const JsonObject& data) {
  const int64_t category = data.GetAsLong("ranking_category");
  const PointCategory point = IntoToPointCategory(category);
  // The same word is the key of the rows in the reply and decides which list they go to.
  for (const char* period : {"daily", "history"}) {
    std::vector<RankingItemPtr> rows;
    for (const JsonObject& row : data.GetAsArray<JsonObject>(period)) {
      auto item = std::make_shared<RankingItemData>(row, &packTexCard);
      item->Height = _cellHight;
      rows.push_back(std::move(item));
    }
    _lists[ListIndex(point, StringToPeriodCategory(period))]->LoadData(std::move(rows), this);
  }
  // Leaving here keeps the friendship reply, which may arrive last, from overwriting what the
  // charm reply has set.
  if (point == PointCategory::Minigame) return;
  // The charm reply says, for both kinds, whether the rankings are being made and when they were.
  const int64_t made = data.GetAsLong("last_timestamp");
  // A negative time means that the rankings are still being made; zero already counts as a
  // finished one.
  const bool aggregating = made < 0;
  _aggregateObject->SetActive(aggregating);
  _charmAggregameObject->SetActive(aggregating);
  _friendshipAggregateObject->SetActive(aggregating);
  _charmNormalObject->SetActive(!aggregating);
  _friendshipNormalObject->SetActive(!aggregating);
  _dateTimeText->Object().SetActive(!aggregating);
  // There is no time to format, and its text has just been hidden.
  if (aggregating) return;
  const DateTime time = UnixTime::FromUnixTime(made);
  _dateTimeText->SetText(Localize("RANKING_DATE_TIME", time.Month(), time.Day(),
                                  time.ToString("ddd", Localize("CULTURE_INFO")),
                                  time.ToString("HH:mm")));
}

void RankingSceneController::BindUserStatus(const JsonObject& data) {
  // Keyed by category and period joined with a slash: "minigame" and "daily" lead to the text for
  // the day's friendship.
  const std::map<std::string, Ref<Text>> texts{{"avatar/daily", _charmDailyText},
                                               {"avatar/total", _charmLegendText},
                                               {"minigame/daily", _friendshipDailyText},
                                               {"minigame/total", _friendshipLegendText}};
  // Every text starts as out of range, since the reply lists only the rankings she is in. The loop
  // below then overwrites those with her place.
  for (const auto& [key, text] : texts) text->SetText(Localize("RANKING_OUTSIDE_RANGE"));
  for (const JsonObject& entry : data.GetAsArray<JsonObject>("ranking_data")) {
    const std::string key =
        entry.GetAsString("category_type") + "/" + entry.GetAsString("period_type");
    const auto text = texts.find(key);
    if (text == texts.end()) {
      // One unknown ranking is skipped, and the known ones after it are still shown.
      LogWarning("The player's place in the unknown ranking {} is left out", key);
      continue;
    }
    text->second->SetText(Localize("RANKING_NUMBER_FORMAT", entry.GetAsLong("rank")));
  }
}

void RankingSceneController::ToFriendProfileScene(const std::string& code) {
  // The tab is read now and copied into the callback, because this scene is gone when the back
  // button runs it.
  const int tab = _tabController->SelectedIndex();
  auto back = [tab] { ChangeScene(tab); };
  // The player's own row opens her own profile instead of the page for applying and blocking. Both
  // take the same way back.
  if (code == UserConfig::GetFrinendSearchCode()) {
    MyProfileControl::ChangeSceneFromRanking(back);
  } else {
    FriendProfileSceneController::ChangeSceneFromRanking(code, back);
  }
}

// Uses the masters kept from Start, so opening a card needs no request for them here.
void RankingSceneController::PartnerDitails(const std::string& code) {
  CardModal::OpenByCode(*this, _masters, code, packTexCard);
}

}  // namespace meridian

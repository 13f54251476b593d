/*
 * Fills the event's bonus screen: a list of clear bonuses, a list of ranking bonuses and a
 * slideshow of sample avatars behind three tabs. The screen controller's `Start` loads the
 * packages, requests the player's state and the masters, and turns them into two sets of rows.
 * Each list's cells then write their texts and pass their rewards to a nested view, which keeps
 * one child row per reward. Names and pictures come from one `BonusListPresents` shared by both
 * lists, so it has to be in place before a cell is filled. The rows point into the event and the
 * model, which the controller keeps alive.
 */
#include "events/scenario/bonus/scenario_event_bonus_list_controller.h"

#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventBonusListClearBonusitemCell);
MERIDIAN_COMPONENT(ScenarioEventBonusListClearBonusitemView);
MERIDIAN_COMPONENT(ScenarioEventBonusListViewController);
MERIDIAN_COMPONENT(ScenarioEventBonusListRankingViewController);
MERIDIAN_COMPONENT(ScenarioEventBonusListViewCell);
MERIDIAN_COMPONENT(ScenarioEventBonusListRankingViewCell);
MERIDIAN_COMPONENT(ScenarioEventBonusListTabViewController);
MERIDIAN_COMPONENT(ScenarioEventBonusListController);

void ScenarioEventBonusListClearBonusitemCell::Describe(
    Schema<ScenarioEventBonusListClearBonusitemCell>& schema) {
  using Self = ScenarioEventBonusListClearBonusitemCell;
  schema.Field("_itemThumbnail", &Self::_itemThumbnail);
  schema.Field("_letterThumbnail", &Self::_letterThumbnail);
  schema.Field("_title", &Self::_title);
  schema.Field("_description", &Self::_description);
}

// Both thumbnails are switched according to the reward's type, then the branch for that type
// supplies the title and, for presents and stories, the picture. The description starts with the
// event's title and the bonus's name, and avatars and cards may add a second line to it.
void ScenarioEventBonusListClearBonusitemCell::UpdateContent(const BonusListItem& item,
                                                             const BonusListPresents& presents,
                                                             bool isRanking) {
  const BonusListModel& model = *item.model;
  const Bonus& bonus = *item.BonusData;
  std::string description =
      isRanking ? Localize("SCENARIO_EVENT_BONUS_LIST_RANKING_ITEM_DESCRIPTION_FORMAT",
                           model.eventtitle, bonus.bonus_name)
                : "【" + model.eventtitle + "】" + bonus.bonus_name;
  using Type = BonusListItem::Type;
  // Presents and stories share this image, and letters have their own. Exactly one of the two is
  // visible for a clear bonus: a story row, for example, turns this one on and the letter's off.
  _itemThumbnail->Object().SetActive(item.BonusType == Type::Present ||
                                     (!isRanking && item.BonusType == Type::Story));
  _letterThumbnail->Object().SetActive(item.BonusType == Type::Letter);
  // A row shows another reward after it is recycled, so the title and the picture are always set.
  std::string title;
  if (item.BonusType == Type::Present) {
    const Bonus::Present& present = *item.present;
    if (const auto found = presents.catalogue.Find(present.present_cd)) {
      presents.pictures.Show(_itemThumbnail, *found);
      title = found->Name;
    } else {
      // A present that the catalogue doesn't know keeps an empty title. The picture is cleared
      // because a recycled row would otherwise still show its former reward.
      SetPicture(_itemThumbnail, {});
    }
    if (present.type == "avatar") {
      // The extra line depends on the record being found, not on its value: a charm value of 0 is
      // still written, while an avatar missing from the master adds nothing.
      if (const auto charm = model.CharmValue(present.avatar_item_cd)) {
        description += "\n" + formats::Labelled(Localize("CHARM_VALUE"), formats::Amount(*charm));
      }
    } else if (present.type == "card") {
      if (const auto parameter = model.CardParameter(present.card_cd)) {
        description +=
            "\n" + formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(*parameter));
      }
    } else if (present.type == "item") {
      // The count belongs to the title here, so this has to follow the lookup that sets the name.
      title = formats::Quantity(title, presents.catalogue.GetCount(present.present_cd));
    }
  } else if (item.BonusType == Type::Letter) {
    // No picture is set for a letter, since `_itemThumbnail` was hidden above. A later present or
    // story in this row sets it anew.
    title = presents.catalogue.GetLetterName(item.letterCd);
  } else {
    SetPicture(_itemThumbnail, Sprite::Find("Theme/Icon/story"));
    title = presents.catalogue.GetSpecialStoryName(item.special_story_cd);
  }
  _title->SetText(title);
  _description->SetText(description);
}

void ScenarioEventBonusListClearBonusitemView::Describe(
    Schema<ScenarioEventBonusListClearBonusitemView>& schema) {
  schema.Field("_cellBase", &ScenarioEventBonusListClearBonusitemView::_cellBase);
  // Nothing in this class assigns the flag. It arrives through the schema, which lets one view
  // class serve both pages. Its key has no leading underscore, unlike the member.
  schema.Field("isRanking", &ScenarioEventBonusListClearBonusitemView::_isRanking);
}

// Rows are pooled: missing ones are cloned and surplus ones are hidden, not destroyed. After a
// bonus with five rewards, one with three reuses rows 0 to 2 and deactivates rows 3 and 4; a later
// bonus with five needs no new clones. An empty list hides them all.
void ScenarioEventBonusListClearBonusitemView::LoadData(const std::vector<BonusListItem>& items,
                                                        const BonusListPresents& presents) {
  while (std::ssize(_rows) < std::ssize(items)) {
    const Ref<GameObject> row = _cellBase->Clone(Object());
    row->SetName("Reward");
    _rows.push_back(row);
  }
  for (int index = 0; index < std::ssize(_rows); ++index) {
    const bool shown = index < std::ssize(items);
    _rows[index]->SetActive(shown);
    if (shown) {
      _rows[index]->GetComponent<ScenarioEventBonusListClearBonusitemCell>()->UpdateContent(
          items[index], presents, _isRanking);
    }
  }
}

void ScenarioEventBonusListViewCell::Describe(Schema<ScenarioEventBonusListViewCell>& schema) {
  using Self = ScenarioEventBonusListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_headline", &Self::_headline);
  schema.Field("_description", &Self::_description);
  schema.Field("_countdownText", &Self::_countdownText);
  schema.Field("_iconAlready", &Self::_iconAlready);
  schema.Field("_countdownImage", &Self::_countdownImage);
  schema.Field("_itemCell", &Self::_itemCell);
}

// Runs again whenever the cell is given another bonus, so the visibility of the countdown and of
// the mark is set both ways, on and off.
void ScenarioEventBonusListViewCell::UpdateContent(const ScenarioEventBonusListClearBonus& bonus) {
  _headline->SetText(bonus.bonusListData->bonus_name);
  _description->SetText(bonus.bonusListData->detail_word);
  const auto countdown = bonus.GetCountdown();
  _countdownImage->SetActive(countdown.NonEmpty());
  // Without a countdown the old text stays in place, which doesn't show because its image has just
  // been hidden.
  if (countdown) {
    _countdownText->SetText(LocalizeTimeLeft(countdown->key, countdown->seconds));
  }
  _iconAlready->SetActive(bonus.getFlg != 0);
  // The cell holds no names or pictures itself but takes them from the list above it. It therefore
  // has to sit under a controller of this type whose `presents` is already set, as the pointer is
  // dereferenced unchecked.
  const auto list = Object().GetComponentInParent<ScenarioEventBonusListViewController>();
  _itemCell->LoadData(bonus.ClearItem, *list->presents);
}

void ScenarioEventBonusListRankingViewCell::Describe(
    Schema<ScenarioEventBonusListRankingViewCell>& schema) {
  using Self = ScenarioEventBonusListRankingViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_headline", &Self::_headline);
  schema.Field("_description", &Self::_description);
  schema.Field("_rankingItemCell", &Self::_rankingItemCell);
}

// The rank range appears twice: the headline gets the plain numbers as arguments, while
// `Description` puts formatted ones into the bonus's own text.
void ScenarioEventBonusListRankingViewCell::UpdateContent(
    const ScenarioEventBonusListRankingBonus& bonus) {
  const Bonus& data = *bonus.bonusListData;
  _headline->SetText(Localize("SCENARIO_EVENT_BONUS_LIST_RANKING_TITLE_FORMAT", data.bonus_name,
                              data.from, data.to));
  _description->SetText(bonus.Description());
  const auto list = Object().GetComponentInParent<ScenarioEventBonusListRankingViewController>();
  _rankingItemCell->LoadData(bonus.RankingItem, *list->presents);
}

void ScenarioEventBonusListTabViewController::Describe(
    Schema<ScenarioEventBonusListTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("pages", &ScenarioEventBonusListTabViewController::_pages);
}

Routine ScenarioEventBonusListTabViewController::Start() {
  tabDatas.clear();
  // The order of these keys is the order of `_pages`, since a tab's index also selects its page: 0
  // for clear bonuses, 1 for ranking bonuses, 2 for sample avatars. A new tab needs its page at
  // the same position.
  for (const char* key : {"SCENARIO_EVENT_BONUS_LIST_TAB_NAME_CLEAR_BONUS",
                          "SCENARIO_EVENT_BONUS_LIST_TAB_NAME_RANKING_BONUS",
                          "SCENARIO_EVENT_BONUS_LIST_TAB_NAME_SAMPLE_AVATAR"}) {
    tabDatas.push_back({.Title = Localize(key)});
  }
  // The tabs are built from `tabDatas`, so this comes after the list is filled and before the
  // first tab is selected.
  UpdateContents();
  SwitchTab(0);
  co_return;
}

void ScenarioEventBonusListTabViewController::OnClickTab(int index) {
  TabBarBase::OnClickTab(index);
  // A tab without a page still gets the base class's handling, but the pages stay as they were.
  if (index >= 0 && index < std::ssize(_pages)) {
    ShowOnly(_pages, index);
    _pages[index]->SetAsLastSibling();
  }
}

void ScenarioEventBonusListController::Describe(Schema<ScenarioEventBonusListController>& schema) {
  using Self = ScenarioEventBonusListController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Field("clearBonusViewController", &Self::clearBonusViewController);
  schema.Field("RankingViewController", &Self::RankingViewController);
  schema.Field("sampleAvatarImageArea", &Self::sampleAvatarImageArea);
  schema.Field("sampleAvatarImageClone", &Self::sampleAvatarImageClone);
  schema.Field("_rankingTabNotice", &Self::_rankingTabNotice);
}

// The order matters: the event must be ready before it is read, the packages loaded before sprites
// are taken from them, and the model and `presents` complete before the lists receive rows. The
// loading display covers the screen until the header is set up.
Routine ScenarioEventBonusListController::Start() {
  UIManager::Instance().ShowLoadingDisplay();
  co_await _eventComponent->UntilReady();
  _mst = ScenarioEventManager::Instance().ActiveEvent();
  // The event may bring its own wording for the notice. An entry that exists but has no value
  // counts as missing, and the general text is used.
  const auto notice = _mst->event_wording.find("ranking_tab_notice");
  _rankingTabNotice->SetText(notice != _mst->event_wording.end() && notice->second
                                 ? *notice->second
                                 : Localize("SCENARIO_EVENT_BONUS_RANKING_TAB_TITLE_TEXT"));
  // Filled in two steps: its pictures name the packages to load now, and its catalogue is
  // completed when the masters arrive. Both lists then share this one object and can only read it.
  auto presents = std::make_shared<BonusListPresents>();
  std::vector<PackageDataRequest> packages = presents->pictures.GetPackages();
  packages.push_back(_package);
  if (!co_await LoadPackage(packages)) co_return;
  events::AssetsLoader::LoadSprite(_package, *_mst, backgroundPatternImage, "common/bg_pattern.png",
                                   *this);
  // The image serves as the slideshow's template, so it is hidden itself.
  sampleAvatarImageClone->Object().SetActive(false);
  // Started without waiting for it, so the slideshow runs alongside the requests below.
  StartRoutine(
      _slideshow.Start(*this, _package, _mst, sampleAvatarImageClone, sampleAvatarImageArea));

  // These two actions are bound to the event, whereas the masters in the request below go by their
  // plain names.
  const RequestParams withEvent = {EventAction(ActionNames::EventBonusSpecialitem, *_mst),
                                   EventAction(ActionNames::EventUserStatus, *_mst)};
  const auto replies = co_await RequestUserAndMaster(
      this, withEvent,
      {"item/mst", "card/mst", "avatar/mst", "letter/mst", "present/mst", "story/special"});
  if (!replies) co_return;  // A notice leads back to the title.

  const Response& master = replies->master;
  presents->catalogue.Add(master);
  std::vector<SpecialItem> specialItems;
  for (const JsonObject& record : replies->user.GetObject(ActionNames::EventBonusSpecialitem)
                                      .GetAsArray("special_item_list")) {
    specialItems.emplace_back(record);
  }
  // Wraps the rows as array elements because `BonusListModel` takes its masters as `JsonArray`.
  const auto rows = [&](const char* action) {
    JsonArray elements;
    for (JsonObject& row : master.GetRows(action)) elements.emplace_back(std::move(row));
    return elements;
  };
  // Kept in a member because the rows built next store its address. Replacing the model while the
  // lists still show those rows would leave them with dangling pointers.
  _model = std::make_unique<BonusListModel>(*_mst, rows("avatar/mst"), rows("card/mst"),
                                            replies->user.GetObject(ActionNames::EventUserStatus));
  BonusListPages pages = BuildBonusListPages(*_mst, specialItems, *_model);
  // Set before `LoadData`, because a cell reads `presents` from its list as soon as it is filled.
  clearBonusViewController->presents = presents;
  RankingViewController->presents = presents;
  clearBonusViewController->LoadData(std::move(pages.clear));
  RankingViewController->LoadData(std::move(pages.ranking));

  co_await SetUpHeader("SCENARIO_EVENT_BONUS_LIST_TITLE");
  _eventComponent->SetUpHeaderUI(true, true, Localize("SCENARIO_EVENT_BONUS_LIST_TITLE"));
  co_await EndOfFrame();
  UIManager::Instance().Header()->SetOnClickBack(
      {this, [] { ScenarioEventMypageEntry::ChangeScene(); }});
  UIManager::Instance().CloseLoadingDisplay();
  Reveal();
}

}  // namespace meridian::scenario_event

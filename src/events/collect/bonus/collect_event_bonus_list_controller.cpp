/*
 * Runs the bonus list screen: `Start` waits for the scene and the reward loader, loads the
 * package, requests the player's status with the masters, and gives the resulting rows to two list
 * views. The lists' cells draw one row each and look up their parents for what they need, the
 * loader for names and pictures, the controller for playing a story. The base controller holds the
 * whole flow, while the derived one supplies the event, the progress, the units and the way back.
 * Rows are built once in `Start`, so a later change in the player's status does not reach them by
 * itself.
 */
#include "events/collect/bonus/collect_event_bonus_list_controller.h"

#include "core/presents/present_catalogue.h"
#include "core/screen.h"
#include "core/ui_manager/header_controller.h"
#include "events/collect/bonus_data_loader.h"
#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"
#include "events/collect/user_collect_event.h"
#include "events/common/assets_loader.h"
#include "events/common/frame/event_scene.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"
#include "ui/views/tab_view.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventBonusListPickUpBonusViewController);
MERIDIAN_COMPONENT(CollectEventBonusListPickUpBonusViewCell);
MERIDIAN_COMPONENT(CollectEventBonusListCollectionBonusViewController);
MERIDIAN_COMPONENT(CollectEventBonusListCollectionBonusViewCell);
MERIDIAN_COMPONENT(CollectEventBonusListController);

namespace {

// Finds the loader through the cell's parents, so a cell needs no reference of its own. The result
// can be null, and the callers then leave names blank and pictures unloaded.
Ref<BonusDataLoader> LoaderOf(const Component& cell) {
  return cell.Object().GetComponentInParent<BonusDataLoader>();
}

}  // namespace

void CollectEventBonusListPickUpBonusViewController::Describe(
    Schema<CollectEventBonusListPickUpBonusViewController>& schema) {
  using Self = CollectEventBonusListPickUpBonusViewController;
  schema.Inherit<ListViewController>();
  schema.Optional("_baseHeight", &Self::_baseHeight);
  schema.Optional("_statusHeight", &Self::_statusHeight);
}

float CollectEventBonusListPickUpBonusViewController::CellHeightAtIndex(int index) {
  // A base height of zero or less, as when the template sets none, leaves the height to the list
  // view. Otherwise the height depends on the row: a base of 200 and a status strip of 40 give 240
  // for a row with a status and 200 for one without. The index must lie within the loaded data.
  if (_baseHeight <= 0) return ListViewController::CellHeightAtIndex(index);
  return _baseHeight + (GetData()[index].HasStatus() ? _statusHeight : 0);
}

void CollectEventBonusListPickUpBonusViewCell::Describe(
    Schema<CollectEventBonusListPickUpBonusViewCell>& schema) {
  using Self = CollectEventBonusListPickUpBonusViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_headline", &Self::_headline);
  schema.Field("_description", &Self::_description);
  schema.Field("_items", &Self::_items);
  schema.Field("_itemThumbnail", &Self::_itemThumbnail);
  schema.Field("_earnedIcon", &Self::_earnedIcon);
  schema.Field("_countdown", &Self::_countdown);
  // A row without them shows its count-down alone, and a mark for an earned story.
  schema.Optional("_statusArea", &Self::_statusArea);
  schema.Optional("_storyButton", &Self::_storyButton);
  schema.Handler("OnClickStory", &Self::OnClickStory);
}

void CollectEventBonusListPickUpBonusViewCell::UpdateContent(const PickUpBonusRow& row) {
  _headline->SetText(row.title);
  _description->SetText(row.description);
  // An earned story is read rather than marked.
  const bool offersStory = _storyButton && row.isEarned && row.isStory;
  // The mark and the button exclude each other. Without a button in the template, an earned story
  // falls back to the mark.
  _earnedIcon->SetActive(row.isEarned && !offersStory);
  // Set both ways for each row, so a cell that is given another row does not keep the former one's
  // button.
  if (_storyButton) _storyButton->Object().SetActive(offersStory);
  // Kept because the click handler receives no row. It must change together with the rest of the
  // cell, or a click would play the story of the row shown before.
  _storyTicket = row.storyTicket;
  // The two layouts hide different things. With a status area the whole strip is switched and the
  // count-down inside it may be blank; without one the count-down object itself is switched off
  // when it has no text.
  if (_statusArea) {
    _statusArea->SetActive(row.HasStatus());
    // Empty but there for a bonus without a count-down, so that the mark keeps to the right.
    _countdown->SetText(row.countDownActive ? row.countdownText : "");
  } else {
    _countdown->Object().SetActive(!row.countdownText.empty());
    _countdown->SetText(row.countdownText);
  }
  const Ref<BonusDataLoader> loader = LoaderOf(*this);
  std::vector<std::string> names;
  // Names keep the order of the row's items. If there is no loader the list stays empty and the
  // text is cleared.
  for (const events::BonusItem& item : row.items) {
    if (loader) names.push_back(loader->GetPresentNameWithQt(item));
  }
  _items->SetText(Join(names, "、"));
  // Hidden for a bonus without items, since no picture is loaded for it below and an earlier one
  // could otherwise stay.
  _itemThumbnail->Object().SetActive(!row.items.empty());
  if (loader && !row.items.empty()) {
    // A story's picture stands for its bonus.
    const auto story = std::ranges::find_if(row.items, &events::BonusItem::IsSpecialStory);
    // The first special story wins, wherever it stands among the items. Falling back on `front` is
    // valid because the condition above rules out an empty list.
    const events::BonusItem& pictured = story != row.items.end() ? *story : row.items.front();
    loader->StartRoutine(loader->LoadItemThumbnail(_itemThumbnail, pictured));
  }
}

void CollectEventBonusListPickUpBonusViewCell::OnClickStory() {
  // The list controller is looked up at the click. Without one, or without a ticket, the click
  // does nothing.
  const auto list = Object().GetComponentInParent<ItemEventBonusListController>();
  if (list && !_storyTicket.empty()) list->PlayStory(_storyTicket);
}

void CollectEventBonusListCollectionBonusViewCell::Describe(
    Schema<CollectEventBonusListCollectionBonusViewCell>& schema) {
  using Self = CollectEventBonusListCollectionBonusViewCell;
  schema.Inherit<ItemView>();
  schema.Field("_title", &Self::_title);
  schema.Field("_description", &Self::_description);
  schema.Field("_itemThumbnail", &Self::_itemThumbnail);
  schema.Field("_iconAlready", &Self::_iconAlready);
  schema.Optional("_storyButton", &Self::_storyButton);
  schema.Handler("OnClickStory", &Self::OnClickStory);
}

// Shows one reward, where the pick-up cell shows a whole bonus. The condition arrives as finished
// text, so the cell needs to know nothing of units or of the event's kind.
void CollectEventBonusListCollectionBonusViewCell::UpdateContent(const CollectionBonusRow& row) {
  _title->SetText(row.condition);
  // An earned story is read rather than marked.
  const bool offersStory = _storyButton && row.CanRead();
  if (_storyButton) _storyButton->Object().SetActive(offersStory);
  _iconAlready->SetActive(row.isEarned && !offersStory);
  _storyTicket = row.storyTicket;
  const Ref<BonusDataLoader> loader = LoaderOf(*this);
  // The description is cleared when there is no loader, so that it never belongs to another row.
  _description->SetText(loader ? loader->GetPresentNameWithQt(row.item) : "");
  if (loader) loader->StartRoutine(loader->LoadItemThumbnail(_itemThumbnail, row.item));
}

void CollectEventBonusListCollectionBonusViewCell::OnClickStory() {
  const auto list = Object().GetComponentInParent<ItemEventBonusListController>();
  if (list && !_storyTicket.empty()) list->PlayStory(_storyTicket);
}

void ItemEventBonusListController::Describe(Schema<ItemEventBonusListController>& schema) {
  using Self = ItemEventBonusListController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("backgroundPatternImage", &Self::backgroundPatternImage);
  schema.Optional("_variableNotice", &Self::_variableNotice);
  schema.Field("pickUpBonusViewController", &Self::pickUpBonusViewController);
  schema.Field("collectionBonusViewController", &Self::collectionBonusViewController);
  schema.Field("bonusDataLoader", &Self::bonusDataLoader);
  schema.Field("_pages", &Self::_pages);
  schema.Field("_tabs", &Self::_tabs);
  schema.Field("sampleAvatarImageArea", &Self::sampleAvatarImageArea);
  schema.Field("sampleAvatarImageClone", &Self::sampleAvatarImageClone);
  schema.Optional("_digestStoryPlayer", &Self::_digestStoryPlayer);
  schema.Handler("OnClickTab", &Self::OnClickTab);
}

// The order of the steps matters. The scene and the loader must be ready before the event is read,
// the event names what the requests ask for, and the rows need the replies. Each early exit leaves
// the routine before `Reveal`.
Routine ItemEventBonusListController::Start() {
  co_await _eventComponent->UntilReady();
  co_await Until(
      [this] { return bonusDataLoader->GetInitStatus() == BonusRewardSource::InitStatus::Done; });
  // Held by a shared pointer for the rest of the routine, so the event stays alive across the
  // waits below even if its manager lets go of it.
  const std::shared_ptr<const events::ItemEvent> mst = ActiveEvent();
  if (!mst) co_return ReturnToTitle();
  if (!co_await LoadPackage({_package})) co_return;
  events::AssetsLoader::LoadSprite(_package, *mst, backgroundPatternImage, "common/bg_pattern.png",
                                   *this);
  if (sampleAvatarImageClone && sampleAvatarImageArea) {
    // The image given to the slideshow is hidden first, so it is not seen as it was laid out. The
    // slideshow then runs as its own routine and does not hold up the requests.
    sampleAvatarImageClone->Object().SetActive(false);
    StartRoutine(
        _slideshow.Start(*this, _package, mst, sampleAvatarImageClone, sampleAvatarImageArea));
  }
  // Asks for the early bonuses, the player's status and the special stories together, as the rows
  // below draw on all three.
  const auto replies = co_await RequestUserAndMaster(
      this,
      {events::EventAction(*_kit, events::ActionNames::CollectBonusEarlylist, mst->event_cd),
       events::EventAction(*_kit, events::ActionNames::CollectUserStatus, mst->event_cd)},
      {PresentCatalogue::kSpecialStoryAction});
  if (!replies) co_return;  // A notice leads on.
  const Response& reply = replies->user;
  const std::vector<JsonObject> stories =
      replies->master.GetRows(PresentCatalogue::kSpecialStoryAction);
  const BonusProgress progress =
      ReadProgress(reply.GetObject(events::ActionNames::CollectUserStatus));
  const events::BonusEarlylist early(reply.GetObject(events::ActionNames::CollectBonusEarlylist));
  // Early entries and stories are matched to bonuses by code inside the row builders, so the order
  // of the replies' entries does not decide the order of rows.
  pickUpBonusViewController->LoadData(MakePickUpRows(*mst, progress, early, *_kind, stories));
  collectionBonusViewController->LoadData(
      MakeCollectionRows(*mst, progress, *_kind, Units(*mst), stories));
  // Brings pages and tabs into step before the screen is revealed, whatever state the template
  // left them in.
  OnClickTab(0);
  if (_variableNotice) {
    // The event's own wording takes precedence; the kind's general text is used only when that
    // wording is empty.
    const std::string& help = mst->event_wording.ranking_tab_help;
    _variableNotice->SetText(
        help.empty() ? Localize(std::string(_kind->keyPrefix) + "_BONUS_LIST_HELP_TEXT") : help);
  }

  const std::string titleKey = std::string(_kind->keyPrefix) + "_BONUS_LIST_TITLE";
  co_await SetUpHeader(titleKey);
  _eventComponent->SetUpHeaderUI(true, true, Localize(titleKey));
  co_await EndOfFrame();
  // The back button is bound after the header has been set up and a frame has ended. What it does
  // is left to the kind, through `Back`.
  UIManager::Instance().Header()->SetOnClickBack({this, [this] { Back(); }});
  Reveal();
}

// Does nothing without a ticket or when the template names no story player, which is an optional
// field.
void ItemEventBonusListController::PlayStory(const std::string& ticketCode) {
  if (ticketCode.empty() || !_digestStoryPlayer) return;
  _eventComponent->PlayDigestStory(_digestStoryPlayer, ticketCode);
}

void ItemEventBonusListController::OnClickTab(int index) {
  // Pages and tabs are matched by position, so both lists must be in the same order. With three
  // pages, index 1 shows the second and hides the others; an index beyond the last hides them all.
  for (int page = 0; page < std::ssize(_pages); ++page) _pages[page]->SetActive(page == index);
  // The tab of the page shown stands out; the others are dimmed.
  for (int tab = 0; tab < std::ssize(_tabs); ++tab) {
    // A tab without a "TabTitle" is still given its look, with null for the text.
    const auto title = _tabs[tab]->Object().FindDescendant("TabTitle");
    ShowTabLook(_tabs[tab]->Object(), title ? title->GetComponent<Text>().Get() : nullptr,
                tab == index);
  }
}

// The base keeps pointers to both arguments, so they must outlive the controller; a temporary must
// not be passed here.
CollectEventBonusListController::CollectEventBonusListController()
    : ItemEventBonusListController(events::kCollectKit, kCollectBonusList) {}

std::shared_ptr<const events::ItemEvent> CollectEventBonusListController::ActiveEvent() const {
  return CollectEventManager::Instance().ActiveEvent();
}

BonusProgress CollectEventBonusListController::ReadProgress(const JsonObject& status) const {
  // The `UserStatus` made here is a temporary. `ReadBonusProgress` copies it, so the progress
  // returned does not refer to it.
  return ReadBonusProgress(UserStatus(status));
}

CollectionUnits CollectEventBonusListController::Units(const events::ItemEvent& mst) const {
  // The event is the one that `ActiveEvent` gave.
  return {.useUnitCount = static_cast<const CollectEvent&>(mst).use_unit_count};
}

void CollectEventBonusListController::Back() const { CollectEventMypageEntry::ChangeScene(false); }

}  // namespace meridian::collect_event

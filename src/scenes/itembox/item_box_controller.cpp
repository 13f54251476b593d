/*
 * Runs the item box, where one tab lists items to use or follow to another scene and the other
 * lists cards to view or place in a slot. Start fills the shared ItemSceneCommunicator with
 * masters, names and status, then gives both lists their rows and opens a tab. A tapped cell
 * passes its row to its list, which starts a routine of dialogs and requests. After a change, that
 * routine reads the status and rows again instead of adjusting them locally. Cells and lists take
 * packages and masters from the communicator, so it must be filled first.
 */
#include "scenes/itembox/item_box_controller.h"

#include "core/ui_manager/ui_manager.h"
#include "events/collect/collect_event_scene_move.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/gacha/gacha_entries.h"
#include "scenes/gacha/gacha_top_controller.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/itembox/itembox_entries.h"
#include "scenes/minigame/minigame_entries.h"
#include "scenes/shop/purchase/item_use.h"
#include "scenes/story/story_scene_controller.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/chara_picker_controller.h"
#include "ui/pickers/picker_controller.h"
#include "ui/pictures.h"

namespace meridian::itembox {
namespace {

// Button numbers as AwaitButton returns them. This one belongs to the transition dialog and the
// next two to the card detail, so the repeated 1 causes no clash.
constexpr int kJumpButton = 1;
constexpr int kDeckButton = 0;
constexpr int kPlaceButton = 1;

/// A number as the rows write it: 3 as "3", 2.5 as "2.5".
std::string ShortNumber(float value) { return Format("{0}", value); }

// Used by both the detail and the finish dialog, so a card reads the same in each.
std::string DescribeCard(const UserCard& card) {
  return "<size=26>" + card.Name + "</size>\n\n" +
         Localize("RARITY_VALUE_WITH_UNIT", ShortNumber(card.Rarity)) + "\n" +
         formats::Labelled(Localize("LABEL_PARAMETER"), formats::Decimal(card.Parameter)) + "\n" +
         card.GetSituation;
}

// Keeps the order of the keys, because the pickers report a choice by its index and the lists
// apply that index to the same sequence.
std::vector<std::string> LocalizeAll(const std::vector<std::string>& keys) {
  std::vector<std::string> labels;
  for (const std::string& key : keys) labels.push_back(Localize(key));
  return labels;
}

}  // namespace

MERIDIAN_COMPONENT(ItemSceneCommunicator);
MERIDIAN_COMPONENT(ItemListCell);
MERIDIAN_COMPONENT(ItemPagingListViewController);
MERIDIAN_COMPONENT(CardListCell);
MERIDIAN_COMPONENT(CardPagingListViewController);
MERIDIAN_COMPONENT(ItemBoxInfoDialog);
MERIDIAN_COMPONENT(ItemBoxTabViewController);
MERIDIAN_COMPONENT(ItemBoxTabView);
MERIDIAN_COMPONENT(ItemBoxController);

// The start.

void ItemBoxController::Describe(Schema<ItemBoxController>& schema) {
  using Self = ItemBoxController;
  schema.Field("_communicator", &Self::_communicator);
  schema.Field("_itemBoxTabView", &Self::_itemBoxTabView);
  schema.Field("_itemListView", &Self::_itemListView);
  schema.Field("_cardListView", &Self::_cardListView);
}

Routine ItemBoxController::Start() {
  // The cover stays until Reveal at the end, so a start that stops early never uncovers
  // half-filled lists.
  co_await CoverScreen();
  ItemSceneCommunicator& shared = *_communicator;
  // The packages come first, as the cells draw their thumbnails from them.
  if (!co_await LoadPackage({shared.PackageItem, shared.PackageCard, shared.NotPackageCard})) {
    co_return;
  }
  const auto replies = co_await RequestUserAndMaster(
      this, {"user/status", "user/eventstatus", "item/list", "card/list"},
      {"item/mst", "card/mst", "chara/mst"});
  if (!replies) co_return;  // A notice leads back to the title.
  shared.ItemMst = KeyItems(replies->master.GetRows("item/mst"));
  shared.CardMst = KeyCards(replies->master.GetRows("card/mst"));
  for (const JsonObject& chara : replies->master.GetRows("chara/mst")) {
    // A repeated code keeps the first name, since emplace does not overwrite.
    shared.CharaNames.emplace(chara.GetAsString("chara_cd"), chara.GetAsString("chara_name"));
  }
  // Must precede ListItems, which builds the item rows from this status as well as from the
  // master.
  shared.Status =
      ItemBoxStatus::FromJson(replies->user.GetObject("user/status"), replies->user.GetTimestamp(),
                              replies->user.GetObject("user/eventstatus"));
  // The rows go in before Init, which only sets the filter and shows the page; the card list's
  // Init takes its rows itself.
  _itemListView->List().SetItems(
      ListItems(replies->user.GetObject("item/list"), shared.ItemMst, shared.Status));
  _itemListView->Init();
  _cardListView->Init(ListCards(replies->user.GetObject("card/list"), shared.CardMst));
  const auto param = GetSceneParam<ItemBoxEntry::SceneParam>();
  // Opened without a parameter, the scene starts on the items.
  _itemBoxTabView->ChangeTab(param ? param->tabIndex : ItemBoxEntry::ItemTab);
  co_await SetUpHeader("ITEM_BOX_SCENE_TITLE", {.backButton = false});
  Reveal();
}

// The tabs.

void ItemBoxTabViewController::Describe(Schema<ItemBoxTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_pages", &ItemBoxTabViewController::_pages);
  schema.Optional("_tutorial", &ItemBoxTabViewController::_tutorial);
}

void ItemBoxTabViewController::OnClickTab(int index) {
  TabBarBase::OnClickTab(index);
  ShowOnly(_pages, index);
  // The tutorial explains the cards, so it starts after their page has been made visible.
  if (index == ItemBoxEntry::CardTab) StartTutorial();
}

void ItemBoxTabViewController::StartTutorial() {
  // The schema declares the field optional, so a prefab may lack it; the tab then works without a
  // tutorial.
  if (!_tutorial.GetRoot()) {
    LogError("The item box has no card tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial,
                                         tutorial::TutorialControllerBase::Type::ItemBoxCard);
}

// The items.

void ItemListCell::Describe(Schema<ItemListCell>& schema) {
  using Self = ItemListCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_thumbnailImage", &Self::_thumbnailImage);
  schema.Field("_itemNameLabel", &Self::_itemNameLabel);
  schema.Field("_itemCountLabel", &Self::_itemCountLabel);
  schema.Field("_descriptionLabel", &Self::_descriptionLabel);
  schema.Field("_line", &Self::_line);
  schema.Field("_attention", &Self::_attention);
  schema.Field("_button", &Self::_button);
  schema.Handler("OnClickRow", &Self::OnClickRow);
}

void ItemListCell::UpdateContent(const UserItem& item) {
  // A copy, because OnClickRow needs the row later, when the list may already hold others.
  _item = item;
  Object().SetName(item.ItemCd);
  // Rows differ in height, so each cell takes its own from the item and keeps its width.
  Object().SetSizeDelta({Object().GetSizeDelta().x, item.Height});
  const auto list = Object().GetComponentInParent<ItemPagingListViewController>();
  LoadPicture(_thumbnailImage, list->Communicator().PackageItem, GetThumbnailPath(item.ItemCd));
  _itemNameLabel->SetText(item.ItemName);
  _itemCountLabel->SetText(Localize("ITEM_BOX_HELD", item.ItemCount));
  _descriptionLabel->SetText(item.Description);
  std::string attention;
  for (const std::string& line : item.Attentions) {
    // The break goes before each line but the first, so two lines give one break between them and
    // none at the end.
    attention += (attention.empty() ? "" : "\n") + line;
  }
  _attention->SetText(attention);
  // Without attentions, both the text and its dividing line are hidden.
  _attention->Object().SetActive(!item.Attentions.empty());
  _line->SetActive(!item.Attentions.empty());
  _button->SetInteractable(!item.IsDisabled);
}

void ItemListCell::OnClickRow() {
  // Repeats the button's own state, so that a disabled row starts nothing even if the handler is
  // called.
  if (_item.IsDisabled) return;
  // The cell holds no link to its list and finds it among its parents.
  if (const auto list = Object().GetComponentInParent<ItemPagingListViewController>()) {
    list->OnItemTapped(_item);
  }
}

void ItemPagingListViewController::Describe(Schema<ItemPagingListViewController>& schema) {
  using Self = ItemPagingListViewController;
  schema.Inherit<PagedGridViewBase>();
  schema.Field("_communicator", &Self::_communicator);
  schema.Field("_filterText", &Self::_filterText);
  schema.Field("_useDialog", &Self::_useDialog);
  schema.Field("_useFinishDialog", &Self::_useFinishDialog);
  schema.Field("_transitionDialog", &Self::_transitionDialog);
  schema.Handler("OnFilterButton", &Self::OnFilterButton);
}

void ItemPagingListViewController::Init() {
  FilterIndex = 0;
  List().SetFilter(MakeItemFilter(ItemBoxConfig::FilterKeys()[FilterIndex]));
  ShowFilterLabel();
  Show();
}

void ItemPagingListViewController::ShowFilterLabel() {
  // Read from the filter in force, so callers must set the filter before they refresh the label.
  _filterText->SetText(Localize(List().GetFilter().label));
}

void ItemPagingListViewController::OnFilterButton() {
  const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
  std::vector<std::string> keys;
  for (const std::string& filter : ItemBoxConfig::FilterKeys()) {
    keys.push_back(ItemBoxConfig::FilterLabelKey(filter));
  }
  picker->SetData(LocalizeAll(keys));
  // The picker is told the current choice before it shows.
  picker->OnSelectedToggleExclusion(FilterIndex);
  picker->OnClickSelect.AddListener(this, &ItemPagingListViewController::OnFilter);
  // The picker is its own listener here, so the clean-up does not depend on this list.
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show();
}

void ItemPagingListViewController::OnFilter(int index, const std::string&) {
  const auto& keys = ItemBoxConfig::FilterKeys();
  // An index outside the keys leaves filter, label and page as they are.
  if (index < 0 || index >= std::ssize(keys)) return;
  FilterIndex = index;
  List().SetFilter(MakeItemFilter(keys[index]));
  ShowFilterLabel();
  Show();
}

Routine ItemPagingListViewController::ReloadData() {
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(this, {"user/status", "user/eventstatus", "item/list"});
  if (!reply) co_return;  // The common notice keeps input off until it leads away.
  ItemSceneCommunicator& shared = *_communicator;
  // The status is replaced before the rows are rebuilt, since ListItems depends on it.
  shared.Status = ItemBoxStatus::FromJson(reply->GetObject("user/status"), reply->GetTimestamp(),
                                          reply->GetObject("user/eventstatus"));
  List().SetItems(ListItems(reply->GetObject("item/list"), shared.ItemMst, shared.Status));
  Show();
  // Input returns only after the new rows are shown, so a stale count cannot be tapped in between.
  UIManager::Instance().InputOK();
}

void ItemPagingListViewController::OnItemTapped(const UserItem& item) {
  // Both routines take the item by value, because the reload replaces the list's rows while they
  // may still be running.
  StartRoutine(item.IsTransition ? Transition(item) : Consume(item));
}

Routine ItemPagingListViewController::Consume(UserItem item) {
  ItemSceneCommunicator& shared = *_communicator;
  // Describes the whole use to the shop's shared routine. The bound and the present values come
  // from the shared status, so they are as fresh as the last reload.
  shop::ItemUsePlan plan{.useDialog = _useDialog,
                         .finishDialog = _useFinishDialog,
                         .itemCd = item.ItemCd,
                         .name = item.ItemName,
                         .description = item.Description,
                         .held = item.ItemCount,
                         .choices = ConsumeBound(item, shared.Status),
                         .targets = item.ItemEffectTarget,
                         .effect = static_cast<int64_t>(item.ItemEffect),
                         .status = shared.Status.ValuesFor(item),
                         .package = &shared.PackageItem,
                         .picture = GetThumbnailPath(item.ItemCd),
                         .finishMessageKey = "MESSAGE_FINISH_CONSUME_ITEM",
                         .namedFinish = true,
                         .countLabelKey = "LABEL_CONSUME_NUM"};
  const auto result = co_await shop::RunItemUse(this, std::move(plan));
  using enum shop::ItemUseResult::Outcome;
  // Nothing was spent, so the list stays as it is.
  if (result.outcome == Cancelled || result.outcome == Failed) co_return;
  // The values after the use are kept at once; should the reload below fail, the status is still
  // up to date.
  if (result.outcome == Used) shared.Status.values = result.status;
  co_await ReloadData();
  // The list is refreshed first, so the notice about the limit appears over current counts.
  if (result.outcome == Limited) co_await shop::ShowItemUseLimit();
}

Routine ItemPagingListViewController::Transition(UserItem item) {
  const auto dialog = CreateDialog<ItemBoxInfoDialog>(_transitionDialog);
  dialog->Init(item.ItemName, Localize("ITEM_BOX_HELD", item.ItemCount) + "\n" + item.Description);
  LoadPicture(dialog->GetPicture(), _communicator->PackageItem, GetThumbnailPath(item.ItemCd));
  const int button = co_await AwaitButton(dialog);
  // The dialog may have gone while its button was awaited, hence the test before it is touched.
  if (dialog) dialog->Object().Destroy();
  if (button != kJumpButton) co_return;
  // The item's category decides where it leads. A name that none of the branches knows ends the
  // routine with the dialog simply closed.
  const std::string scene = ItemBoxConfig::FindTransitionScene(item.CategoryCd);
  if (scene == "StoryList") co_return story::StorySceneController::ChangeScene();
  if (scene == "GachaTop") co_return GachaTopController::ChangeScene();
  if (scene == "Barterstamp") co_return BarterstampEntry::ChangeScene(0);
  if (scene != "CollectEvent") co_return;
  // The collect event is entered only while one runs at the server's time.
  UIManager::Instance().InputNG();
  // Asked only for the time in its reply.
  const auto reply = co_await RequestUser(this, {"user/statusmin"});
  if (!reply) co_return;
  co_await collect_event::SceneMove::MoveToDuringEvent(reply->GetTimestamp());
}

// The cards.

void CardListCell::Describe(Schema<CardListCell>& schema) {
  using Self = CardListCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_thumbnailImage", &Self::_thumbnailImage);
  schema.Field("_nameLabel", &Self::_nameLabel);
  schema.Field("_rarityLabel", &Self::_rarityLabel);
  schema.Field("_parameterLabel", &Self::_parameterLabel);
  schema.Handler("OnClickRow", &Self::OnClickRow);
}

void CardListCell::UpdateContent(const UserCard& card) {
  _card = card;
  // The prefix sets card cells apart from item cells, which are named by the bare code.
  Object().SetName("Card" + card.CardCd);
  const auto list = Object().GetComponentInParent<CardPagingListViewController>();
  LoadPicture(_thumbnailImage, list->Communicator().PackageCard, GetThumbnailPath(card.CardCd));
  _nameLabel->SetText(card.Name);
  _rarityLabel->SetText(Localize("LABEL_RARITY") + ShortNumber(card.Rarity));
  _parameterLabel->SetText(
      formats::Labelled(Localize("LABEL_PARAMETER"), formats::Decimal(card.Parameter)));
}

void CardListCell::OnClickRow() {
  if (const auto list = Object().GetComponentInParent<CardPagingListViewController>()) {
    list->OnCardTapped(_card);
  }
}

void CardPagingListViewController::Describe(Schema<CardPagingListViewController>& schema) {
  using Self = CardPagingListViewController;
  schema.Inherit<PagedGridViewBase>();
  schema.Field("_communicator", &Self::_communicator);
  schema.Field("_sortText", &Self::_sortText);
  schema.Field("_filterText", &Self::_filterText);
  schema.Field("_detailDialog", &Self::_detailDialog);
  schema.Field("_finishDialog", &Self::_finishDialog);
  schema.Field("_cardSettingView", &Self::_cardSettingView);
  schema.Handler("OnSortButton", &Self::OnSortButton);
  schema.Handler("OnFilterButton", &Self::OnFilterButton);
}

void CardPagingListViewController::Init(std::vector<UserCard> cards) {
  SortIndex = 0;
  // The starting value that goes with no chosen character.
  FilterValue = "0";
  List().SetItems(std::move(cards));
  // Order and filter are both set before Show, so the first page already follows them.
  List().SetOrder(CardSorts()[SortIndex]);
  List().SetFilter(MakeCardFilter(FilterValue));
  ShowLabels();
  Show();
}

void CardPagingListViewController::ShowLabels() {
  _sortText->SetText(Localize(CardSorts()[SortIndex].labelKey));
  const auto name = _communicator->CharaNames.find(FilterValue);
  // A value that is not among the character codes is labelled as no filter at all.
  _filterText->SetText(name == _communicator->CharaNames.end() ? Localize("FILTER_ALL")
                                                               : name->second);
}

void CardPagingListViewController::OnSortButton() {
  const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
  std::vector<std::string> keys;
  // In the order of CardSorts, to which Sort applies the picked index.
  for (const auto& sort : CardSorts()) keys.push_back(sort.labelKey);
  picker->SetData(LocalizeAll(keys));
  picker->OnSelectedToggleExclusion(SortIndex);
  picker->OnClickSelect.AddListener(this, &CardPagingListViewController::Sort);
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show();
}

void CardPagingListViewController::Sort(int index, const std::string&) {
  if (index < 0 || index >= std::ssize(CardSorts())) return;
  SortIndex = index;
  List().SetOrder(CardSorts()[index]);
  ShowLabels();
  Show();
}

void CardPagingListViewController::OnFilterButton() {
  const auto picker = CreateDialog<CharaPickerController>("Prefabs/CharaPicker");
  picker->OnClickSelect.AddListener(this, &CardPagingListViewController::FilterCallback);
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  // Only characters found among the list's cards are offered, with the current one passed along as
  // the selection.
  picker->Show(this, ListCardCharas(List().GetItems()), FilterValue, false);
}

void CardPagingListViewController::FilterCallback(const std::string& selectedCharaCd) {
  FilterValue = selectedCharaCd;
  List().SetFilter(MakeCardFilter(FilterValue));
  ShowLabels();
  Show();
}

void CardPagingListViewController::OnCardTapped(const UserCard& card) {
  // ShowDetail takes its own copy, since the cell's card can change while the dialogs are open.
  StartRoutine(ShowDetail(card));
}

Routine CardPagingListViewController::ShowDetail(UserCard card) {
  const auto dialog = CreateDialog<ItemBoxInfoDialog>(_detailDialog);
  dialog->Init(card.Name, DescribeCard(card));
  LoadPicture(dialog->GetPicture(), _communicator->PackageCard, "long/" + card.CardCd + ".png");
  const int button = co_await AwaitButton(dialog);
  // The detail is removed before the next step, so neither the deck scene nor the placing view
  // opens beneath it. A button other than the two below just closes it.
  if (dialog) dialog->Object().Destroy();
  if (button == kDeckButton) co_return DeckOrganizeEntry::ChangeScene(false);
  if (button == kPlaceButton) co_await PlaceCard(card);
}

Routine CardPagingListViewController::PlaceCard(UserCard card) {
  const auto view = CreateDialog<CardSettingView>(_cardSettingView);
  // No layer or camera is given, so CardSettingView supplies its own for an animated card.
  const CardSettingView::CardInfo info{._cardCode = card.CardCd, ._isAnimation = card.AnimationFlg};
  co_await view->Init(info, _communicator->Status.CardCdList);
  // Init waits for pictures, and the view may be gone when it returns.
  if (!view) co_return;
  const int button = co_await AwaitButton(view);
  // Read before the view is destroyed, as the chosen slot lives in it. If the view has already
  // gone, the position is empty and nothing is saved.
  const std::string position = view ? view->GetPositionString() : std::string();
  if (view) view->Object().Destroy();
  if (button != CardSettingView::DecideButton || position.empty()) co_return;

  // Input is off while the placement is saved, so a second one cannot be started meanwhile.
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(
      this, {{"card/save", {{"card_cd", card.CardCd}, {"position", position}}}});
  if (!reply) co_return;  // The common notice; no finish dialog.
  UIManager::Instance().InputOK();
  const auto finish = CreateDialog<ItemBoxInfoDialog>(_finishDialog);
  finish->Init(Localize("CARD_CHANGE_FINISH_TITLE"), DescribeCard(card));
  LoadPicture(finish->GetPicture(), _communicator->PackageCard, GetThumbnailPath(card.CardCd));
  co_await AwaitButton(finish);
  if (finish) finish->Object().Destroy();
  // Brings the new slots into the shared status. Without it, the next placing view would still
  // show the old cards and block the wrong slot.
  co_await ReloadData();
}

Routine CardPagingListViewController::ReloadData() {
  UIManager::Instance().InputNG();
  // "user/eventstatus" is not requested, which is why the event values are carried over below.
  const auto reply = co_await RequestUser(this, {"user/status", "card/list"});
  if (!reply) co_return;
  ItemSceneCommunicator& shared = *_communicator;
  // Only the slots and the plain values change here: the event values stay as they were read.
  shared.Status = ItemBoxStatus::FromJson(reply->GetObject("user/status"), reply->GetTimestamp())
                      .WithEventValuesOf(shared.Status);
  // The card master from Start is used again; only the player's own rows are read anew.
  List().SetItems(ListCards(reply->GetObject("card/list"), shared.CardMst));
  Show();
  UIManager::Instance().InputOK();
}

// The dialogs.

void ItemBoxInfoDialog::Describe(Schema<ItemBoxInfoDialog>& schema) {
  schema.Inherit<Modal>();
  schema.Field("_picture", &ItemBoxInfoDialog::_picture);
  schema.Field("_details", &ItemBoxInfoDialog::_details);
}

// The picture is left to the caller, who loads it through GetPicture, because items and cards come
// from different packages.
void ItemBoxInfoDialog::Init(const std::string& title, const std::string& details) {
  SetTitle(title);
  _details->SetText(details);
}

}  // namespace meridian::itembox

/*
 * Runs the avatar shops: a player opens a category, pages through its items, tries one on the
 * figure and buys it in a dialog, or buys more closet room. ShowShopList is the centre, rebuilding
 * the thumbnails from _shopCategory, _shopPage, the order and the filter whenever one of them
 * changes. A tapped item is kept in _selectedAvatarItem, which DressFigure puts on the figure and
 * the purchase dialog reads. Purchases end in ReloadScene, which drops that choice. The partner's
 * shop adds the choice of a keeper through PreparePartner, ResetOutfit and IsOtherKeepers.
 */
#include "scenes/avatar/closet/avatar_shop_scene_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/text/text.h"
#include "scenes/avatar/buy_dialog/buy_avatar_dialog_controller.h"
#include "scenes/avatar/closet/closet_rules.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/figure/avatar_thumbnail_controller.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/closet/closet_purchase.h"
#include "scenes/shop/gem_shop_root_controller.h"
#include "scenes/shop/shop_scene.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/widgets/toggle.h"

namespace meridian::avatar {
namespace {

constexpr int kPageSize = AvatarSceneBaseController::PAGE_ITEM_NUM;
// Items of this category belong to the one keeper named in their CharaCd; IsOtherKeepers tests for
// it.
constexpr char kPrivateCategory[] = "pav_09";

}  // namespace

// The order and the filter.

MERIDIAN_COMPONENT(SortFilterModalController);

void SortFilterModalController::Describe(Schema<SortFilterModalController>& schema) {
  using Self = SortFilterModalController;
  schema.Inherit<Modal>();
  schema.Field("_filterToggle", &Self::_filterToggle);
  schema.Field("_sortToggles", &Self::_sortToggles);
  schema.Handler("OnSelect", &Self::OnSelect);
  schema.Handler("OnCancel", &Self::OnCancel);
}

void SortFilterModalController::Awake() {
  Modal::Awake();
  // The sort toggles act as one group in which a tap turns the others off. The filter toggle
  // stands alone and simply takes the state it is given.
  for (const Ref<Toggle>& toggle : _sortToggles) {
    toggle->OnClick.AddListener(this,
                                [this](int index, bool) { OnSelectedToggleExclusion(index); });
  }
  _filterToggle->OnClick.AddListener(this, [this](int, bool on) {
    _filterToggle->SetOnFlag(on);
    _filterToggle->ChangeView(on);
  });
}

void SortFilterModalController::SetSortData(const std::vector<std::string>& data) {
  _labels = data;
  for (size_t index = 0; index < _sortToggles.size(); ++index) {
    // Numbers the toggles by position, the same numbering that _selectedIndex and the labels use.
    _sortToggles[index]->Index = static_cast<int>(index);
    // Toggles beyond the labels are numbered but keep their text: with six toggles and four
    // labels, the last two are left as they are.
    if (index >= data.size()) continue;
    if (const Ref<GameObject> label = _sortToggles[index]->Object().FindDescendant("Label")) {
      if (const Ref<Text> text = label->GetComponent<Text>()) text->SetText(data[index]);
    }
  }
}

// Sets the toggles to the order and filter in force. Called at each opening, it wipes out whatever
// was tapped before an earlier cancel.
void SortFilterModalController::SetSelectedToggles(int sortIndex, bool filterFlg) {
  OnSelectedToggleExclusion(sortIndex);
  _filterToggle->SetOnFlag(filterFlg);
  _filterToggle->ChangeView(filterFlg);
}

// Turns on the toggle at this position and all others off. An index that matches none turns the
// whole group off, and is still stored.
void SortFilterModalController::OnSelectedToggleExclusion(int index) {
  _selectedIndex = index;
  for (size_t at = 0; at < _sortToggles.size(); ++at) {
    _sortToggles[at]->SetOnFlag(static_cast<int>(at) == index);
    _sortToggles[at]->ChangeView(static_cast<int>(at) == index);
  }
}

void SortFilterModalController::OnSelect() {
  // An index without a label gives an empty text, but the index itself is passed on unchanged, so
  // the listener has to judge it.
  const std::string text =
      _selectedIndex >= 0 && _selectedIndex < std::ssize(_labels) ? _labels[_selectedIndex] : "";
  Close();
  OnClickSelect.Invoke(_selectedIndex, text, _filterToggle->IsOnFlag());
}

// Leaves the toggles as tapped; the shop's own order and filter have not changed.
void SortFilterModalController::OnCancel() {
  Close();
  OnClickCancel.Invoke();
}

// The shop.

void AvatarShopSceneController::Describe(Schema<AvatarShopSceneController>& schema) {
  using Self = AvatarShopSceneController;
  schema.Inherit<AvatarSceneBaseController>();
  schema.Field("_buyAvatarDialogPrefab", &Self::_buyAvatarDialogPrefab);
  schema.Field("_roomAvatarCountDenominator", &Self::_roomAvatarCountDenominator);
  schema.Field("_roomAvatarCountNumerator", &Self::_roomAvatarCountNumerator);
  schema.Field("_sortFilterModalController", &Self::_sortFilterModalController);
  schema.Optional("_shopSortLabel", &Self::_shopSortLabel);
  schema.Field("_shopPrevButton", &Self::_shopPrevButton);
  schema.Field("_shopNextButton", &Self::_shopNextButton);
  schema.Handler("OnClickShopListPrev", &Self::OnClickShopListPrev);
  schema.Handler("OnClickShopListNext", &Self::OnClickShopListNext);
  schema.Handler("OnClickBackButton", &Self::OnClickBackButton);
  schema.Handler("OnClickSortFilterButton", &Self::OnClickSortFilterButton);
  schema.Handler("OnClickBuyButton", &Self::OnClickBuyButton);
  schema.Handler("OnClickShowBuyClosetModal", &Self::OnClickShowBuyClosetModal);
  schema.Handler("OnClickLeaveButton", &Self::OnClickLeaveButton);
  schema.Handler("OnClickGemShopButton", &Self::OnClickGemShopButton);
}

Ref<AvatarController> AvatarShopSceneController::Figure() const {
  // The string_view makes this a comparison of characters. Any type other than the partner's gets
  // the player's own figure.
  return std::string_view(ShopType()) == AvatarConfig::PartnerAvatarType ? _partnerAvatar
                                                                         : _myAvatar;
}

Routine AvatarShopSceneController::Start() {
  co_await CoverScreen();
  Init({}, std::string(ShopType()));
  _shopPrevButton->OnClick.AddListener(this, [this] { OnClickShopListPrev(); });
  _shopNextButton->OnClick.AddListener(this, [this] { OnClickShopListNext(); });
  if (_itemPanel) _itemPanel->SetActive(false);
  // Stays off until an item has been tried on.
  if (_finishButton) _finishButton->SetInteractable(false);
  if (!co_await _avatarResourceLoadService->LoadResource()) co_return;
  const auto replies = co_await _avatarApiLoadService->OnLoadAvatarApi(true);
  if (!replies) co_return;  // A notice leads back to the title.
  SetAvatarData(replies->user, replies->master);
  _statusRecord = replies->user.GetObject("user/status");
  // Has to be set before the next step, which uses it to pick the items for sale.
  _timestamp = replies->user.GetTimestamp();
  _avatarDataManager->SetShopAvatarList(
      ListShopItems(replies->master.GetRows("avatar/mst"), _timestamp));
  if (const auto row = closet::FindClosetShopRow(replies->master.GetRows("shop/item"))) {
    _closetRow = *row;
    _avatarDataManager->SetClosetInfo(ShopItem(*row));
  }
  // The keepers' words after a purchase.
  _avatarResourceLoadService->VoiceAvatar().AddCueSheet();
  ShowCounts();
  std::vector<std::string> labels;
  // Labels are gathered in the map's order, and the modal reports a toggle's position. The
  // position is what _shopSortIndex holds and SortShopItems receives.
  for (const auto& [index, key] : AvatarConfig::AvatarShopSortCategory()) {
    labels.push_back(Localize(key));
  }
  _sortFilterModalController->SetSortData(labels);
  _sortFilterModalController->OnClickSelect.AddListener(
      this, [this](int index, const std::string& value, bool filterFlg) {
        OnSelectSortCategoryAndFilter(index, value, filterFlg);
      });
  _shopSortIndex = 0;
  // The order starts at 0, so the first label is shown; the configuration must hold at least one
  // order.
  if (_shopSortLabel) _shopSortLabel->SetText(labels.front());
  UpdateCategoryButtons();
  // Comes before LoadAvatar because in the partner's shop it settles which keeper is shown and
  // resets the outfit.
  PreparePartner();
  co_await SetUpFooter();
  co_await LoadAvatar();
  Reveal();
}

void AvatarShopSceneController::ShowCounts() {
  const shop::UserStatus& status = _avatarDataManager->MutableUserStatus();
  _roomAvatarCountDenominator->SetText(std::to_string(status.roomAvatarMax));
  _roomAvatarCountNumerator->SetText(std::to_string(status.avatarCount));
}

void AvatarShopSceneController::UpdateCategoryButtons() {
  if (!_categoryList) return;
  const std::vector<std::string> onSale = _avatarDataManager->GetShopCategoryCdList(ShopType());
  // The buttons are matched by object name, which must equal a category code. A button whose name
  // is not among the codes on sale is turned off.
  for (const Ref<Button>& button : _categoryList->GetComponentsInChildren<Button>(true)) {
    const std::string& name = button->Object().GetName();
    button->SetInteractable(std::ranges::find(onSale, name) != onSale.end());
  }
}

void AvatarShopSceneController::OnSelectCategory(const std::string& itemCategoryCd) {
  // A new category starts at its first page, and is remembered for the pager and the sort modal,
  // which pass no category of their own.
  _shopPage = 0;
  _shopCategory = itemCategoryCd;
  StartRoutine(ShowShopList(_shopCategory));
}

void AvatarShopSceneController::OnClickShopListPrev() {
  // May step below 0 here; ShowShopList brings the page back into range.
  --_shopPage;
  StartRoutine(ShowShopList(_shopCategory));
}

void AvatarShopSceneController::OnClickShopListNext() {
  ++_shopPage;
  StartRoutine(ShowShopList(_shopCategory));
}

// Takes the code by value, so the running routine keeps its own copy even if _shopCategory changes
// while it waits.
Routine AvatarShopSceneController::ShowShopList(std::string itemCategoryCd) {
  // Choosing an order before any category was opened ends here, with the order stored for the
  // first list.
  if (itemCategoryCd.empty()) co_return;
  UIManager::Instance().InputNG();
  DestroyAllChildren(_avatarListParent);
  // The references go together with the objects they point to, so that loops over ItemList do not
  // meet cells of the old page.
  MutableItemList().clear();
  if (_itemScroll) _itemScroll->StopMovement();
  CopyCategoryHeader(itemCategoryCd);

  const std::vector<AvatarItem> items =
      SortShopItems(_avatarDataManager->GetShopAvatarListByItemCategoryCd(itemCategoryCd),
                    _shopSortIndex, _filterFlg);
  // Pages count from 0. With a page size of 20, 40 items give (40 - 1) / 20 = 1 and 41 give 2. An
  // empty list comes out as 0, so it still has one page.
  const int lastPage = std::max(0, (static_cast<int>(items.size()) - 1) / kPageSize);
  // Catches steps past either end, and a page that no longer exists once the filter has shortened
  // the list.
  _shopPage = std::clamp(_shopPage, 0, lastPage);
  if (_textPageCurr) _textPageCurr->SetText(std::to_string(_shopPage + 1));
  if (_textPageMax) _textPageMax->SetText(std::to_string(lastPage + 1));
  _shopPrevButton->SetInteractable(_shopPage > 0);
  _shopNextButton->SetInteractable(_shopPage < lastPage);
  // On the very first list there is no earlier category, and taking the present one keeps that
  // from counting as a change.
  if (_prevShopCategory.empty()) _prevShopCategory = itemCategoryCd;
  // The scroll position is reset only for another page or category. The redraw after a tap on a
  // thumbnail leaves it where the player had it.
  if ((_shopPage != _prevShopPage || itemCategoryCd != _prevShopCategory) && _itemScroll) {
    _itemScroll->SetVerticalNormalizedPosition(1);
  }
  _prevShopPage = _shopPage;
  _prevShopCategory = itemCategoryCd;

  // Only an active cell can load its picture.
  SwitchDispCategoryPanel(false);
  co_await CreateShopThumbnailList(items, _shopPage);
  for (const Ref<AvatarThumbnailController>& thumbnail : ItemList()) {
    const Ref<Button> button = thumbnail ? thumbnail->GetButton() : Ref<Button>();
    if (!button) continue;
    // The handler holds its own reference and checks it when tapped, as the cell may have been
    // destroyed by then.
    Ref<AvatarThumbnailController> cell = thumbnail;
    button->OnClick.AddListener(this, [this, cell] {
      if (cell) StartRoutine(OnClickThumbnail(cell));
    });
  }
  UIManager::Instance().InputOK();
}

Routine AvatarShopSceneController::CreateShopThumbnailList(std::vector<AvatarItem> items,
                                                           int beginIdx) {
  // Despite its name, beginIdx is a page number. With a page size of 20 and 45 items, page 2
  // covers positions 40 to 44. The list is taken by value, so the items outlast the waits below.
  const size_t first = static_cast<size_t>(beginIdx) * kPageSize;
  const size_t last = std::min(items.size(), first + kPageSize);
  std::vector<RoutineHandle> loads;
  for (size_t at = first; at < last; ++at) {
    const AvatarItem& item = items[at];
    const Ref<AvatarThumbnailController> thumbnail =
        _prefabsInstantiateService->InstantiateThumbnailPrefabs(_thumbnailAvatar, _avatarListParent)
            .As<AvatarThumbnailController>();
    if (!thumbnail) continue;
    thumbnail->Object().SetName("Item" + std::to_string(at - first));
    if (IsOtherKeepers(item)) thumbnail->GrayOut(item.CharaCd);
    const bool check = _selectedAvatarItem && _selectedAvatarItem->ShopItemCd == item.ShopItemCd;
    // Each load is started here and awaited only after the loop, so the pictures of a page load
    // side by side instead of one after another.
    loads.push_back(thumbnail->StartRoutine(thumbnail->InitShopAvatarThumbnail(item, check)));
    MutableItemList().push_back(thumbnail);
  }
  for (const RoutineHandle& load : loads) co_await load;
}

Routine AvatarShopSceneController::OnClickThumbnail(Ref<AvatarThumbnailController> thumbnail) {
  const std::optional<AvatarItem> item = thumbnail->ShopAvatarItem();
  if (!item) co_return;
  // Tapping the item already worn skips the dressing, and only the list is drawn again.
  if (!_selectedAvatarItem || _selectedAvatarItem->AvatarItemCd != item->AvatarItemCd) {
    _selectedAvatarItem = item;
    co_await DressFigure();
  }
  StartRoutine(ShowShopList(_shopCategory));
  if (_finishButton) _finishButton->SetInteractable(true);
  _isChangeAvatar = true;
}

Routine AvatarShopSceneController::DressFigure() {
  // Every try-on starts from what is owned.
  _avatarDataManager->resetTempAvatarList();
  // Works on the working list, so it has to follow the reset above, which would otherwise undo it.
  ResetOutfit();
  const Ref<AvatarController> figure = Figure();
  if (!figure) co_return;
  UserAvatarItemRef preview;
  if (_selectedAvatarItem) {
    preview =
        std::make_shared<UserAvatarItem>(UserAvatarItem::Preview(*_selectedAvatarItem, false));
    // The preview takes the shop's own type, so that it counts among the items of the figure shown
    // here.
    preview->AvatarType = ShopType();
    UserAvatarList working = _avatarDataManager->GetTempAvatarList();
    // Added to the working list only; the reset at the next try-on takes it out again.
    working.push_back(preview);
    _avatarDataManager->SetTempAvatarList(std::move(working));
  }
  // Paired with restoreToOriginAvatar below. No return lies between the two, and one added there
  // would leave the figure exchanged.
  const Ref<AvatarController> temp = exchangeToTempAvatar(figure);
  if (figure == _partnerAvatar) {
    const std::string charaCd = _avatarDataManager->MutableUserStatus().avatarCharaCd;
    if (const UserAvatarItemRef body = _avatarDataManager->GetEquipPartnerAvatarBody()) {
      figure->SetAvatarId(*body);
    }
    // Dresses in layers: the default look, then what is worn, then the preview. The preview comes
    // last so that the outfit does not cover it.
    co_await figure->InitAvatarStatus(_avatarDataManager->GetDefaultPartnerAvatar(charaCd), true);
    co_await figure->SetAvatarItemAll(_avatarDataManager->GetEquipPartnerAvatar());
  } else {
    co_await figure->InitAvatarStatus(_avatarDataManager->GetDefaultMyAvatar(), true);
    co_await figure->SetAvatarItemAll(_avatarDataManager->GetEquipMyAvatar());
  }
  if (preview) co_await figure->EquipAvatar(preview);
  restoreToOriginAvatar(figure, temp);
  for (const Ref<AvatarThumbnailController>& cell : ItemList()) {
    // While the keepers are listed, cells without a shop item are passed over here.
    if (!cell || !cell->ShopAvatarItem()) continue;
    cell->SwitchCheckMark(_selectedAvatarItem && cell->ShopAvatarItem()->AvatarItemCd ==
                                                     _selectedAvatarItem->AvatarItemCd);
  }
}

void AvatarShopSceneController::OnClickBackButton() {
  DestroyAllChildren(_avatarListParent);
  MutableItemList().clear();
  SwitchDispCategoryPanel(true);
}

void AvatarShopSceneController::OnClickSortFilterButton() {
  _sortFilterModalController->Show();
  _sortFilterModalController->SetSelectedToggles(_shopSortIndex, _filterFlg);
}

void AvatarShopSceneController::OnSelectSortCategoryAndFilter(int index, const std::string& value,
                                                              bool filterFlg) {
  // A negative index means that no order was chosen, and then the filter is not taken over either.
  if (index < 0) return;
  _shopSortIndex = index;
  _filterFlg = filterFlg;
  if (_shopSortLabel) _shopSortLabel->SetText(value);
  StartRoutine(ShowShopList(_shopCategory));
}

void AvatarShopSceneController::OnClickBuyButton() {
  if (_selectedAvatarItem) StartRoutine(ShowBuyDialog());
}

Routine AvatarShopSceneController::ShowBuyDialog() {
  // A copy, because ReloadScene clears the selection and may run while this routine still waits
  // for the dialog.
  const AvatarItem item = *_selectedAvatarItem;
  const int64_t owned = _avatarDataManager->GetCountByAvatarItemCd(item.AvatarItemCd);
  const auto dialog = buy_avatar::BuyAvatarDialogController::Create(_buyAvatarDialogPrefab);
  if (!dialog) {
    LogError("The avatar shop has no purchase dialog");
    co_return;
  }
  co_await dialog->Setup(
      GetCompanionCharaCode(_avatarDataManager->MutableUserStatus()), item.AvatarItemCd,
      item.GoldPrice < 1,
      {this, [this](const buy_avatar::ShoppingResult&) { StartRoutine(ReloadScene()); }}, owned,
      _avatarChangeButton);
}

void AvatarShopSceneController::OnClickShowBuyClosetModal() { StartRoutine(BuyCloset()); }

Routine AvatarShopSceneController::BuyCloset() {
  if (!_closetRow) {
    co_await ShowMessage(Localize("AVATAR_CLOSET_BUY_TITLE"),
                         Localize("AVATAR_CLOSET_NOT_ON_SALE"));
    co_return;
  }
  const shop::PurchaseResult result = co_await closet::BuyClosetRoom(
      this, *_closetRow, shop::UserStatus::FromJson(_statusRecord, _timestamp),
      _avatarResourceLoadService->TextureItem());
  // Unlike the closet screen, which reads only the status again, the shop reloads its data and
  // figure in full.
  if (result.bought && !result.isLeaving) co_await ReloadScene();
}

Routine AvatarShopSceneController::ReloadScene() {
  UIManager::Instance().InputNG();
  const auto replies = co_await _avatarApiLoadService->OnLoadAvatarApi(false);
  if (!replies) co_return;  // The common notice keeps input off.
  // Goes back to the categories only once the reply is there, so a failed call leaves the list
  // standing.
  OnClickBackButton();
  co_await EndOfFrame();
  SetAvatarData(replies->user, replies->master);
  // Renewed with the lists, since BuyCloset builds its status from this pair. The items for sale
  // and the room's shop row stay as Start read them.
  _statusRecord = replies->user.GetObject("user/status");
  _timestamp = replies->user.GetTimestamp();
  // The keeper shown stays, dressed as his reset dresses him.
  PreparePartner();
  co_await LoadAvatar();
  // The choice is dropped after a purchase, so the button stays off until another item is tried.
  _selectedAvatarItem.reset();
  if (_finishButton) _finishButton->SetInteractable(false);
  _isChangeAvatar = false;
  ShowCounts();
  UIManager::Instance().InputOK();
}

void AvatarShopSceneController::OnClickLeaveButton() { ShopScene::ChangeScene(); }

void AvatarShopSceneController::OnClickGemShopButton() { GemShopRootController::ChangeScene(); }

MERIDIAN_COMPONENT(MyAvatarShopSceneController);

// The partner's shop.

MERIDIAN_COMPONENT(PartnerAvatarShopSceneController);

void PartnerAvatarShopSceneController::Describe(Schema<PartnerAvatarShopSceneController>& schema) {
  using Self = PartnerAvatarShopSceneController;
  schema.Inherit<AvatarShopSceneController>();
  schema.Handler("OnSelectChangePartner", &Self::OnSelectChangePartner);
}

void PartnerAvatarShopSceneController::PreparePartner() {
  shop::UserStatus& status = _avatarDataManager->MutableUserStatus();
  // The keeper chosen on this screen comes before the one in the status, because a reload brings a
  // new status that need not know of the choice. If neither names a selectable keeper, the first
  // in the list is taken.
  std::string charaCd = _shownCharaCd.empty() ? status.avatarCharaCd : _shownCharaCd;
  if (charaCd.empty() || charaCd == AvatarConfig::defaultCharaCd) {
    charaCd = AvatarConfig::SelectableCharaList().front();
  }
  // Written into the status held in memory, because the dressing and the graying of other keepers'
  // items read the code from there.
  status.avatarCharaCd = charaCd;
  _shownCharaCd = charaCd;
  ApplyEquipReset(charaCd);
}

// Repeats the reset for each try-on, since DressFigure has just put the working list back to what
// is owned.
void PartnerAvatarShopSceneController::ResetOutfit() { ApplyEquipReset(_shownCharaCd); }

void PartnerAvatarShopSceneController::ApplyEquipReset(const std::string& charaCd) {
  ApplyPartnerEquipReset(_avatarDataManager->GetTempAvatarList(), charaCd);
}

bool PartnerAvatarShopSceneController::IsOtherKeepers(const AvatarItem& item) const {
  // An item of the private category for keeper A is grayed while B is shown, and plain while A is.
  // Items of other categories are never grayed.
  return item.ItemCategoryCd == kPrivateCategory &&
         item.CharaCd != _avatarDataManager->MutableUserStatus().avatarCharaCd;
}

void PartnerAvatarShopSceneController::OnSelectCategory(const std::string& itemCategoryCd) {
  ShowPagerAndSort(true);
  AvatarShopSceneController::OnSelectCategory(itemCategoryCd);
}

void PartnerAvatarShopSceneController::OnSelectChangePartner() {
  ListKeepers({this, [this](Ref<AvatarThumbnailController> cell) {
                 StartRoutine(OnClickPartnerThumbnail(cell));
               }});
}

Routine PartnerAvatarShopSceneController::OnClickPartnerThumbnail(
    Ref<AvatarThumbnailController> thumbnail) {
  shop::UserStatus& status = _avatarDataManager->MutableUserStatus();
  const std::string charaCd = thumbnail->CharaCd();
  // A cell without a code, or the keeper already shown, changes nothing and keeps the item being
  // tried.
  if (charaCd.empty() || charaCd == status.avatarCharaCd) co_return;
  UIManager::Instance().InputNG();
  // Both copies must change before DressFigure: it takes the default outfit by the status, while
  // ResetOutfit goes by _shownCharaCd.
  status.avatarCharaCd = charaCd;
  _shownCharaCd = charaCd;
  // Cleared first, so that the new keeper is dressed without the item tried on the last one.
  _selectedAvatarItem.reset();
  co_await DressFigure();
  for (const Ref<AvatarThumbnailController>& cell : ItemList()) {
    if (cell) cell->SwitchCheckMark(cell->CharaCd() == charaCd);
  }
  if (_finishButton) _finishButton->SetInteractable(false);
  _isChangeAvatar = false;
  UIManager::Instance().InputOK();
}

}  // namespace meridian::avatar

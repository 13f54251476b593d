/*
 * Fills the closet screen with the player's items, one tab for each of three avatar types, and
 * lets the sale screen reuse it with marks in place of details. Start loads the resources, then
 * LoadAndSetData rebuilds the status and two item lists, and SetAvatarItemData hands each tab its
 * sorted part. Cells find the screen by walking up their parents and pass taps to its virtual
 * OnClickCell. The order is shared by the tabs and kept in _sortIndex, while each tab keeps its
 * own filter. Reloads and sales turn input off before they wait for the server, and on again only
 * after a reply.
 */
#include "scenes/avatar/closet/avatar_closet_scene_controller.h"

#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "core/widgets/value_change_viewer_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "foundation/text/game_formats.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/avatar/closet/closet_rules.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/models/avatar_thumbnail_sort.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/closet/closet_purchase.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pickers/picker_controller.h"
#include "ui/pictures.h"
#include "ui/widgets/badge.h"

namespace meridian::avatar {
namespace {

constexpr int kPageSize = AvatarConfig::ListMaxCountPerPage;

// The types that each load deals out to tabs. A type added here also needs a number in
// AvatarTypeTabNumber and a page controller at that position, or SetAvatarItemData passes over it.
const std::vector<std::string>& ListTypes() {
  static const std::vector<std::string> kTypes{
      AvatarConfig::MyAvatarType, AvatarConfig::PartnerAvatarType, AvatarConfig::RoomAvatarType};
  return kTypes;
}

std::string ThumbnailPath(const std::string& avatarItemCd) {
  return "thumbnail/" + avatarItemCd + ".png";
}

// Looks the code up among the configured categories and localizes its key. A code that the
// configuration lacks comes back as it is, so the filter still shows a row for it.
std::string CategoryName(const std::string& code) {
  for (int index = 0; index < AvatarCategoryConfig::kCount; ++index) {
    const auto category = static_cast<AvatarCategoryConfig::ItemCategory>(index);
    if (AvatarCategoryConfig::getCd(category) == code) {
      return Localize(AvatarCategoryConfig::getCsvKey(category));
    }
  }
  return code;
}

}  // namespace

// The cells.

MERIDIAN_COMPONENT(ClosetGridViewInPagingViewCell);

void ClosetGridViewInPagingViewCell::Describe(Schema<ClosetGridViewInPagingViewCell>& schema) {
  using Self = ClosetGridViewInPagingViewCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_icomImage", &Self::_icomImage);
  schema.Field("_wearingImage", &Self::_wearingImage);
  schema.Handler("OnClickCell", &Self::OnClickCell);
}

// Starts at the cell's own object and climbs until a parent carries the screen, so a cell needs no
// reference set by whoever creates it. Outside a closet screen the result is null, and both
// callers check for that.
AvatarClosetSceneController* ClosetGridViewInPagingViewCell::Root() const {
  for (GameObject* at = &Object(); at; at = at->GetParent().Get()) {
    if (const auto root = at->GetComponent<AvatarClosetSceneController>()) return root.Get();
  }
  return nullptr;
}

void ClosetGridViewInPagingViewCell::UpdateContent(const UserAvatarItemRef& item) {
  _userAvatarItem = item;
  Object().SetName(item->AvatarItemCd);
  if (AvatarClosetSceneController* root = Root(); root && !item->AvatarItemCd.empty()) {
    LoadPicture(_icomImage, root->Thumbnails(), ThumbnailPath(item->AvatarItemCd));
  }
  _wearingImage->SetActive(item->EquipFlg);
  // Puts the badge and the button into their plain state whatever the cell showed before. The
  // sale's cell relies on this and sets its own state afterwards.
  if (Badge) Badge->SetVisibility(false);
  if (const Ref<Button> button = GetButton()) button->SetInteractable(true);
}

void ClosetGridViewInPagingViewCell::OnClickCell() {
  const Ref<Button> button = GetButton();
  // A tap that comes before any item was set, or while the button is off, is dropped. In the sale
  // this keeps taps on worn items from reaching the screen.
  if (!_userAvatarItem || (button && !button->IsInteractable())) return;
  if (AvatarClosetSceneController* root = Root()) root->OnClickCell(_userAvatarItem);
}

MERIDIAN_COMPONENT(SellGridViewInPagingViewCell);

void SellGridViewInPagingViewCell::Describe(Schema<SellGridViewInPagingViewCell>& schema) {
  schema.Inherit<ClosetGridViewInPagingViewCell>();
}

void SellGridViewInPagingViewCell::UpdateContent(const UserAvatarItemRef& item) {
  // Has to come first: the base hides the badge and turns the button on, which would undo the two
  // settings below.
  ClosetGridViewInPagingViewCell::UpdateContent(item);
  if (Badge) Badge->SetVisibility(item->IsSelectSell);
  // A worn item cannot be sold.
  if (const Ref<Button> button = GetButton()) button->SetInteractable(!item->EquipFlg);
}

// The pages of a tab.

MERIDIAN_COMPONENT(ClosetPagingGridViewController);

void ClosetPagingGridViewController::Describe(Schema<ClosetPagingGridViewController>& schema) {
  using Self = ClosetPagingGridViewController;
  schema.Inherit<PagedGridViewBase>();
  schema.Optional("_filterButtonText", &Self::_filterButtonText);
  schema.Handler("ShowFilterModal", &Self::ShowFilterModal);
}

void ClosetPagingGridViewController::InitFilter(std::string avatarType) {
  _avatarType = std::move(avatarType);
  // Row 0 stands for no filter, so the row of a category is one more than its position in
  // ListClosetFilterCodes. SetFilterCategory takes that one off again, and both must use the same
  // list for the same type.
  _filterValueList = {Localize("AVATAR_CLOSET_FILTER_ALL")};
  for (const std::string& code : ListClosetFilterCodes(_avatarType)) {
    _filterValueList.push_back(CategoryName(code));
  }
  pageSize = kPageSize;
  SetFilterCategory(0);
}

// Replaces the whole, unfiltered list of the tab and draws nothing. Callers follow it with
// ReloadData to bring the change to the screen.
void ClosetPagingGridViewController::SetSource(UserAvatarList source) {
  GridDataSource = std::move(source);
  List().SetItems(GridDataSource);
}

void ClosetPagingGridViewController::ShowFilterModal() {
  const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
  picker->SetData(_filterValueList);
  // Marks the row in force, so the picker opens on the present filter.
  picker->OnSelectedToggleExclusion(_filterIndex);
  picker->OnClickSelect.AddListener(
      this, [this](int index, const std::string&) { SetFilterCategory(index); });
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show();
}

void ClosetPagingGridViewController::SetFilterCategory(int index) {
  // An index outside the rows leaves the old filter in place. With "all" and four categories, 0 to
  // 4 are accepted; 3 then takes the code at position 2.
  if (index < 0 || index >= std::ssize(_filterValueList)) return;
  _filterIndex = index;
  if (_filterButtonText) _filterButtonText->SetText(_filterValueList[index]);
  // By the category's code: its name in the master might be worded otherwise.
  const std::string code = index == 0 ? "" : ListClosetFilterCodes(_avatarType)[index - 1];
  // Row 0 has an empty code and passes an empty function instead of a test. The lambda holds its
  // own copy of the code, so it does not depend on this call's local variable.
  List().SetFilter({.label = _filterValueList[index],
                    .keep = code.empty() ? std::function<bool(const UserAvatarItemRef&)>()
                                         : [code](const UserAvatarItemRef& item) {
                                             return item->ItemCategoryCd == code;
                                           }});
  // A narrower filter can leave fewer pages than the one being viewed, so the view goes back to
  // the first.
  ReloadData();
}

void ClosetPagingGridViewController::ReloadData() {
  List().TurnTo(0);
  Show();
}

// The tabs.

MERIDIAN_COMPONENT(ClosetTabView);
MERIDIAN_COMPONENT(ClosetTabViewController);

void ClosetTabViewController::Describe(Schema<ClosetTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_pages", &ClosetTabViewController::_pages);
}

void ClosetTabViewController::OnClickTab(int index) {
  TabBarBase::OnClickTab(index);
  // Shows the page at the tab's own position, so _pages must be in the same order as the tabs.
  ShowOnly(_pages, index);
}

void ClosetTabViewController::SetBadge(int index, const std::string& text) {
  if (index < 0 || index >= GetTabCount()) return;
  // The component is used at once, so every tab view in the bar must carry a TabViewBase.
  const auto tab = tabViews[index]->GetComponent<TabViewBase>();
  tab->SetBadgeText(text);
  tab->VisibilityBadge(true);
}

// The detail.

MERIDIAN_COMPONENT(AvatarDetailModalController);

void AvatarDetailModalController::Describe(Schema<AvatarDetailModalController>& schema) {
  using Self = AvatarDetailModalController;
  schema.Inherit<Modal>();
  schema.Field("_thumbnailImage", &Self::_thumbnailImage);
  schema.Field("_name", &Self::_name);
  schema.Field("_rarity", &Self::_rarity);
  schema.Field("_charmValue", &Self::_charmValue);
  schema.Field("_getSituation", &Self::_getSituation);
}

// Fills the texts and the picture before the modal is shown. The textures come from the caller,
// since the modal holds no resource service of its own.
void AvatarDetailModalController::OnShow(const UserAvatarItem& item,
                                         const PackageDataRequest& textures) {
  _name->SetText(item.ItemName);
  _rarity->SetText(Localize("LABEL_RARITY") + std::to_string(item.Rarity));
  _charmValue->SetText(
      formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(item.CharmValue)));
  _getSituation->SetText(Localize("LABEL_GET_SITUATION") + item.GetSituation);
  if (!item.AvatarItemCd.empty()) {
    LoadPicture(_thumbnailImage, textures, ThumbnailPath(item.AvatarItemCd));
  }
  Show();
}

// The screen.

MERIDIAN_COMPONENT(AvatarClosetSceneController);

// The three members bound as optional are checked for null wherever they are used. The two count
// texts are not, so a scene built on this controller has to supply them.
void AvatarClosetSceneController::Describe(Schema<AvatarClosetSceneController>& schema) {
  using Self = AvatarClosetSceneController;
  schema.Field("_closetTabViewController", &Self::_closetTabViewController);
  schema.Field("_closetPagingControllers", &Self::_closetPagingControllers);
  schema.Field("_roomAvatarCountDenominator", &Self::_roomAvatarCountDenominator);
  schema.Field("_roomAvatarCountNumerator", &Self::_roomAvatarCountNumerator);
  schema.Optional("_detailModal", &Self::_detailModal);
  schema.Optional("_buyClosetButton", &Self::_buyClosetButton);
  schema.Field("_sortButtonTexts", &Self::_sortButtonTexts);
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Handler("OnClickSortButton", &Self::OnClickSortButton);
  schema.Handler("OnClickFilterButton", &Self::OnClickFilterButton);
  schema.Handler("OnClickShowBuyModal", &Self::OnClickShowBuyModal);
}

// Usable only after Start has found the resource service. Cells and the detail modal both draw
// their pictures from this one request.
const PackageDataRequest& AvatarClosetSceneController::Thumbnails() const {
  return _avatarResourceLoadService->TextureAvatar();
}

// The order matters: the services are needed for the loads, the resources come before the data
// whose cells draw from them, and the screen is revealed last. A failed load leaves before Reveal.
Routine AvatarClosetSceneController::Start() {
  co_await CoverScreen();
  GameObject& self = Object();
  _avatarDataManager = self.GetComponent<AvatarDataManager>();
  _avatarApiLoadService = self.GetComponent<AvatarApiLoadService>();
  _avatarResourceLoadService = self.GetComponent<AvatarResourceLoadService>();
  _sortService = self.GetComponent<AvatarThumbnailSortService>();
  if (!co_await _avatarResourceLoadService->LoadResource()) co_return;
  if (!co_await LoadAndSetData()) co_return;  // A notice leads back to the title.
  // The first load sorted the tabs while _sortIndex was still 0. The first configured key becomes
  // the order here, which may be another number, so the tabs are sorted again and the sort buttons
  // get their label.
  const auto& sorts = AvatarConfig::AvatarSortCategory_Closet();
  _sortIndex = sorts.begin()->first;
  OnSelectSortCategory(_sortIndex, Localize(sorts.begin()->second));
  // From here on LoadAndSetData keeps the master, the shop row and the filters. Set any earlier,
  // it would skip filling them at all.
  _isReload = true;
  if (_closetTabViewController) _closetTabViewController->SwitchTab(0);
  co_await SetUpHeader(TitleKey());
  // The tutorial is passed as a callback because StartTutorial also turns input on, which belongs
  // after the loading above.
  Reveal({this, [this] { StartTutorial(); }});
}

// Serves both the first load and the reload after a sale. The status and the lists are rebuilt
// each time; a failed call returns before anything stored is changed.
Task<bool> AvatarClosetSceneController::LoadAndSetData() {
  const auto replies = co_await _avatarApiLoadService->OnLoadAvatarApi(true);
  if (!replies) co_return false;
  if (!_isReload) {
    AvatarMst mst;
    for (const JsonObject& row : replies->master.GetRows("avatar/mst")) {
      AvatarItem item(row);
      // If a code comes twice in the master, its first row stays, because try_emplace does not
      // overwrite.
      mst.try_emplace(item.AvatarItemCd, std::move(item));
    }
    _avatarDataManager->SetAvatarMst(std::move(mst));
    // Without a matching row this stays empty, which turns the buy button off below and makes
    // BuyCloset show a message instead of a purchase.
    _closetRow.reset();
    if (const auto row = closet::FindClosetShopRow(replies->master.GetRows("shop/item"))) {
      _closetRow = *row;
      _avatarDataManager->SetClosetInfo(ShopItem(*row));
    }
  }
  // The raw record and its timestamp are kept beside the parsed status, since BuyCloset builds a
  // status of its own from them.
  _statusRecord = replies->user.GetObject("user/status");
  _timestamp = replies->user.GetTimestamp();
  _avatarDataManager->SetUserStatus(shop::UserStatus::FromJson(_statusRecord, _timestamp));
  // Each record becomes two separate objects, one for each list. A sale mark set on a working item
  // therefore leaves its owned twin unchanged.
  UserAvatarList owned;
  UserAvatarList working;
  const AvatarMst& mst = _avatarDataManager->GetAvatarMst();
  for (const JsonObject& record :
       replies->user.GetObject("avatar/list").GetAsArray<JsonObject>("have_avatar_list")) {
    const auto master = mst.find(record.GetAsString("avatar_item_cd"));
    // One unknown code costs only its own item: of three records with one unknown, both lists get
    // two. The numerator in ShowCounts comes from the status, so it does not drop with them.
    if (master == mst.end()) {
      LogWarning("The owned avatar item {} is not in the master, and is left out",
                 record.GetAsString("avatar_item_cd"));
      continue;
    }
    owned.push_back(std::make_shared<UserAvatarItem>(record, master->second));
    working.push_back(std::make_shared<UserAvatarItem>(record, master->second));
  }
  _avatarDataManager->SetUserAvatarList(std::move(owned));
  _avatarDataManager->SetTempAvatarList(std::move(working));
  // Needs the working list stored just above, because SetAvatarItemData reads it back from the
  // manager.
  for (const std::string& type : ListTypes()) SetAvatarItemData(type);
  ShowCounts();
  if (_buyClosetButton) _buyClosetButton->SetInteractable(_closetRow.has_value());
  co_return true;
}

// Goes from the type to its tab number, and from that to the controller at the same position. An
// unknown type gives null, and so does a number past the bound controllers, such as tab 2 when
// only two are bound.
ClosetPagingGridViewController* AvatarClosetSceneController::Pages(
    const std::string& avatarType) const {
  const auto& tabs = AvatarConfig::AvatarTypeTabNumber();
  const auto found = tabs.find(avatarType);
  if (found == tabs.end() || found->second >= std::ssize(_closetPagingControllers)) return nullptr;
  return _closetPagingControllers[found->second].Get();
}

void AvatarClosetSceneController::SetAvatarItemData(const std::string& avatarType) {
  ClosetPagingGridViewController* pages = Pages(avatarType);
  if (!pages) return;
  // Setting up the filter also puts it back to "all", so a reload skips this and the player's
  // choice survives the sale.
  if (!_isReload) pages->InitFilter(avatarType);
  const UserAvatarList source =
      ListClosetItems(_avatarDataManager->GetTempAvatarList(), avatarType);
  pages->SetSource(_sortService->SortAvatarItem(source, _sortIndex));
  pages->ReloadData();
  // Cannot throw here, since Pages has already found this type in the same map.
  const int tab = AvatarConfig::AvatarTypeTabNumber().at(avatarType);
  if (_closetTabViewController) {
    // Counts the source before the filter, so the badge gives the tab's full number whatever
    // category is chosen.
    _closetTabViewController->SetBadge(tab, std::to_string(pages->CountSource()));
  }
}

void AvatarClosetSceneController::ShowCounts() {
  const shop::UserStatus& status = _avatarDataManager->MutableUserStatus();
  _roomAvatarCountDenominator->SetText(std::to_string(status.roomAvatarMax));
  _roomAvatarCountNumerator->SetText(std::to_string(status.avatarCount));
}

void AvatarClosetSceneController::StartTutorial() {
  // Input comes on before the check, so a screen without a tutorial can still be used.
  UIManager::Instance().InputOK();
  if (!_tutorial) {
    LogError("The closet has no tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial, TutorialType());
}

Routine AvatarClosetSceneController::ReloadScene() {
  UIManager::Instance().InputNG();
  if (!co_await LoadAndSetData()) co_return;  // The common notice keeps input off.
  UIManager::Instance().InputOK();
}

void AvatarClosetSceneController::ReloadAllTabs() {
  for (const Ref<ClosetPagingGridViewController>& pages : _closetPagingControllers) {
    if (pages) pages->ReloadData();
  }
}

// Draws without turning the page: a player who marks an item on page 3 stays on page 3, where
// ReloadAllTabs would go back to page 1.
void AvatarClosetSceneController::RedrawAllTabs() {
  for (const Ref<ClosetPagingGridViewController>& pages : _closetPagingControllers) {
    if (pages) pages->Show();
  }
}

// Sorting and filtering.

void AvatarClosetSceneController::OnClickSortButton() {
  const auto picker = CreateDialog<PickerController>("Prefabs/Picker");
  std::vector<std::string> labels;
  // The picker works with rows and the configuration with keys, and the two need not match. With
  // keys 2, 5 and 8, a _sortIndex of 5 selects row 1.
  int row = 0;
  int selected = 0;
  for (const auto& [key, textKey] : AvatarConfig::AvatarSortCategory_Closet()) {
    if (key == _sortIndex) selected = row;
    labels.push_back(Localize(textKey));
    ++row;
  }
  picker->SetData(labels);
  picker->OnSelectedToggleExclusion(selected);
  picker->OnClickSelect.AddListener(this, [this](int index, const std::string& value) {
    const auto& sorts = AvatarConfig::AvatarSortCategory_Closet();
    // Turns the row back into a key. The check keeps std::next from stepping past the end of the
    // map.
    if (index < 0 || index >= std::ssize(sorts)) return;
    OnSelectSortCategory(std::next(sorts.begin(), index)->first, value);
  });
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show();
}

void AvatarClosetSceneController::OnSelectSortCategory(int index, const std::string& value) {
  // Kept so that a later reload sorts the new lists in the same order.
  _sortIndex = index;
  _sortValue = value;
  ExecSort(index);
  for (const Ref<Text>& text : _sortButtonTexts) {
    if (text) text->SetText(value);
  }
}

void AvatarClosetSceneController::ExecSort(int index) {
  for (const Ref<ClosetPagingGridViewController>& pages : _closetPagingControllers) {
    if (!pages) continue;
    // Sorts the full source and not the filtered view, so items hidden by the filter are in the
    // right order too when it is lifted.
    pages->SetSource(_sortService->SortAvatarItem(pages->GridDataSource, index));
    pages->ReloadData();
  }
}

void AvatarClosetSceneController::OnClickFilterButton(const std::string& avatarType) {
  if (ClosetPagingGridViewController* pages = Pages(avatarType)) pages->ShowFilterModal();
}

// Details.

void AvatarClosetSceneController::OnClickCell(const UserAvatarItemRef& item) {
  // The sale overrides this step. Without a detail modal a tap does nothing.
  if (_detailModal && item) _detailModal->OnShow(*item, Thumbnails());
}

// More room.

void AvatarClosetSceneController::OnClickShowBuyModal() { StartRoutine(BuyCloset()); }

Routine AvatarClosetSceneController::BuyCloset() {
  if (!_closetRow) {
    co_await ShowMessage(Localize("AVATAR_CLOSET_BUY_TITLE"),
                         Localize("AVATAR_CLOSET_NOT_ON_SALE"));
    co_return;
  }
  const shop::UserStatus status = shop::UserStatus::FromJson(_statusRecord, _timestamp);
  const shop::PurchaseResult result = co_await closet::BuyClosetRoom(
      this, *_closetRow, status, _avatarResourceLoadService->TextureItem());
  // Nothing is refreshed if the purchase did not happen, or if the player is already on the way to
  // another screen.
  if (!result.bought || result.isLeaving) co_return;
  // The lists stay; only the status is read again.
  UIManager::Instance().InputNG();
  const auto reply = co_await _avatarApiLoadService->OnUserStatusApi();
  if (!reply) co_return;  // The common notice keeps input off.
  // Both are replaced together, so that a second purchase starts from the status after the first.
  _statusRecord = reply->GetObject("user/status");
  _timestamp = reply->GetTimestamp();
  _avatarDataManager->SetUserStatus(shop::UserStatus::FromJson(_statusRecord, _timestamp));
  ShowCounts();
  UIManager::Instance().InputOK();
}

// The sale.

MERIDIAN_COMPONENT(AvatarSellSceneController);

void AvatarSellSceneController::Describe(Schema<AvatarSellSceneController>& schema) {
  using Self = AvatarSellSceneController;
  schema.Inherit<AvatarClosetSceneController>();
  schema.Field("_sellInfoPanel", &Self::_sellInfoPanel);
  schema.Field("_sellInfoText", &Self::_sellInfoText);
  schema.Field("_confirmSellModal", &Self::_confirmSellModal);
  schema.Field("_confirmItemCount", &Self::_confirmItemCount);
  schema.Field("_confirmCharmValue", &Self::_confirmCharmValue);
  schema.Field("_confirmGold", &Self::_confirmGold);
  schema.Field("_completeSellModal", &Self::_completeSellModal);
  schema.Field("_completeCharmValue", &Self::_completeCharmValue);
  schema.Field("_completeGold", &Self::_completeGold);
  schema.Handler("OnClickToConfirmButton", &Self::OnClickToConfirmButton);
  schema.Handler("OnClickToSellButton", &Self::OnClickToSellButton);
  schema.Handler("OnClickCancelButton", &Self::OnClickCancelButton);
  schema.Handler("OnClickCloseCompleteSellModal", &Self::OnClickCloseCompleteSellModal);
}

void AvatarSellSceneController::OnClickCell(const UserAvatarItemRef& item) {
  if (!item || item->EquipFlg) return;
  // A second tap takes the mark off again: tapping A, B and A leaves only B marked, and a count of
  // 1.
  item->IsSelectSell = !item->IsSelectSell;
  RedrawAllTabs();
  const UserAvatarList marked = _avatarDataManager->GetSelectSellAvatarList();
  _itemCountSelected = std::ssize(marked);
  // Leaves before the figures are reckoned, so the old ones stay stored. The count of 0 keeps
  // OnClickToConfirmButton from showing them.
  if (marked.empty()) {
    _sellInfoPanel->SetActive(false);
    return;
  }
  const SaleFigures figures = ReckonSale(marked, _avatarDataManager->MutableUserStatus());
  // Stored because the confirmation and the completion show the same figures later, without
  // reckoning again.
  _beforeCharmValue = figures.beforeCharm;
  _afterCharmValue = figures.afterCharm;
  _beforeGold = figures.beforeGold;
  _afterGold = figures.afterGold;
  _sellInfoText->SetText(Localize("MESSAGE_SELL_AVATAR_INFO", figures.count, _beforeCharmValue,
                                  _afterCharmValue, _beforeGold, _afterGold));
  _sellInfoPanel->SetActive(true);
}

void AvatarSellSceneController::OnClickToConfirmButton() {
  if (_itemCountSelected == 0) return;
  _confirmItemCount->SetText(Localize("MESSAGE_SELL_AVATAR_CONFIRM", _itemCountSelected));
  _confirmCharmValue->SetBeforeValueIntC(_beforeCharmValue);
  _confirmCharmValue->SetAfterValueIntC(_afterCharmValue);
  _confirmGold->SetBeforeValueIntC(_beforeGold);
  _confirmGold->SetAfterValueIntC(_afterGold);
  _confirmSellModal->Show();
}

void AvatarSellSceneController::OnClickToSellButton() { StartRoutine(Sell()); }

Routine AvatarSellSceneController::Sell() {
  // The ids are gathered from the marks at the moment of the sale, not from the stored count, and
  // with none marked no request is sent.
  std::vector<int64_t> ids;
  for (const UserAvatarItemRef& item : _avatarDataManager->GetSelectSellAvatarList()) {
    ids.push_back(item->UserItemId);
  }
  if (ids.empty()) co_return;
  UIManager::Instance().InputNG();
  const auto reply = co_await _avatarApiLoadService->OnAvatarDeleteApi(std::move(ids));
  if (!reply) co_return;  // The common notice leads on.
  UIManager::Instance().InputOK();
  // The status is read again only when this modal closes, so the figures from the last tap are
  // still the ones that describe the sale.
  _completeCharmValue->SetBeforeValueIntC(_beforeCharmValue);
  _completeCharmValue->SetAfterValueIntC(_afterCharmValue);
  _completeGold->SetBeforeValueIntC(_beforeGold);
  _completeGold->SetAfterValueIntC(_afterGold);
  _completeSellModal->Show();
}

void AvatarSellSceneController::OnClickCloseCompleteSellModal() {
  _sellInfoPanel->SetActive(false);
  _itemCountSelected = 0;
  // Brings in new lists from the server, in which the sold items are replaced along with their
  // marks.
  StartRoutine(ReloadScene());
}

void AvatarSellSceneController::OnClickCancelButton() {
  // Takes the marks off before the tabs are drawn, or the badges would still show them.
  for (const UserAvatarItemRef& item : _avatarDataManager->GetSelectSellAvatarList()) {
    item->IsSelectSell = false;
  }
  _itemCountSelected = 0;
  ReloadAllTabs();
  _sellInfoPanel->SetActive(false);
}

}  // namespace meridian::avatar

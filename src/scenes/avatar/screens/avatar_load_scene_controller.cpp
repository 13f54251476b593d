/*
 * Runs the outfit screen: a paged grid of saved looks, the dialogs that ask about them, and the
 * requests that save, delete or put them on. A click travels from a cell through the paging view
 * to the scene controller, which opens a question; its answer starts one of the Exec routines.
 * Saving and deleting end by fetching the list again and refilling the grid, so the server's list
 * decides what is shown. The controller keeps the clicked outfit in _tmpData, so later dialogs can
 * show its photograph even after the list has changed.
 */
#include "scenes/avatar/screens/avatar_load_scene_controller.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/screen.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/avatar/avatar_entries.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_capture.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::avatar {
namespace {

// A null texture switches the image off, so a reused cell or a dialog without a photograph does
// not show an empty or earlier picture.
void ShowPicture(const Ref<RawImage>& image, const std::shared_ptr<Texture>& tex) {
  if (!image) return;
  image->SetTexture(tex);
  image->SetEnabled(tex != nullptr);
}

// The label is the Text found among the button object's children; a button without one keeps its
// look and is no error.
void SetLabel(const Ref<Button>& button, const std::string& text) {
  if (!button) return;
  if (const Ref<Text> label = button->Object().GetComponentInChildren<Text>()) label->SetText(text);
}

}  // namespace

MERIDIAN_COMPONENT(AvatarLoadPagingArrowView);
MERIDIAN_COMPONENT(AvatarLoadPagingViewCell);
MERIDIAN_COMPONENT(AvatarLoadPagingViewController);
MERIDIAN_COMPONENT(AvatarLoadConfirmModal);
MERIDIAN_COMPONENT(AvatarLoadCompleteModal);
MERIDIAN_COMPONENT(AvatarLoadSceneController);

void AvatarLoadPagingArrowView::Describe(Schema<AvatarLoadPagingArrowView>& schema) {
  using Self = AvatarLoadPagingArrowView;
  schema.Optional("_numeratorText", &Self::_numeratorText);
  schema.Optional("_denominatorText", &Self::_denominatorText);
  schema.Handler("OnClickLeft", &Self::OnClickLeft);
  schema.Handler("OnClickRight", &Self::OnClickRight);
}

// Goes back to the first page without calling onClick, so the caller must draw that page itself.
// The page count is kept at 1 or more, because the clamps in the click handlers need an upper
// bound that is not below 0.
void AvatarLoadPagingArrowView::Init(int denominator, std::function<void(int)> onClick) {
  _numerator = 0;
  _denominator = std::max(1, denominator);
  _onClick = std::move(onClick);
  UpdateText();
}

// _numerator counts from 0 and the player sees it from 1, so page index 0 of 3 reads as 1 and 3.
void AvatarLoadPagingArrowView::UpdateText() {
  if (_numeratorText) _numeratorText->SetText(std::to_string(_numerator + 1));
  if (_denominatorText) _denominatorText->SetText(std::to_string(_denominator));
}

// The index is clamped, not wrapped: on page 0 the step gives -1, which becomes 0, and the
// callback still gets 0 and redraws the same page.
void AvatarLoadPagingArrowView::OnClickLeft() {
  _numerator = std::clamp(_numerator - 1, 0, _denominator - 1);
  UpdateText();
  if (_onClick) _onClick(_numerator);
}

// With 3 pages, index 2 steps to 3 and is clamped back to 2.
void AvatarLoadPagingArrowView::OnClickRight() {
  _numerator = std::clamp(_numerator + 1, 0, _denominator - 1);
  UpdateText();
  if (_onClick) _onClick(_numerator);
}

void AvatarLoadPagingViewCell::Describe(Schema<AvatarLoadPagingViewCell>& schema) {
  schema.Optional("_captureImage", &AvatarLoadPagingViewCell::_captureImage);
  schema.Handler("OnClick", &AvatarLoadPagingViewCell::OnClick);
}

// The whole record is kept beside the picture, so that a click can hand on both the id and the
// texture of the outfit the cell shows at that moment.
void AvatarLoadPagingViewCell::UpdateContent(const AvatarLoadPagingViewData& data) {
  _data = data;
  ShowPicture(_captureImage, data._tex);
}

void AvatarLoadPagingViewCell::OnClick() {
  if (_pagingViewController) _pagingViewController->OnClickThumbnail(_data);
}

// Members declared with Optional are tested before each use in this class. The cell template and
// its parent, declared with Field, are used untested.
void AvatarLoadPagingViewController::Describe(Schema<AvatarLoadPagingViewController>& schema) {
  using Self = AvatarLoadPagingViewController;
  schema.Optional("_itemCount", &Self::_itemCount);
  schema.Optional("_itemMax", &Self::_itemMax);
  schema.Optional("_pagingArrowView", &Self::_pagingArrowView);
  schema.Optional("_saveButton", &Self::_saveButton);
  schema.Optional("_emptyNotice", &Self::_emptyNotice);
  schema.Field("_cellBase", &Self::_cellBase);
  schema.Field("_cellParent", &Self::_cellParent);
  schema.Handler("OnClickSave", &Self::OnClickSave);
}

// Runs again after each refresh of the list. The cells are built, and the controller taken, on the
// first call only; later calls just replace the data and return to the first page.
void AvatarLoadPagingViewController::Init(int outfitMax,
                                          std::vector<AvatarLoadPagingViewData> dataList,
                                          Ref<AvatarLoadSceneController> controller) {
  if (!std::exchange(_isInit, true)) {
    _controller = std::move(controller);
    for (int index = 0; index < PAGE_CELL_NUM; ++index) {
      const Ref<GameObject> cell = _cellBase.Instantiate(_cellParent);
      cell->SetName("Outfit" + std::to_string(index));
      if (const Ref<AvatarLoadPagingViewCell> view =
              cell->GetComponent<AvatarLoadPagingViewCell>()) {
        view->SetPagingView(this);
        _pageCellList.push_back(view);
      }
    }
  }
  _pageDataList = std::move(dataList);
  const int count = static_cast<int>(_pageDataList.size());
  if (_itemMax) _itemMax->SetText(std::to_string(outfitMax));
  if (_itemCount) _itemCount->SetText(std::to_string(count));
  if (_pagingArrowView) {
    // The division rounds up but leaves one page for an empty list: 0 to 6 outfits give 1 page, 7
    // give 2, and 13 give 3.
    _pagingArrowView->Init(std::max(0, count - 1) / PAGE_CELL_NUM + 1,
                           [this](int page) { OnClickArrow(page); });
  }
  // Saving needs a free slot: with 10 slots, 9 outfits leave the button usable and 10 do not. The
  // count is that of the rows received, not the reply's own saved count.
  if (_saveButton) _saveButton->SetInteractable(count < outfitMax);
  if (_emptyNotice) _emptyNotice->SetActive(count == 0);
  UpdateGridView(0);
}

// Cell k of a page shows entry pageIdx * 6 + k. With 8 outfits, page 1 fills its first two cells
// with entries 6 and 7 and hides the other four. A hidden cell keeps its old data until it is
// filled again.
void AvatarLoadPagingViewController::UpdateGridView(int pageIdx) {
  for (size_t k = 0; k < _pageCellList.size(); ++k) {
    const size_t index = static_cast<size_t>(pageIdx) * PAGE_CELL_NUM + k;
    const bool shown = index < _pageDataList.size();
    _pageCellList[k]->Object().SetActive(shown);
    if (shown) _pageCellList[k]->UpdateContent(_pageDataList[index]);
  }
}

void AvatarLoadPagingViewController::OnClickThumbnail(const AvatarLoadPagingViewData& data) {
  if (_controller) _controller->ConfirmLoadAvatar(data);
}

void AvatarLoadPagingViewController::OnClickSave() {
  if (_controller) _controller->ConfirmSaveAvatar();
}

void AvatarLoadConfirmModal::Describe(Schema<AvatarLoadConfirmModal>& schema) {
  using Self = AvatarLoadConfirmModal;
  schema.Inherit<Modal>();
  schema.Optional("_messageText", &Self::_messageText);
  schema.Optional("_button01", &Self::_button01);
  schema.Optional("_button02", &Self::_button02);
  schema.Optional("_button03", &Self::_button03);
  schema.Optional("_captureImage", &Self::_captureImage);
  schema.Handler("OnClick01", &Self::OnClick01);
  schema.Handler("OnClick02", &Self::OnClick02);
  schema.Handler("OnClick03", &Self::OnClick03);
}

void AvatarLoadConfirmModal::Fill(const std::string& title, const std::string& message,
                                  const std::shared_ptr<Texture>& tex) {
  SetTitle(title);
  if (_messageText) _messageText->SetText(message);
  ShowPicture(_captureImage, tex);
}

// The form with one answer uses button 01 and hides the other two. Each form sets the state of all
// three buttons, so neither relies on how the template was left.
void AvatarLoadConfirmModal::Show(const std::string& title, const std::string& message,
                                  const std::string& buttonText, std::shared_ptr<Texture> tex,
                                  std::function<void()> onClick) {
  Fill(title, message, tex);
  _onClick01 = std::move(onClick);
  SetLabel(_button01, buttonText);
  if (_button01) _button01->Object().SetActive(true);
  if (_button02) _button02->Object().SetActive(false);
  if (_button03) _button03->Object().SetActive(false);
  Show_NoActiveCheck();
}

// The form with two answers uses button 02 for the left action and button 03 for the right one.
void AvatarLoadConfirmModal::Show(const std::string& title, const std::string& message,
                                  const std::string& buttonLeftText,
                                  const std::string& buttonRightText, std::shared_ptr<Texture> tex,
                                  std::function<void()> onClickLeft,
                                  std::function<void()> onClickRight) {
  Fill(title, message, tex);
  _onClick02 = std::move(onClickLeft);
  _onClick03 = std::move(onClickRight);
  SetLabel(_button02, buttonLeftText);
  SetLabel(_button03, buttonRightText);
  if (_button01) _button01->Object().SetActive(false);
  if (_button02) _button02->Object().SetActive(true);
  if (_button03) _button03->Object().SetActive(true);
  Show_NoActiveCheck();
}

// `action` refers to a member of this dialog, so it is copied before the dialog is closed for
// good. It runs last because it may open another dialog, as the delete answer does.
void AvatarLoadConfirmModal::Run(std::function<void()>& action) {
  const std::function<void()> run = action;
  CloseDestroy();
  if (run) run();
}

void AvatarLoadConfirmModal::OnClick01() { Run(_onClick01); }
void AvatarLoadConfirmModal::OnClick02() { Run(_onClick02); }
void AvatarLoadConfirmModal::OnClick03() { Run(_onClick03); }

void AvatarLoadCompleteModal::Describe(Schema<AvatarLoadCompleteModal>& schema) {
  using Self = AvatarLoadCompleteModal;
  schema.Inherit<Modal>();
  schema.Optional("_messageText", &Self::_messageText);
  schema.Optional("_captureImage", &Self::_captureImage);
  schema.Handler("OnClickClose", &Self::OnClickClose);
}

// An empty onClose is allowed; the dialog then just closes and the player stays on this screen.
void AvatarLoadCompleteModal::Show(const std::string& title, const std::string& message,
                                   std::shared_ptr<Texture> tex, std::function<void()> onClose) {
  SetTitle(title);
  if (_messageText) _messageText->SetText(message);
  ShowPicture(_captureImage, tex);
  _onClose = std::move(onClose);
  Show_NoActiveCheck();
}

// The action is moved out before the dialog goes, then run after it. Emptying the member also
// means that a second click finds nothing to run.
void AvatarLoadCompleteModal::OnClickClose() {
  const std::function<void()> onClose = std::exchange(_onClose, {});
  CloseDestroy();
  if (onClose) onClose();
}

void AvatarLoadSceneController::Describe(Schema<AvatarLoadSceneController>& schema) {
  using Self = AvatarLoadSceneController;
  schema.Field("_confirmModal", &Self::_confirmModal);
  schema.Field("_completeModal", &Self::_completeModal);
  schema.Field("_pagingViewController", &Self::_pagingViewController);
}

// The list comes before the temporary photograph, because a successful refresh first waits for
// pending photograph writes. The service is looked up on this same object and ExecLoadAvatar uses
// it untested, so the two components belong together.
Routine AvatarLoadSceneController::Start() {
  UIManager::Instance().InputNG();
  _avatarApiLoadService = Object().GetComponent<AvatarApiLoadService>();
  co_await UpdateOutfitGridView();
  _tmpThumbnail = AvatarRoomThumbnailCapture::LoadTextureTemp();
  co_await SetUpHeader("AVATAR_SAVE_HEADER_TITLE");
  Reveal();
}

// The old list is dropped before the request, so while it runs, or after it fails, Outfits() is
// empty and ExecLoadAvatar finds no outfit. Only a reply refills the grid.
Routine AvatarLoadSceneController::UpdateOutfitGridView() {
  _outfitList.reset();
  const auto reply = co_await RequestUser(this, {"outfit/list"});
  if (!reply) co_return;  // The common notice leads on.
  _outfitList = OutfitList(reply->GetObject("outfit/list"));
  // Needs the new list in place, since the photographs to keep are worked out from it.
  DeleteOrphanThumbnails();
  _viewDataList.clear();
  for (const OutfitList::Outfit& outfit : _outfitList->outfitList) {
    _viewDataList.push_back(
        {outfit.userAvatarOutfitID,
         AvatarRoomThumbnailCapture::LoadTexture(std::to_string(outfit.userAvatarOutfitID))});
  }
  _pagingViewController->Init(_outfitList->outfitMax, _viewDataList, this);
}

// _outfitList must be set, as it is read untested. For outfits 3 and 8 the paths kept are the
// temporary one and those of 3 and 8, so a photograph of outfit 5 is removed.
void AvatarLoadSceneController::DeleteOrphanThumbnails() const {
  namespace fs = std::filesystem;
  AvatarRoomThumbnailCapture::AwaitWrites();
  std::vector<fs::path> kept{AvatarRoomThumbnailCapture::GetTempSavePath()};
  for (const OutfitList::Outfit& outfit : _outfitList->outfitList) {
    kept.push_back(
        AvatarRoomThumbnailCapture::GetSavePath(std::to_string(outfit.userAvatarOutfitID)));
  }
  // With the error code, a directory that cannot be opened gives an empty loop instead of an
  // exception, and a file that cannot be removed is passed over. Paths are compared as written, so
  // the save paths must be built on the same directory path that is listed here.
  std::error_code error;
  for (const fs::directory_entry& file :
       fs::directory_iterator(AvatarRoomThumbnailCapture::GetSaveDirectory(), error)) {
    if (std::ranges::find(kept, file.path()) != kept.end()) continue;
    fs::remove(file.path(), error);
  }
}

// Each question gets a dialog of its own from the template, as Run destroys it on an answer.
// Callers test the result before using it.
Ref<AvatarLoadConfirmModal> AvatarLoadSceneController::NewConfirm() {
  return CreateDialog<AvatarLoadConfirmModal>(_confirmModal);
}

Ref<AvatarLoadCompleteModal> AvatarLoadSceneController::NewComplete() {
  return CreateDialog<AvatarLoadCompleteModal>(_completeModal);
}

// Remembers the clicked outfit for the dialogs that follow. The left answer puts the outfit on;
// the right one does not delete yet but leads to a second question. The id is captured by value,
// so the answer does not depend on the cell's data.
void AvatarLoadSceneController::ConfirmLoadAvatar(const AvatarLoadPagingViewData& data) {
  _tmpData = data;
  const int id = data._userAvatarOutfitID;
  if (const Ref<AvatarLoadConfirmModal> modal = NewConfirm()) {
    modal->Show(
        Localize("AVATAR_LOAD_CONFIRM_TITLE"), Localize("AVATAR_LOAD_CONFIRM_MESSAGE"),
        Localize("AVATAR_LOAD_CONFIRM_BUTTON"), Localize("AVATAR_DELETE_CONFIRM_BUTTON"), data._tex,
        [this, id] { StartRoutine(ExecLoadAvatar(id)); }, [this, id] { ConfirmDeleteAvatar(id); });
  }
}

// Shows the temporary photograph loaded in Start, not that of any listed outfit.
void AvatarLoadSceneController::ConfirmSaveAvatar() {
  if (const Ref<AvatarLoadConfirmModal> modal = NewConfirm()) {
    modal->Show(Localize("AVATAR_SAVE_CONFIRM_TITLE"), Localize("AVATAR_SAVE_CONFIRM_MESSAGE"),
                Localize("AVATAR_SAVE_CONFIRM_BUTTON"), _tmpThumbnail,
                [this] { StartRoutine(ExecSaveAvatar()); });
  }
}

// The photograph comes from _tmpData, so this is meant to follow ConfirmLoadAvatar for the same
// outfit.
void AvatarLoadSceneController::ConfirmDeleteAvatar(int userAvatarOutfitID) {
  if (const Ref<AvatarLoadConfirmModal> modal = NewConfirm()) {
    modal->Show(Localize("AVATAR_DELETE_CONFIRM_TITLE"), Localize("AVATAR_DELETE_CONFIRM_MESSAGE"),
                Localize("AVATAR_DELETE_CONFIRM_BUTTON"), _tmpData._tex,
                [this, userAvatarOutfitID] { StartRoutine(ExecDeleteAvatar(userAvatarOutfitID)); });
  }
}

// The request carries no outfit data; the reply names the id of the new outfit.
Routine AvatarLoadSceneController::ExecSaveAvatar() {
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(this, {"outfit/save"});
  if (!reply) co_return;
  const int64_t id = reply->GetObject("outfit/save").GetAsLong("user_avatar_outfit_id");
  // The temporary photograph must be filed under the new id before the refresh, which loads each
  // outfit's picture by its id. The other way round, the new cell would find no picture.
  AvatarRoomThumbnailCapture::TempToUserAvatarThumbnail(id);
  co_await UpdateOutfitGridView();
  UIManager::Instance().InputOK();
  if (const Ref<AvatarLoadCompleteModal> modal = NewComplete()) {
    modal->Show(Localize("AVATAR_SAVE_COMPLETE_TITLE"), Localize("AVATAR_SAVE_COMPLETE_MESSAGE"),
                _tmpThumbnail, {});
  }
}

// The photograph's file is not removed here: the refresh does it, once the outfit is missing from
// the new list. The closing dialog can still show the picture, because _tmpData holds the texture
// itself.
Routine AvatarLoadSceneController::ExecDeleteAvatar(int userAvatarOutfitID) {
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(
      this, {{"outfit/delete", {{"user_avatar_outfit_id", userAvatarOutfitID}}}});
  if (!reply) co_return;
  co_await UpdateOutfitGridView();
  UIManager::Instance().InputOK();
  if (const Ref<AvatarLoadCompleteModal> modal = NewComplete()) {
    modal->Show(Localize("AVATAR_DELETE_COMPLETE_TITLE"),
                Localize("AVATAR_DELETE_COMPLETE_MESSAGE"), _tmpData._tex, {});
  }
}

Routine AvatarLoadSceneController::ExecLoadAvatar(int userAvatarOutfitID) {
  UIManager::Instance().InputNG();
  const OutfitList::Outfit* outfit = _outfitList ? _outfitList->Find(userAvatarOutfitID) : nullptr;
  if (!outfit) {
    // Nothing was put on, and the player is told so rather than that it worked.
    LogWarning("The outfit {} is not in the list and is not put on", userAvatarOutfitID);
    UIManager::Instance().InputOK();
    if (const Ref<AvatarLoadCompleteModal> modal = NewComplete()) {
      modal->Show(Localize("AVATAR_LOAD_FAILED_TITLE"), Localize("AVATAR_LOAD_FAILED_MESSAGE"),
                  _tmpData._tex, {});
    }
    co_return;
  }
  // The records are copied, so the list keeps its own and the same outfit can be put on again.
  JsonArray records;
  for (const JsonObject& record : outfit->equipAvatarDictList) records.push_back(record);
  const auto reply =
      co_await _avatarApiLoadService->OnSaveApi(outfit->selectedChara, std::nullopt, std::nullopt,
                                                std::move(records), AvatarConfig::RoomAvatarType);
  if (!reply) co_return;
  // Putting an outfit on does not change the list, so there is no refresh. Closing this dialog
  // leaves for the avatar top screen, unlike the dialogs after saving or deleting.
  UIManager::Instance().InputOK();
  if (const Ref<AvatarLoadCompleteModal> modal = NewComplete()) {
    modal->Show(Localize("AVATAR_LOAD_COMPLETE_TITLE"), Localize("AVATAR_LOAD_COMPLETE_MESSAGE"),
                _tmpData._tex, [] { AvatarTopEntry::ChangeScene(); });
  }
}

}  // namespace meridian::avatar

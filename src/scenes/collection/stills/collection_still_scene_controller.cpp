/*
 * Runs the still gallery, from loading its data to showing one still. Start() joins the master
 * rows with the player's rows into shared Still objects, fills the grid and reveals the scene. A
 * tap on a still then opens the full-size viewer when it is held, or a dialog on how to get it
 * when it is not. The keeper chosen in the picker drives the grid, its thumbnails and the filter
 * picture together.
 */
#include "scenes/collection/stills/collection_still_scene_controller.h"

#include "core/screen.h"
#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/header_controller.h"
#include "foundation/text/strings.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "scenes/collection/gallery/chara_filter.h"

namespace meridian::collection {

MERIDIAN_COMPONENT(StillGridViewInPagingViewCell);
MERIDIAN_COMPONENT(StillPagingGridViewController);
MERIDIAN_COMPONENT(ModalDetailsStillController);
MERIDIAN_COMPONENT(ModalUnacquiredController);
MERIDIAN_COMPONENT(CollectionStillSceneController);

void CollectionStillSceneController::Describe(Schema<CollectionStillSceneController>& schema) {
  using Self = CollectionStillSceneController;
  schema.Field("_stillView", &Self::_stillView);
  schema.Field("_modalDetails", &Self::_modalDetails);
  schema.Field("_imageFilter", &Self::_imageFilter);
  schema.Field("_modalUnacquired", &Self::_modalUnacquired);
  schema.Handler("OnSelectCharaButton", &Self::OnSelectCharaButton);
}

Routine CollectionStillSceneController::Start() {
  co_await CoverScreen();
  if (!co_await LoadPackage({_packageChara, _packageStill, _notPackageStill})) co_return;
  const auto replies =
      co_await RequestUserAndMaster(this, {"user/statusmin", "still/list"}, {"still/mst"});
  if (!replies) co_return;  // A notice leads back to the title.
  // Taken once at loading: it decides which stills are on offer and, later, whether the dialog
  // shows a deadline as passed.
  _serverTime = replies->user.GetTimestamp();
  const JsonObject statusmin = replies->user.GetObject("user/statusmin");
  _selectCharaCode = GetSelectCharaCode(statusmin.GetAsString("chara_cd"));
  _userNickName = statusmin.GetAsString("nickname");

  const auto held = replies->user.GetObject("still/list").GetAsArray<JsonObject>("still_list");
  std::vector<std::string> charas;
  for (const JsonObject& row : KeepRowsInPeriod(replies->master.GetRows("still/mst"), "still_cd",
                                                "started_at", "ended_at", _serverTime)) {
    _stills.push_back(std::make_shared<Still>(row, held));
    const std::string& chara = _stills.back()->CharaCode;
    // Shared stills come under two codes; listing 1000 as 1001 gives them one code in the picker.
    // Stills of 1000 and 1001 both add 1001, while each Still keeps its own code.
    charas.push_back(chara == CommonChara1000 ? CommonChara1001 : chara);
  }
  _charaCodes = ListPickerCharas(std::move(charas));
  _stillView->onOpen = {this, [this](std::shared_ptr<Still> still) { OnStillImageButton(still); }};
  _stillView->SetData(_stills, _selectCharaCode);
  _stillView->Refresh();
  // Started without waiting, so the scene can be revealed while thumbnails still load. The routine
  // gets a pointer to the package, which is a member and so outlives this coroutine.
  StartRoutine(_stillView->LoadThumbnails(&_packageStill, _selectCharaCode));
  co_await LoadSpriteCharaFilter(_packageChara, _imageFilter, _selectCharaCode);
  co_await SetUpHeader("TITLE_COLLECTION_STILL");
  Reveal();
}

void CollectionStillSceneController::OnSelectCharaButton() {
  // With fewer than two codes there is nothing to choose between, so the picker opens on
  // SelectAll; with three it opens on the current keeper.
  const std::string first = _charaCodes.size() < 2 ? SelectAll : _selectCharaCode;
  OpenCharaPicker(this, _charaCodes, first, true,
                  {this, &CollectionStillSceneController::SelectCharaPicker});
}

void CollectionStillSceneController::SelectCharaPicker(const std::string& code) {
  _selectCharaCode = code;
  StartRoutine(LoadSpriteCharaFilter(_packageChara, _imageFilter, _selectCharaCode));
  _stillView->OnSelectChara(code);
  StartRoutine(_stillView->LoadThumbnails(&_packageStill, code));
}

void CollectionStillSceneController::OnStillImageButton(std::shared_ptr<Still> still) {
  // The flag is read before the pointer is moved, and a single branch runs, so the still is moved
  // once.
  StartRoutine(still->ShowStillFlag ? ShowStill(std::move(still))
                                    : ShowUnacquired(std::move(still)));
}

// The pointer is taken by value so that the coroutine keeps the still alive while the picture
// loads. Input is blocked meanwhile, so a second tap cannot open another still over this one.
Routine CollectionStillSceneController::ShowStill(std::shared_ptr<Still> still) {
  UIManager::Instance().InputNG();
  still->TextureStill = co_await _notPackageStill.LoadSprite("/" + still->StillImage1);
  UIManager::Instance().InputOK();
  _modalDetails->ShowModalDetailsStill(*still, _userNickName);
}

Routine CollectionStillSceneController::ShowUnacquired(std::shared_ptr<Still> still) {
  const auto dialog = CreateDialog<ModalUnacquiredController>(_modalUnacquired);
  dialog->SetTitle(Localize("TITLE_DETAILS_STILL"));
  dialog->SetDetails(*still, _serverTime);
  co_await AwaitButton(dialog);
  // The dialog may already be gone when the wait ends, for instance with its scene, hence the
  // check.
  if (dialog) dialog->Object().Destroy();
}

// The viewer.

void ModalDetailsStillController::Describe(Schema<ModalDetailsStillController>& schema) {
  using Self = ModalDetailsStillController;
  schema.Field("_detailsStill", &Self::_detailsStill);
  schema.Field("_imageStill", &Self::_imageStill);
  schema.Field("_textDetails", &Self::_textDetails);
  schema.Field("_textStillName", &Self::_textStillName);
  schema.Handler("OnShowDetailsButton", &Self::OnShowDetailsButton);
  schema.Handler("OnCloseButton", &Self::OnCloseButton);
}

Routine ModalDetailsStillController::Start() {
  _detailsStill->SetActive(showDetails);
  co_return;
}

void ModalDetailsStillController::ShowModalDetailsStill(const Still& still,
                                                        const std::string& name) {
  ShowBars(false);
  SetPicture(_imageStill, still.TextureStill);
  // Both spellings of the placeholder are filled in: with the name Aki, "%NAME% and %name%"
  // becomes "Aki and Aki".
  _textDetails->SetText(ReplaceAll(ReplaceAll(still.Description, "%NAME%", name), "%name%", name));
  _textStillName->SetText(still.StillName);
  _detailsStill->SetActive(showDetails);
  // Switched on last, so the viewer does not appear with the previous still's picture or text.
  Object().SetActive(true);
}

void ModalDetailsStillController::OnShowDetailsButton() {
  showDetails = !showDetails;
  _detailsStill->SetActive(showDetails);
}

void ModalDetailsStillController::OnCloseButton() {
  ShowBars(true);
  Object().SetActive(false);
}

void ModalDetailsStillController::OnDestroy() {
  // After OnCloseButton() the flag is already false, and the bars are left alone.
  if (_barsHidden) ShowBars(true);
}

void ModalDetailsStillController::ShowBars(bool isShown) {
  _barsHidden = !isShown;
  // The namespace is needed: a plain ShowBars() would name this method and call itself without
  // end.
  meridian::ShowBars(isShown);
}

// A still not yet held.

void ModalUnacquiredController::Describe(Schema<ModalUnacquiredController>& schema) {
  using Self = ModalUnacquiredController;
  schema.Inherit<Modal>();
  schema.Field("_imageThumbnail", &Self::_imageThumbnail);
  schema.Field("_textDetails", &Self::_textDetails);
  schema.Field("_deadlineText", &Self::_deadlineText);
}

void ModalUnacquiredController::SetDetails(const Still& still, std::int64_t timestamp) {
  SetPicture(_imageThumbnail, still.GetTextureThumbnail());
  // Darkened as the grid shows it, so that the dialog does not give away a still not yet held.
  _imageThumbnail->SetColor(still.ShowStillFlag ? Color::White() : kNotOwnedTint);
  _textDetails->SetText("<size=26>" + still.StillName + "</size>\n\n" + still.GetSituation);
  // ShortDeadline() is true once the deadline has passed: with a deadline of 100, the text shows
  // at 101 but not at 100, and a deadline of 0 does not show it. A held still leaves it hidden.
  _deadlineText->SetActive(still.ShortDeadline(timestamp) && !still.ShowStillFlag);
}

}  // namespace meridian::collection

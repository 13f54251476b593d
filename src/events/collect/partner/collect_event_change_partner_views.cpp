/*
 * Fills the grid of routes, the detail of one route and the greeting, and sends the choice to the
 * server. A tap on a cell hands its route to the scene's controller; the detail shows a route,
 * keeps a copy of it and submits that copy. Once the reply has come, the greeting is created,
 * loaded and shown, and closing it calls back into the controller. The views read the event and
 * the picture package from that controller, so its master must be set before a detail is shown.
 */
#include "events/collect/partner/collect_event_change_partner_views.h"

#include <algorithm>
#include "events/collect/collect_kit.h"

#include "core/ui_manager/ui_manager.h"
#include "events/collect/partner/collect_event_change_partner_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/common/requests/event_action.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/controls/layout/layout_groups.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "sound/voice.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/localize.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(CollectEventChangePartnerGridViewCell);
MERIDIAN_COMPONENT(CollectEventChangePartnerGridViewController);
MERIDIAN_COMPONENT(CollectEventChangePartnerDetailStageListViewCell);
MERIDIAN_COMPONENT(CollectEventChangePartnerDetailStageListViewController);
MERIDIAN_COMPONENT(CollectEventChangePartnerDetailController);
MERIDIAN_COMPONENT(CollectEventChangePartnerSelectedModal);

namespace {

// Shared by the grid cell and the greeting, while the detail takes its larger scene from the
// pictures folder. A route "r01" gives "scenes/partner_select/thumbnails/r01.png".
std::string ThumbnailPath(const std::string& route) {
  return "scenes/partner_select/thumbnails/" + route + ".png";
}

}  // namespace

void CollectEventChangePartnerGridViewCell::Describe(
    Schema<CollectEventChangePartnerGridViewCell>& schema) {
  using Self = CollectEventChangePartnerGridViewCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_controller", &Self::_controller);
  schema.Field("_charaImage", &Self::_charaImage);
  schema.Field("_routeName", &Self::_routeName);
  schema.Field("_completeMask", &Self::_completeMask);
  schema.Field("_selectedMask", &Self::_selectedMask);
}

// Fills the cell for one route. The texts and masks are set at once, while the picture stays
// hidden until its sprite arrives, so a cell filled again does not show the former partner
// meanwhile.
void CollectEventChangePartnerGridViewCell::UpdateContent(const ChangePartnerRoute& model) {
  itemData = model;
  Object().SetName("Route_" + model.TouchRouteCd);
  _charaImage->Object().SetActive(false);
  // The callback holds its own reference to the image and so need not reach through the cell for
  // it.
  const Ref<Image> image = _charaImage;
  // Without a controller or a master there is nothing to load from: the picture stays hidden, and
  // the rest of the cell is still filled.
  if (_controller && _controller->Master()) {
    events::AssetsLoader::LoadSprite(_controller->Package(), *_controller->Master(),
                                     {this,
                                      [image](Sprite sprite) {
                                        // The load ends later, and the image may be gone by then.
                                        if (!image) return;
                                        image->SetSprite(sprite);
                                        image->Object().SetActive(true);
                                      }},
                                     ThumbnailPath(model.TouchRouteCd), *_controller);
  }
  _routeName->SetText(model.RouteName);
  // The two masks are independent: a route can be both cleared and the chosen one.
  _completeMask->SetActive(model.ClearFlg);
  _selectedMask->SetActive(model.SelectFlg);
}

void CollectEventChangePartnerGridViewController::Describe(
    Schema<CollectEventChangePartnerGridViewController>& schema) {
  schema.Inherit<GridViewBase>();
  schema.Field("_controller", &CollectEventChangePartnerGridViewController::_controller);
  schema.Handler("OnCellClicked", &CollectEventChangePartnerGridViewController::OnCellClicked);
}

// The list is replaced before UpdateContents, because GetData hands out this very member.
void CollectEventChangePartnerGridViewController::SetData(std::vector<ChangePartnerRoute> list) {
  gridDataList = std::move(list);
  UpdateContents();
}

// Reads the route back from the tapped cell, which kept a copy in UpdateContent. A null cell, or
// one of another type, is ignored.
void CollectEventChangePartnerGridViewController::OnCellClicked(Ref<ItemView> cell) {
  const auto route = cell ? cell->GetComponent<CollectEventChangePartnerGridViewCell>() : nullptr;
  if (!route || !_controller) return;
  // The routine is started on the controller, which also owns the step from the grid to the
  // detail.
  _controller->StartRoutine(_controller->OnRouteSelected(route->ItemData()));
}

void CollectEventChangePartnerDetailStageListViewCell::Describe(
    Schema<CollectEventChangePartnerDetailStageListViewCell>& schema) {
  using Self = CollectEventChangePartnerDetailStageListViewCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_activeStageSprite", &Self::_activeStageSprite);
  schema.Field("_activeStageNumberColor", &Self::_activeStageNumberColor);
  schema.Field("_inactiveStageSprite", &Self::_inactiveStageSprite);
  schema.Field("_inactiveStageNumberColor", &Self::_inactiveStageNumberColor);
  schema.Field("_stageImage", &Self::_stageImage);
  schema.Field("_number", &Self::_number);
  schema.Field("_arrowImage", &Self::_arrowImage);
}

// Each property is set for both states, so a cell filled again keeps nothing of its former row.
void CollectEventChangePartnerDetailStageListViewCell::UpdateContent(
    const ChangePartnerStageRow& row) {
  Object().SetName("Stage_" + std::to_string(row.Number));
  _number->SetText(std::to_string(row.Number));
  _number->SetColor(row.IsActive ? _activeStageNumberColor : _inactiveStageNumberColor);
  _stageImage->SetSprite(row.IsActive ? _activeStageSprite : _inactiveStageSprite);
  _arrowImage->SetActive(!row.IsLast);
}

// Takes the stages and fits the column count to them before the cells are filled.
void CollectEventChangePartnerDetailStageListViewController::LoadData(
    std::vector<ChangePartnerStageRow> list) {
  ListData = std::move(list);
  // A route of fewer stages than a row holds stands in the middle.
  const Ref<Grid> grid = GetGridLayoutGroup();
  // The grid's own column count is read once, since the next line overwrites it; read again later,
  // it would shrink to the shortest route shown so far. The lower bound of 1 also keeps the range
  // given to clamp valid.
  if (_rowLength == 0) _rowLength = std::max(1, grid->GetColumns());
  // With a row length of 5, three stages give 3 columns, eight give 5, and an empty list gives 1.
  grid->SetColumns(std::clamp(static_cast<int>(ListData.size()), 1, _rowLength));
  UpdateContents();
}

void CollectEventChangePartnerDetailController::Describe(
    Schema<CollectEventChangePartnerDetailController>& schema) {
  using Self = CollectEventChangePartnerDetailController;
  schema.Field("_totalCollectItemCountLabel", &Self::_totalCollectItemCountLabel);
  schema.Field("_totalCollectItemCount", &Self::_totalCollectItemCount);
  schema.Field("_totalTouchCount", &Self::_totalTouchCount);
  schema.Field("_charaImage", &Self::_charaImage);
  schema.Field("_routeName", &Self::_routeName);
  schema.Field("_submitButton", &Self::_submitButton);
  schema.Field("_nowSelectImage", &Self::_nowSelectImage);
  schema.Field("_completeImage", &Self::_completeImage);
  schema.Field("_listViewController", &Self::_listViewController);
  schema.Field("_changePartnerController", &Self::_changePartnerController);
  schema.Handler("OnSubmit", &Self::OnSubmit);
}

// Fills the detail for one route and makes it visible as the last step, after the picture has
// loaded and the texts, marks and stages are set. A route that the master lacks gets an empty
// stage list.
Routine CollectEventChangePartnerDetailController::Show(ChangePartnerRoute shown) {
  // Kept for OnSubmit, which has no other way to know the route on show.
  model = shown;
  const Ref<CollectEventChangePartnerController> scene = _changePartnerController;
  // A copy of the pointer, so the event stays alive across the wait below; `route` and the item
  // name are used after it.
  const CollectMst::EventPtr mst = scene->Master();
  const Route* route = mst->FindRouteByRouteCode(shown.TouchRouteCd);
  // The sample draws each partner as one picture, whatever the style asks.
  _charaImage->Object().SetActive(true);
  co_await events::AssetsLoader::SyncLoadSprite(
      scene->Package(), *mst, _charaImage,
      "scenes/partner_select/pictures/" + shown.TouchRouteCd + ".png");
  _routeName->SetText(shown.RouteName);
  // The button and the mark exclude each other: the route already chosen cannot be submitted
  // again.
  _submitButton->Object().SetActive(!shown.SelectFlg);
  _nowSelectImage->SetActive(shown.SelectFlg);
  _completeImage->SetActive(shown.ClearFlg);
  _totalCollectItemCountLabel->SetText(
      Localize("COLLECT_EVENT_MYPAGE_TAB_TITLE_1", mst->collect_item_name));
  _listViewController->LoadData(route ? MakeStageRows(*route, shown)
                                      : std::vector<ChangePartnerStageRow>());
  Object().SetActive(true);
}

// Dropping the model makes OnSubmit do nothing until the next Show.
void CollectEventChangePartnerDetailController::Hide() {
  Object().SetActive(false);
  model.reset();
}

// Apart from Show, because these totals belong to the player and not to a route. The format groups
// thousands, so 1234567 reads 1,234,567, and zero reads 0.
void CollectEventChangePartnerDetailController::SetStatus(int64_t totalCollectItemCount,
                                                          int64_t totalTouchCount) {
  _totalCollectItemCount->SetText(Format("{0:#,0}", totalCollectItemCount));
  _totalTouchCount->SetText(Format("{0:#,0}", totalTouchCount));
}

void CollectEventChangePartnerDetailController::OnSubmit() {
  if (model) StartRoutine(OnRouteChanged(*model));
}

// Sends the choice, then shows the greeting. The route is taken by value, so it lives in the
// coroutine and a Hide that resets the model during a wait does not touch it.
Routine CollectEventChangePartnerDetailController::OnRouteChanged(ChangePartnerRoute chosen) {
  auto& ui = UIManager::Instance();
  ui.InputNG();
  const Ref<CollectEventChangePartnerController> scene = _changePartnerController;
  const auto reply = co_await RequestUser(
      this, {events::EventAction(events::ActionNames::CollectTouchSelect, *scene->Master(),
                                 {{"route_cd", chosen.TouchRouteCd}})});
  if (!reply) co_return;  // A notice leads on.
  // The reply carries the greeting's text and the sheet and code of its voice.
  events::TouchSelect select(reply->GetObject(events::ActionNames::CollectTouchSelect));
  const Template modalTemplate = scene->SelectedModal();
  const auto selected = CreateDialog<CollectEventChangePartnerSelectedModal>(modalTemplate);
  // The server has already answered the choice, so without a dialog the player goes straight to
  // where closing the greeting would have led.
  if (!selected) {
    LogError("The partner choice has no greeting to show");
    ui.InputOK();
    co_return scene->OpenMypageAfterChoice();
  }
  // Init must finish before the modal is shown: Show speaks at once, from the data that Init
  // stores.
  co_await selected->Init(chosen, std::move(select), *scene,
                          {scene, [scene] { scene->OpenMypageAfterChoice(); }});
  ForemostCanvasController::Instance()->ShowModal(selected);
  // Input comes back only now, after the request, the loading and the showing of the greeting.
  ui.InputOK();
}

void CollectEventChangePartnerSelectedModal::Describe(
    Schema<CollectEventChangePartnerSelectedModal>& schema) {
  using Self = CollectEventChangePartnerSelectedModal;
  schema.Inherit<Modal>();
  schema.Field("_messageText", &Self::_messageText);
  schema.Field("_voiceText", &Self::_voiceText);
  schema.Field("_charaImage", &Self::_charaImage);
  schema.Field("_closeButton", &Self::_closeButton);
  schema.Field("_thumbnailButton", &Self::_thumbnailButton);
  schema.Handler("OnClickButton", &Self::OnClickButton);
  schema.Handler("PlayVoice", &Self::PlayVoice);
}

// Stores the callback and the reply, waits for the thumbnail, then sets the texts. `context` is a
// reference that is used across the wait, so it must outlive this routine.
Routine CollectEventChangePartnerSelectedModal::Init(ChangePartnerRoute model,
                                                     events::TouchSelect select, Component& context,
                                                     Callback<> close) {
  onClose = std::move(close);
  touchSelect = std::move(select);
  // The cast is to a reference, so a component of another type throws instead of giving null. The
  // scene's master is dereferenced next and must be set.
  const auto& scene = dynamic_cast<CollectEventChangePartnerController&>(context);
  co_await events::AssetsLoader::SyncLoadSprite(scene.Package(), *scene.Master(), _charaImage,
                                                ThumbnailPath(model.TouchRouteCd));
  _messageText->SetText(Localize("COLLECT_EVENT_CHANGE_PARTNER_COMPLETE_MESSAGE", model.RouteName));
  _voiceText->SetText(touchSelect->message_text);
}

// The base shows the modal first, then the voice starts by itself.
void CollectEventChangePartnerSelectedModal::Show() {
  Modal::Show();
  PlayVoice();
}

// Runs on showing and again through the handler of the same name. Before Init there is no reply,
// and it stays silent.
void CollectEventChangePartnerSelectedModal::PlayVoice() {
  if (!touchSelect) return;
  // The voice is addressed as sheet, slash, code: sheet "a" and code "b" give "a/b".
  Speak(touchSelect->sheet + "/" + touchSelect->voice_cd);
}

// The callback is a member of this modal, so it is called before the modal is destroyed.
void CollectEventChangePartnerSelectedModal::OnCloseButtonClicked() {
  if (onClose) onClose();
  CloseDestroy();
}

}  // namespace meridian::collect_event

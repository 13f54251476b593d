/*
 * Fills and drives two dialogs of the partner choice: one asks the player to take a route and
 * sends the change, the other lists how far the routes have come. SetUP hands a dialog its
 * PartnerPage and writes the texts, and clicks arrive through the listener that Start adds. The
 * confirm dialog keeps its page until the click, which needs it for the request. The progress
 * dialog turns the pages of BuildRoutePages into list rows, and a cell works out its
 * StoryProgressRow on each bind and draws it through RouteProgressView.
 */
#include "events/scenario/partner/scenario_event_change_partner_modals.h"

#include "core/ui_manager/ui_manager.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/scenario_event_entries.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/controls/scroll_view.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"

namespace meridian::scenario_event {

MERIDIAN_COMPONENT(ScenarioEventChangePartnerConfirmModal);
MERIDIAN_COMPONENT(StoryProgressListView);
MERIDIAN_COMPONENT(StoryProgressListViewCell);
MERIDIAN_COMPONENT(StoryProgressModal);

namespace {

std::string ThumbnailPath(const std::string& routeCode) {
  return "common/routes/thumbnail/" + routeCode + ".png";
}

// Needs page.state as well as page.mst, because the package comes from the shared state;
// BuildRoutePages leaves that state null when it is called without one.
void LoadThumbnail(const PartnerPage& page, const std::string& routeCode, Ref<Image> image,
                   Component& context) {
  events::AssetsLoader::LoadSprite(page.state->packageTextureScenarioevent, *page.mst, image,
                                   ThumbnailPath(routeCode), context);
}

}  // namespace

// Marks light from the first on: with litMarks at 2, marks 0 and 1 get litMark and mark 2 gets
// unlitMark. Both outcomes are written, so a reused view drops the marks of its former route.
void RouteProgressView::Bind(const RouteProgress& progress) const {
  for (int mark = 0; mark < 3; ++mark) {
    const Sprite* sprite = mark < progress.litMarks ? litMark : unlitMark;
    if (sprite) marks[mark]->SetSprite(*sprite);
  }
  for (int ending = 0; ending < 3; ++ending) {
    const bool cleared = progress.cleared[ending];
    clearMarks[ending]->SetActive(cleared);
    const Sprite* sprite = cleared ? clearedImages[ending] : notClearedImages[ending];
    if (sprite) images[ending]->SetSprite(*sprite);
    names[ending]->SetText(progress.endNames[ending]);
    // Set in both directions, so an entry hidden for one route comes back for the next route that
    // names the ending.
    if (hidesUnnamed) {
      images[ending]->Object().GetParent()->SetActive(!progress.endNames[ending].empty());
    }
  }
}

void ScenarioEventChangePartnerConfirmModal::Describe(
    Schema<ScenarioEventChangePartnerConfirmModal>& schema) {
  using Self = ScenarioEventChangePartnerConfirmModal;
  schema.Inherit<Modal>();
  schema.Field("positiveButton", &Self::positiveButton);
  schema.Field("routeImage", &Self::routeImage);
  schema.Field("routeNameText", &Self::routeNameText);
  schema.Field("epexegesisText", &Self::epexegesisText);
}

Routine ScenarioEventChangePartnerConfirmModal::Start() {
  co_await Modal::Start();
  OnClick.AddListener(this, &ScenarioEventChangePartnerConfirmModal::OnClickButton);
}

void ScenarioEventChangePartnerConfirmModal::SetUP(const PartnerPage& viewModel,
                                                   Component& context) {
  // The click comes after this call has returned, so the page is kept by value.
  _viewmodel = viewModel;
  const std::string& route = viewModel.eventChara.event_route_cd;
  routeNameText->SetText(Utility::GetRouteName(*viewModel.mst, route));
  // An empty route code in the status means that the player has no route yet, so the explanation
  // shows only on a change from one route to another.
  const bool isFirstChoice = viewModel.state->status.event_route_cd.empty();
  // The frame fits what it holds, so it is lower without the explanation.
  epexegesisText->SetActive(!isFirstChoice);
  LoadThumbnail(viewModel, route, routeImage, context);
}

void ScenarioEventChangePartnerConfirmModal::OnClickButton(Ref<Modal>, int index) {
  // The range is tested first, since Buttons[index] would otherwise read outside the list.
  // Whatever is not positiveButton closes the dialog without a request.
  if (index < 0 || index >= std::ssize(Buttons) || Buttons[index] != positiveButton) {
    return Close();
  }
  if (_viewmodel) StartRoutine(ChangeRoute(*_viewmodel));
}

/// The dialog stays until the my page replaces the scene.
Routine ScenarioEventChangePartnerConfirmModal::ChangeRoute(PartnerPage page) {
  UIManager::Instance().InputNG();
  // The routine owns its page by value because it is suspended here; a reference into _viewmodel
  // could change under it if SetUP ran again.
  const auto reply = co_await RequestUser(
      this, {EventAction(ActionNames::EventCharaChange, *page.mst,
                         {{"event_route_cd", page.eventChara.event_route_cd}})});
  if (!reply) co_return;  // A notice leads back to the title.
  const CharaChange change(reply->GetObject(ActionNames::EventCharaChange));
  ScenarioEventMypageEntry::ChangeSceneWithEntryBonuses(change.bonus_list);
}

Routine StoryProgressListView::Start() {
  co_await DataListView<StoryProgressListViewModel>::Start();
  // Set after the base start has finished, so that start cannot overwrite it.
  CachedScrollRect()->MovementType = ScrollView::Movement::Elastic;
}

void StoryProgressListViewCell::Describe(Schema<StoryProgressListViewCell>& schema) {
  using Self = StoryProgressListViewCell;
  schema.Inherit<ItemView>();
  schema.Field("currentRouteAppielObjects", &Self::currentRouteAppielObjects);
  schema.Field("routeName", &Self::routeName);
  schema.Field("routeImage", &Self::routeImage);
  // The template names private members, hence the friend declaration in the class. The unlit mark
  // and the ending pictures are not part of it and follow here.
  DescribeRouteProgress(schema);
  schema.Field("notActiveStatusSprite", &Self::notActiveStatusSprite);
  schema.Field("clearEndImageA", &Self::clearEndImageA);
  schema.Field("clearEndImageB", &Self::clearEndImageB);
  schema.Field("clearEndImageC", &Self::clearEndImageC);
  schema.Field("notClearEndImageA", &Self::notClearEndImageA);
  schema.Field("notClearEndImageB", &Self::notClearEndImageB);
  schema.Field("notClearEndImageC", &Self::notClearEndImageC);
  schema.Field("_routeCRoot", &Self::_routeCRoot);
  schema.Field("_routeAObject", &Self::_routeAObject);
  schema.Field("_routeBObject", &Self::_routeBObject);
  schema.Field("_routeCObject", &Self::_routeCObject);
  schema.Field("_routeCLockImage", &Self::_routeCLockImage);
}

Routine StoryProgressListViewCell::Start() { co_return; }

void StoryProgressListViewCell::UpdateContent(const StoryProgressListViewModel& vm) {
  const PartnerChoiceState& state = *vm.page.state;
  const StoryProgressRow row =
      MakeStoryProgressRow(*vm.page.mst, vm.route_cd, state.status, state.storylist);
  Object().SetName("Progress_" + vm.route_cd);
  for (const Ref<GameObject>& object : currentRouteAppielObjects) object->SetActive(row.isCurrent);
  routeName->SetText(Utility::GetRouteName(*vm.page.mst, vm.route_cd));
  LoadThumbnail(vm.page, vm.route_cd, routeImage, *this);

  // The view is a temporary that ends with this statement, so its pointers to the cell's own
  // sprites cannot outlive them. hidesUnnamed stays false, as a missing ending c is handled below
  // through _routeCRoot.
  RouteProgressView{
      .marks = {statusImage1, statusImage2, statusImage3},
      .litMark = &activeStatusSprite,
      .unlitMark = &notActiveStatusSprite,
      .clearMarks = {endClearImageA, endClearImageB, endClearImageC},
      .names = {endNameA, endNameB, endNameC},
      .images = {endImageA, endImageB, endImageC},
      .clearedImages = {&clearEndImageA, &clearEndImageB, &clearEndImageC},
      .notClearedImages = {&notClearEndImageA, &notClearEndImageB, &notClearEndImageC}}
      .Bind(row);

  // A recycled row may have moved A and B into the row with C: every bind puts them back.
  if (!_routeABParent) _routeABParent = _routeAObject->GetParent();
  if (!row.HasSecretEnding()) {
    // _routeABParent was read on the first bind, before any move; read later, it could turn out to
    // be _routeCRoot.
    _routeAObject->SetParent(_routeABParent);
    _routeBObject->SetParent(_routeABParent);
    _routeAObject->SetAsFirstSibling();
    _routeABParent->SetActive(true);
    _routeCRoot->SetActive(false);
    return;
  }
  _routeABParent->SetActive(false);
  _routeCRoot->SetActive(true);
  _routeAObject->SetParent(_routeCRoot);
  _routeBObject->SetParent(_routeCRoot);
  // The order is set outright, A at 0, B at 1 and C last, so it does not depend on how the moves
  // left the siblings.
  _routeAObject->SetAsFirstSibling();
  _routeBObject->SetSiblingIndex(1);
  _routeCObject->SetAsLastSibling();
  _routeCLockImage->SetActive(row.secretLocked);
}

void StoryProgressModal::Describe(Schema<StoryProgressModal>& schema) {
  using Self = StoryProgressModal;
  schema.Inherit<Modal>();
  schema.Field("listView", &Self::listView);
  schema.Field("eventParameterText", &Self::eventParameterText);
  schema.Field("rankText", &Self::rankText);
}

Routine StoryProgressModal::Start() {
  co_await Modal::Start();
  OnClick.AddListener(this, &StoryProgressModal::OnClickButton);
}

void StoryProgressModal::SetUP(const PartnerPage& page) {
  eventParameterText->SetText(page.state->status.DisplayEventParameter());
  rankText->SetText(page.state->status.DisplayRank());
  std::vector<StoryProgressListViewModel> rows;
  for (const PartnerPage& route : BuildRoutePages(page.mst, page.state)) {
    // The row holds its own copy of the page, whose shared pointers keep the master and the state
    // alive for later binds.
    rows.push_back({route.eventChara.event_route_cd, route});
  }
  // One or two routes set the frame to a height of 800 and keep its width; from three routes on
  // its size is left alone.
  if (std::ssize(rows) <= 2) BaseObject->SetSize({BaseObject->GetSize().x, 800});
  listView->GoToTop();
  listView->LoadData(std::move(rows));
}

void StoryProgressModal::OnClickButton(Ref<Modal>, int) { Close(); }

}  // namespace meridian::scenario_event

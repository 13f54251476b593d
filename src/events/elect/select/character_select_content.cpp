/*
 * Shows the keepers as a grid of cells to choose one from, with an optional cell for a random
 * choice, and wraps that grid in a dialog. Setup builds a CharacterSelection from the scene
 * database, and Refresh hands its models to the cells. A tap travels from the cell to the content,
 * which changes the selection, refreshes the cells and then tells its owner through
 * _onValueChanged. The random choice is the model with an empty route code, and its character code
 * is empty too.
 */
#include "events/elect/select/character_select_content.h"

#include <algorithm>

#include "events/common/assets_loader.h"
#include "foundation/text/format.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventCharacterSelectContentCell);
MERIDIAN_COMPONENT(ElectEventCharacterSelectContentGridViewController);
MERIDIAN_COMPONENT(ElectEventCharacterSelectContent);
MERIDIAN_COMPONENT(ElectEventChangePartnerModal);

namespace {

std::string ThumbnailPath(const std::string& routeCode) {
  return "scenes/partner_select/thumbnails/" + routeCode + ".png";
}

// Touches just the icons whose state differs, and skips null entries. An index past the end hides
// them all: with a single icon and shown = 1, nothing stays visible.
void ShowOnly(const std::vector<Ref<GameObject>>& icons, size_t shown) {
  for (size_t index = 0; index < icons.size(); ++index) {
    if (icons[index] && icons[index]->IsActive() != (index == shown)) {
      icons[index]->SetActive(index == shown);
    }
  }
}

}  // namespace

// The selected mark is copied from the table here and from then on belongs to the model, so taps
// change it without writing to the database.
ElectEventCharacterSelectContentCellModel::ElectEventCharacterSelectContentCellModel(
    std::shared_ptr<const VariableElectSceneDatabase> db, std::string routeCharaCode)
    : _db(std::move(db)), _routeCharaCode(std::move(routeCharaCode)) {
  const auto route = Route();
  _isRouteSelecting = route && route->SelectFlg();
}

// Looked up on every call instead of being kept, so votes and rank are those the table holds at
// that moment.
std::optional<ElectEventRouteTable::Record> ElectEventCharacterSelectContentCellModel::Route()
    const {
  return _db->GetElectEventRouteTable().GetRecord(_routeCharaCode);
}

std::string ElectEventCharacterSelectContentCellModel::GetRouteName() const {
  const auto route = Route();
  return route ? route->RouteName() : "";
}

// Goes from the vote character code to the character code through the master. It is empty for the
// random model and for a route that the master does not list.
std::string ElectEventCharacterSelectContentCellModel::GetCharacterCode() const {
  const auto& keepers = _db->GetElectEventMaster()->vote_chara_list;
  const auto found = std::ranges::find(keepers, _routeCharaCode, &events::VoteChara::vote_chara_cd);
  return _routeCharaCode.empty() || found == keepers.end() ? "" : found->chara_cd;
}

int ElectEventCharacterSelectContentCellModel::HowManyVotes() const {
  const auto route = Route();
  return route ? route->HowManyVotes() : 0;
}

std::string ElectEventCharacterSelectContentCellModel::GetRankString() const {
  const auto route = Route();
  return route ? route->GetDisplayRankString() : "";
}

// One model per record, in the table's order. The random model exists only on request, and
// TapRandom refuses without it.
CharacterSelection::CharacterSelection(std::shared_ptr<const VariableElectSceneDatabase> db,
                                       bool withRandom) {
  const ElectEventRouteTable& table = db->GetElectEventRouteTable();
  for (int index = 0; index < table.HowManyRecords(); ++index) {
    _grid.emplace_back(db, table.GetRecord(index).GetVoteCharacterCode());
  }
  if (withRandom) _random.emplace(db, "");
}

// Returns whether the tap was taken. An empty code is refused and leaves the selection alone; any
// other code marks the models of that character and unmarks the rest, the random one included.
// With A selected, a tap on B leaves B as the one marked.
bool CharacterSelection::TapCell(const std::string& charaCd) {
  if (charaCd.empty()) return false;
  for (Model& model : _grid) model.SetIsRouteSelecting(model.GetCharacterCode() == charaCd);
  if (_random) _random->SetIsRouteSelecting(false);
  return true;
}

bool CharacterSelection::TapRandom() {
  if (!_random) return false;
  for (Model& model : _grid) model.SetIsRouteSelecting(false);
  _random->SetIsRouteSelecting(true);
  return true;
}

// Gives an empty code both when the random cell is selected and when nothing is, so the result
// alone does not tell the two apart.
std::string CharacterSelection::GetSelectingCharaCode() const {
  const auto found = std::ranges::find_if(_grid, &Model::IsRouteSelecting);
  return found == _grid.end() ? "" : found->GetCharacterCode();
}

std::string CharacterSelection::GetSelectingCharaName() const {
  if (_random && _random->IsRouteSelecting()) return _random->GetRouteName();
  const auto found = std::ranges::find_if(_grid, &Model::IsRouteSelecting);
  return found == _grid.end() ? "" : found->GetRouteName();
}

void ElectEventCharacterSelectContentCell::Describe(
    Schema<ElectEventCharacterSelectContentCell>& schema) {
  using Self = ElectEventCharacterSelectContentCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_content", &Self::_content);
  schema.Field("_charaImage", &Self::_charaImage);
  // The optional parts are tested before use in UpdateContent, and an empty icon list makes
  // ShowOnly do nothing; the two required fields above are used there without a test.
  schema.Optional("_routeName", &Self::_routeName);
  schema.Optional("_votesTitle", &Self::_votesTitle);
  schema.Optional("_votesParameter", &Self::_votesParameter);
  schema.Optional("_rankTitle", &Self::_rankTitle);
  schema.Optional("_rankParameter", &Self::_rankParameter);
  schema.Optional("_rankIcons", &Self::_rankIcons);
  schema.Optional("_switchIcons", &Self::_switchIcons);
  schema.Handler("OnCellClicked", &Self::OnCellClicked);
}

void ElectEventCharacterSelectContentCell::UpdateContent(
    const ElectEventCharacterSelectContentCellModel& model) {
  // Must be worked out before itemData is replaced at the end. Each tap refreshes the cells, and
  // reloading the picture of an unchanged route would hide it until the sprite came back. The
  // random cell has no character code, so it never asks for a thumbnail.
  const bool sameRoute = itemData && itemData->GetRouteCode() == model.GetRouteCode();
  if (!model.GetRouteCode().empty()) Object().SetName("Cell_" + model.GetRouteCode());
  if (!sameRoute && !model.GetCharacterCode().empty()) {
    _content->LoadThumbnail(_charaImage, model.GetRouteCode());
  }
  if (_routeName) _routeName->SetText(model.GetRouteName());
  if (_votesTitle) {
    _votesTitle->SetText(Localize("ELECT_EVENT_RANKING_LABEL_ROUTE_SELECT_ROUTE_EVENT_PARAMETER",
                                  model.GetUseActionName()));
  }
  if (_votesParameter) _votesParameter->SetText(FormatNumber(model.HowManyVotes(), "N0"));
  if (_rankTitle)
    _rankTitle->SetText(Localize("ELECT_EVENT_RANKING_LABEL_ROUTE_SELECT_ROUTE_MYRANK"));
  if (_rankParameter) _rankParameter->SetText(model.GetRankString());
  ShowOnly(_rankIcons, model.IsRouteTopRankRankIn() ? 0 : 1);
  ShowOnly(_switchIcons, model.IsRouteSelecting() ? 1 : 0);
  itemData = model;
}

// Does nothing until UpdateContent has given the cell a model.
void ElectEventCharacterSelectContentCell::OnCellClicked() {
  if (!itemData || !_content) return;
  if (itemData->GetRouteCode().empty()) return _content->OnClickRandomCell();
  _content->OnClickCell(itemData->GetCharacterCode());
}

void ElectEventCharacterSelectContentGridViewController::SetData(
    std::vector<ElectEventCharacterSelectContentCellModel> list) {
  gridDataList = std::move(list);
  UpdateContents();
}

void ElectEventCharacterSelectContent::Describe(Schema<ElectEventCharacterSelectContent>& schema) {
  using Self = ElectEventCharacterSelectContent;
  schema.Optional("_randomCell", &Self::_randomCell);
  schema.Field("_gridViewController", &Self::_gridViewController);
}

// The members are stored before Refresh because filling the cells calls back into LoadThumbnail,
// which reads _db, _package and _context. The random choice is offered when the layout has a cell
// for it. This first fill does not call onValueChanged.
void ElectEventCharacterSelectContent::Setup(std::shared_ptr<const VariableElectSceneDatabase> db,
                                             PackageDataRequest package, Ref<Component> context,
                                             Callback<> onValueChanged) {
  _db = std::move(db);
  _package = std::move(package);
  _context = context;
  _onValueChanged = std::move(onValueChanged);
  _selection.emplace(_db, static_cast<bool>(_randomCell));
  Refresh();
}

// The cells hold copies of the models, so a change in the selection shows only after this runs.
void ElectEventCharacterSelectContent::Refresh() {
  _gridViewController->SetData(_selection->Grid());
  if (_randomCell && _selection->Random()) _randomCell->UpdateContent(*_selection->Random());
}

std::string ElectEventCharacterSelectContent::GetSelectingCharaCode() const {
  return _selection ? _selection->GetSelectingCharaCode() : "";
}

std::string ElectEventCharacterSelectContent::GetSelectingCharaName() const {
  return _selection ? _selection->GetSelectingCharaName() : "";
}

// A refused tap causes neither a refresh nor a callback. Tapping the keeper already selected is
// accepted and notifies again.
void ElectEventCharacterSelectContent::OnClickCell(const std::string& charaCd) {
  if (!_selection || !_selection->TapCell(charaCd)) return;
  Refresh();
  _onValueChanged();
}

void ElectEventCharacterSelectContent::OnClickRandomCell() {
  if (!_selection || !_selection->TapRandom()) return;
  Refresh();
  _onValueChanged();
}

void ElectEventCharacterSelectContent::LoadThumbnail(Ref<Image> image,
                                                     const std::string& routeCode) {
  if (!_db || !_context) return;
  // Hidden until the sprite arrives, so that a reused cell does not show the previous keeper's
  // picture under the new name.
  image->Object().SetActive(false);
  events::AssetsLoader::LoadSprite(_package, *_db->GetElectEventMaster(),
                                   {this,
                                    [image](Sprite sprite) {
                                      // The image may have been destroyed while the sprite was
                                      // loading.
                                      if (!image) return;
                                      image->SetSprite(sprite);
                                      image->Object().SetActive(true);
                                    }},
                                   ThumbnailPath(routeCode), *_context);
}

void ElectEventChangePartnerModal::Describe(Schema<ElectEventChangePartnerModal>& schema) {
  using Self = ElectEventChangePartnerModal;
  schema.Inherit<Modal>();
  schema.Field("_characterSelectContent", &Self::_characterSelectContent);
  schema.Field("_selectingCharacterNameText", &Self::_selectingCharacterNameText);
  schema.Field("_closeButton", &Self::_closeButton);
  schema.Field("_decideButton", &Self::_decideButton);
  schema.Handler("OnClickButton", &Self::OnClickButton);
}

void ElectEventChangePartnerModal::Setup(std::shared_ptr<const VariableElectSceneDatabase> db,
                                         PackageDataRequest package, Ref<Component> context,
                                         Callback<ButtonType, std::string> onClick) {
  _onClick = std::move(onClick);
  _characterSelectContent->Setup(std::move(db), std::move(package), context,
                                 {this, &ElectEventChangePartnerModal::OnContentValueChange});
  // Called by hand, since the content's Setup does not notify; without it the name of the initial
  // choice would be missing until the first tap.
  OnContentValueChange();
}

void ElectEventChangePartnerModal::OnContentValueChange() {
  _selectingCharacterNameText->SetText(_characterSelectContent->GetSelectingCharaName());
}

void ElectEventChangePartnerModal::OnClickButton(Ref<Modal>, int index) {
  // An index outside the list gives no button and ends as Error: with two buttons, both -1 and 2
  // do. The null case is tested first so that it cannot match a button field that is itself null.
  const Ref<Button> pressed = index >= 0 && index < std::ssize(Buttons) ? Buttons[index] : nullptr;
  const ButtonType type = !pressed                   ? ButtonType::Error
                          : pressed == _closeButton  ? ButtonType::Close
                          : pressed == _decideButton ? ButtonType::Decide
                                                     : ButtonType::Error;
  // Runs for closing and errors as well, with whatever is selected at that time, so the receiver
  // has to look at the type before using the code. A random choice arrives as Decide with an empty
  // code. The selection is read before the dialog is destroyed.
  _onClick(type, _characterSelectContent->GetSelectingCharaCode());
  CloseDestroy();
}

}  // namespace meridian::elect_event

/*
 * Shows the gachas of the top scene as lists of cells behind a tab bar. The controller adds gachas
 * to a list, then UpdateContents sorts them and clones one filled cell for each, after which
 * SetContentPosition can find a cell by its gacha's code. A cell passes its presses back to the
 * controller, and the tab view reports a switch through onSwitch. The announcement runs on its
 * own: it counts down, fades and destroys itself.
 */
#include "scenes/gacha/lottery/gacha_top_views.h"

#include "foundation/engine/game_object_extension.h"
#include "foundation/text/date_time.h"
#include "platform/controls/layout/layout.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "scenes/gacha/gacha_item_list_controller.h"
#include "scenes/gacha/gacha_top_controller.h"
#include "scenes/gacha/lottery/gacha_draw.h"
#include "ui/localize.h"

namespace meridian::gacha {

MERIDIAN_COMPONENT(GachaTopCell);
MERIDIAN_COMPONENT(GachaTopListView);
MERIDIAN_COMPONENT(GachaTopTabView);
MERIDIAN_COMPONENT(GachaTopAnnounce);

namespace {

std::string ToDateTimePattern(int64_t unixTime) {
  return UnixTime::ToDateTimePattern(UnixTime::FromUnixTime(unixTime));
}

// A Start of 0 stands for no start time and gets its own text; the end is shown in both cases.
std::string PeriodText(const Gacha& gacha) {
  const std::string start = gacha.Start != 0
                                ? Localize("GACHA_TIME_START", ToDateTimePattern(gacha.Start))
                                : Localize("GACHA_TIME_NO_START");
  return start + Localize("GACHA_TIME_END", ToDateTimePattern(gacha.End));
}

}  // namespace

void GachaTopCell::Describe(Schema<GachaTopCell>& schema) {
  using Self = GachaTopCell;
  schema.Field("_image", &Self::_image);
  schema.Field("_timeText", &Self::_timeText);
  schema.Field("_drawButtons", &Self::_drawButtons);
  schema.Field("_itemButton", &Self::_itemButton);
  schema.Field("_announceButton", &Self::_announceButton);
  schema.Field("_countRarityObj", &Self::_countRarityObj);
  schema.Field("_countRarityText", &Self::_countRarityText);
  schema.Field("_controller", &Self::_controller);
  schema.Handler("OnPressItemBtn", &Self::OnPressItemBtn);
  schema.Handler("OnPressAnnounceBtn", &Self::OnPressAnnounceBtn);
}

void GachaTopCell::UpdateContent(std::shared_ptr<Gacha> gacha, const UserStatus& status) {
  // Stored first because the lines below read it. GachaCode dereferences it as well, so a cell
  // must be filled before its list is searched.
  _gacha = std::move(gacha);
  _image->SetSprite(Sprite(_gacha->Texture));
  _image->SetEnabled(_gacha->Texture != nullptr);
  _timeText->SetText(PeriodText(*_gacha));
  _drawButtons->Bind(_gacha, status);
  _announceButton->SetActive(_gacha->EventFlg);
  _countRarityObj->SetActive(_gacha->countRarity.Count > 0);
  _countRarityText->SetText(_gacha->CountRarityMessage());
}

void GachaTopCell::OnPressItemBtn() { _controller->OnPressItemBtn(_gacha); }

void GachaTopCell::OnPressAnnounceBtn() { _controller->OnPressAnnounceBtn(); }

void GachaTopListView::Describe(Schema<GachaTopListView>& schema) {
  using Self = GachaTopListView;
  schema.Field("_content", &Self::_content);
  schema.Field("_cell", &Self::_cell);
  schema.Field("_spacer", &Self::_spacer);
}

void GachaTopListView::UpdateContents(const UserStatus& status) {
  // The sort is stable, so gachas of equal OrderNo stay as they were added: orders 2, 1 (a), 1 (b)
  // become a, b, 2.
  std::ranges::stable_sort(_listDataSorce, std::less(),
                           [](const std::shared_ptr<Gacha>& gacha) { return gacha->OrderNo; });
  for (const auto& cell : _listCell) cell->Object().Destroy();
  _listCell.clear();
  // The template is switched on while it is copied, so that the copies start active, and is hidden
  // again afterwards.
  _cell->SetActive(true);
  for (const auto& gacha : _listDataSorce) {
    const Ref<GameObject> copy = _cell->Clone(_content);
    const Ref<GachaTopCell> cell = copy->GetComponent<GachaTopCell>();
    cell->UpdateContent(gacha, status);
    _listCell.push_back(cell);
  }
  _cell->SetActive(false);
  // Moves the spacer behind the cells just added.
  _spacer->SetAsLastSibling();
}

void GachaTopListView::SetContentPosition(const std::string& gachaCd) {
  const auto cell = std::ranges::find(_listCell, gachaCd,
                                      [](const Ref<GachaTopCell>& c) { return c->GachaCode(); });
  if (cell == _listCell.end()) return;
  // Fresh clones have not been laid out yet, so the positions read below would be wrong without
  // this.
  RebuildLayout(*_content);
  const GameObject& object = (*cell)->Object();
  // The distance from the content's origin down to the cell's top edge, with y growing upwards.
  // For y -500, height 200 and pivot 0.5 the edge lies at -400, so the content moves to 400. A
  // negative result is held at 0.
  const float top =
      -(object.GetAnchoredPosition().y + object.GetSize().y * (1 - object.GetPivot().y));
  _content->SetAnchoredPosition({_content->GetAnchoredPosition().x, std::max(0.f, top)});
}

void GachaTopTabView::Describe(Schema<GachaTopTabView>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_pages", &GachaTopTabView::_pages);
}

void GachaTopTabView::OnClickTab(int index) {
  // A tapped tab is the chosen one, which is the one drawn over the others.
  tabViews.at(index)->SetAsLastSibling();
  TabBarBase::OnClickTab(index);
  // The page is already showing when onSwitch runs.
  ShowOnly(_pages, index);
  onSwitch(index);
}

void GachaTopAnnounce::Describe(Schema<GachaTopAnnounce>& schema) {
  schema.Field("_group", &GachaTopAnnounce::_group);
}

void GachaTopAnnounce::Update() {
  _sec -= Time::Delta();
  if (_state == State::Disp) {
    if (_sec > 0) return;
    _state = State::Fade;
    // The fade gets its full time however far the last frame ran past zero.
    _sec = FADE_SEC;
    return;
  }
  if (_sec <= 0) {
    Object().Destroy();
    return;
  }
  // The factor is 1 / FADE_SEC, so alpha falls from 1 at 0.3 s to 0.5 at 0.15 s; a change of
  // FADE_SEC needs a change here.
  _group->SetAlpha(_sec * 3.3333333f);
}

}  // namespace meridian::gacha

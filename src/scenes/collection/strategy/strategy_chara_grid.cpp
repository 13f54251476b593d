/*
 * Fills the strategy grid and turns a press on a keeper into a switch to that keeper's chapters.
 * Each cell draws its keeper's state and remembers the code, which the grid reads back from the
 * pressed cell and passes to the scene controller.
 */
#include "scenes/collection/strategy/strategy_chara_grid.h"

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/collection/collection_strategy_scene_controller.h"
#include "ui/pictures.h"

namespace meridian::collection {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

MERIDIAN_COMPONENT(StrategyCharaGridViewController);
MERIDIAN_COMPONENT(StrategyCharaGridViewCell);

void StrategyCharaGridViewController::Describe(Schema<StrategyCharaGridViewController>& schema) {
  schema.Inherit<GridViewBase>();
  schema.Handler("OnPressCell", &StrategyCharaGridViewController::OnPressCell);
}

void StrategyCharaGridViewController::SetData(std::vector<StrategyChara> list,
                                              Ref<CollectionStrategySceneController> controller) {
  _controller = controller;
  ReloadData(std::move(list));
}

void StrategyCharaGridViewController::ReloadData(std::vector<StrategyChara> list) {
  gridDataList = std::move(list);
  UpdateContents();
}

void StrategyCharaGridViewController::OnPressCell(Ref<ItemView> cell) {
  const auto chara = cell ? cell->GetComponent<StrategyCharaGridViewCell>() : nullptr;
  // A press without a keeper cell, or before SetData() has given a controller, is ignored. The
  // keeper's state is not checked here: the cell's button is what holds back those not chosen.
  if (!chara || !_controller) return;
  _controller->ChangeMode(CollectionStrategySceneController::StorySceneId::ChapterSelect,
                          chara->GetCharaCode());
}

void StrategyCharaGridViewCell::Describe(Schema<StrategyCharaGridViewCell>& schema) {
  using Self = StrategyCharaGridViewCell;
  schema.Inherit<GridViewCellBase>();
  schema.Field("_charaImage", &Self::_charaImage);
  schema.Field("_deliveredImage", &Self::_deliveredImage);
  schema.Field("_notDeliveredImage", &Self::_notDeliveredImage);
  schema.Field("_nameText", &Self::_nameText);
}

void StrategyCharaGridViewCell::UpdateContent(const StrategyChara& chara) {
  using Type = StrategyChara::Type;
  Object().SetName("Chara_" + chara.CharaCode);
  SetPicture(_charaImage, chara.SpriteChara);
  // Selected is in full colour with the button on. NotSelected is grey with the button off, but
  // has the delivered image and a solid name. NotDerivered is grey too, with the other image and a
  // half-transparent name.
  _charaImage->SetColor(chara.ShowType == Type::Selected ? Color::White() : kGrey);
  const bool isReleased = chara.ShowType != Type::NotDerivered;
  _deliveredImage->SetActive(isReleased);
  _notDeliveredImage->SetActive(!isReleased);
  _nameText->SetText(chara.CharaName);
  _nameText->SetAlpha(isReleased ? 1 : 0.5f);
  GetButton()->SetInteractable(chara.ShowType == Type::Selected);
  // Overwritten at each fill, so a press uses the keeper now drawn.
  characode = chara.CharaCode;
}

}  // namespace meridian::collection

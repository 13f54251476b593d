/*
 * Declares the strategy grid and its cell. The grid owns the list of keepers and holds the scene
 * controller that a press is sent to, while a cell keeps just the code of the keeper it draws.
 */
#pragma once

#include "scenes/collection/strategy/strategy_chara.h"
#include "ui/views/grid_view.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::collection {

class CollectionStrategySceneController;

/// The keepers; only those once chosen as partner open their chapters.
class StrategyCharaGridViewController : public GridViewController<StrategyChara> {
 public:
  static void Describe(Schema<StrategyCharaGridViewController>& schema);

  void SetData(std::vector<StrategyChara> list, Ref<CollectionStrategySceneController> controller);
  void ReloadData(std::vector<StrategyChara> list);
  // Refers to the grid's own list, whose contents ReloadData() replaces.
  const std::vector<StrategyChara>& GetData() override { return gridDataList; }
  void OnPressCell(Ref<ItemView> cell);

 private:
  Ref<CollectionStrategySceneController> _controller;
  std::vector<StrategyChara> gridDataList;
};

// One keeper's picture, name and release mark; its button works for a keeper once chosen as
// partner.
class StrategyCharaGridViewCell : public GridViewCell<StrategyChara> {
 public:
  static void Describe(Schema<StrategyCharaGridViewCell>& schema);

  void UpdateContent(const StrategyChara& chara) override;
  const std::string& GetCharaCode() const { return characode; }

 private:
  Ref<Image> _charaImage;
  Ref<GameObject> _deliveredImage;
  Ref<GameObject> _notDeliveredImage;
  Ref<Text> _nameText;
  // Empty until the first UpdateContent().
  std::string characode;
};

}  // namespace meridian::collection

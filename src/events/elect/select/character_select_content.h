#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/elect/frame/scene_database.h"
#include "resources/package_data_request.h"
#include "ui/modal.h"
#include "ui/views/grid_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::elect_event {

/// One cell of the keepers' grid, or the random cell when it has no keeper.
class ElectEventCharacterSelectContentCellModel {
 public:
  ElectEventCharacterSelectContentCellModel(std::shared_ptr<const VariableElectSceneDatabase> db,
                                            std::string routeCharaCode);

  /// The random record's for the random cell.
  std::string GetRouteName() const;
  const std::string& GetRouteCode() const { return _routeCharaCode; }
  /// The keeper's character code; empty for the random cell.
  std::string GetCharacterCode() const;
  int HowManyVotes() const;
  std::string GetRankString() const;
  /// The elect event's verb, which the elect events' title names.
  const std::string& GetUseActionName() const { return _db->GetElectEventMaster()->use_action; }
  bool IsRouteTopRankRankIn() const { return _db->IsRouteTopRankRankIn(_routeCharaCode); }
  bool IsRouteSelecting() const { return _isRouteSelecting; }
  void SetIsRouteSelecting(bool on) { _isRouteSelecting = on; }

 private:
  std::optional<ElectEventRouteTable::Record> Route() const;

  std::shared_ptr<const VariableElectSceneDatabase> _db;
  std::string _routeCharaCode;
  bool _isRouteSelecting;
};

/// Which cell is picked: one keeper, or the random cell, which stands for none. It starts from
/// the keeper on the my page, and each tap reports a change once.
class CharacterSelection {
 public:
  using Model = ElectEventCharacterSelectContentCellModel;

  /// `withRandom`: whether the screen offers the random cell.
  CharacterSelection(std::shared_ptr<const VariableElectSceneDatabase> db, bool withRandom);

  /// True when the choice changed: a tap on a keeper or on the random cell.
  bool TapCell(const std::string& charaCd);
  bool TapRandom();

  const std::vector<Model>& Grid() const { return _grid; }
  const std::optional<Model>& Random() const { return _random; }
  /// Empty for none.
  std::string GetSelectingCharaCode() const;
  std::string GetSelectingCharaName() const;

 private:
  std::vector<Model> _grid;
  std::optional<Model> _random;
};

class ElectEventCharacterSelectContent;

/// A cell: the keeper's face and name, her votes and her rank for him, the crown when her rank
/// lies in his first reward range, and the mark while picked.
class ElectEventCharacterSelectContentCell
    : public GridViewCell<ElectEventCharacterSelectContentCellModel> {
 public:
  static void Describe(Schema<ElectEventCharacterSelectContentCell>& schema);

  void UpdateContent(const ElectEventCharacterSelectContentCellModel& model) override;
  /// Bound to the cell's button.
  void OnCellClicked();

 private:
  Ref<ElectEventCharacterSelectContent> _content;
  Ref<Image> _charaImage;
  Ref<Text> _routeName;
  Ref<Text> _votesTitle;
  Ref<Text> _votesParameter;
  Ref<Text> _rankTitle;
  Ref<Text> _rankParameter;
  /// Shown: the first while her rank is in his first range, else the second.
  std::vector<Ref<GameObject>> _rankIcons;
  /// Shown: the first while not picked, the second while picked.
  std::vector<Ref<GameObject>> _switchIcons;
  std::optional<ElectEventCharacterSelectContentCellModel> itemData;
};

class ElectEventCharacterSelectContentGridViewController
    : public GridViewController<ElectEventCharacterSelectContentCellModel> {
 public:
  static void Describe(Schema<ElectEventCharacterSelectContentGridViewController>& schema) {
    GridViewController::Describe(schema);
  }

  void SetData(std::vector<ElectEventCharacterSelectContentCellModel> list);
  const std::vector<ElectEventCharacterSelectContentCellModel>& GetData() override {
    return gridDataList;
  }

 private:
  std::vector<ElectEventCharacterSelectContentCellModel> gridDataList;
};

/// The grid in which she picks one keeper, with the random cell when the screen has one. Its
/// owner sets it up and hears of every change.
class ElectEventCharacterSelectContent : public Component {
 public:
  static void Describe(Schema<ElectEventCharacterSelectContent>& schema);

  /// `context` runs the thumbnails' loads.
  void Setup(std::shared_ptr<const VariableElectSceneDatabase> db, PackageDataRequest package,
             Ref<Component> context, Callback<> onValueChanged);
  std::string GetSelectingCharaCode() const;
  std::string GetSelectingCharaName() const;

  void OnClickCell(const std::string& charaCd);
  void OnClickRandomCell();
  void LoadThumbnail(Ref<Image> image, const std::string& routeCode);

 private:
  void Refresh();

  Ref<ElectEventCharacterSelectContentCell> _randomCell;
  Ref<ElectEventCharacterSelectContentGridViewController> _gridViewController;
  std::optional<CharacterSelection> _selection;
  std::shared_ptr<const VariableElectSceneDatabase> _db;
  PackageDataRequest _package;
  Ref<Component> _context;
  Callback<> _onValueChanged;
};

/// The choice of the keeper that the elect event's my page shows: a keeper or the random cell is
/// marked, his name is shown, and the decide button reports the choice.
class ElectEventChangePartnerModal : public Modal {
 public:
  enum class ButtonType { Error, Close, Back, Decide };

  static void Describe(Schema<ElectEventChangePartnerModal>& schema);

  /// `onClick` gets the button and the picked character code, empty for the random cell.
  void Setup(std::shared_ptr<const VariableElectSceneDatabase> db, PackageDataRequest package,
             Ref<Component> context, Callback<ButtonType, std::string> onClick);
  void OnClickButton(Ref<Modal> modal, int index);

 private:
  void OnContentValueChange();

  Ref<ElectEventCharacterSelectContent> _characterSelectContent;
  Ref<Text> _selectingCharacterNameText;
  Ref<Button> _closeButton;
  Ref<Button> _decideButton;
  Callback<ButtonType, std::string> _onClick;
};

}  // namespace meridian::elect_event

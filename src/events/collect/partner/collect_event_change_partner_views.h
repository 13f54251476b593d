/*
 * Declares the views of the partner choice: two grids with their cells, the detail and the
 * greeting. Each grid owns the list it shows and hands it out through GetData, while its cells are
 * filled one row at a time by UpdateContent. The route grid reports taps to the scene's
 * controller; the detail owns the stage grid's data flow and remembers the route on show, and the
 * greeting keeps the server's reply for its text and voice.
 */
#pragma once

#include <optional>

#include "events/collect/partner/collect_event_change_partner_models.h"
#include "platform/graphics/sprite.h"
#include "ui/modal.h"
#include "ui/views/grid_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event {

// Declared only: the controller's header likewise just declares these views, so neither header
// includes the other.
class CollectEventChangePartnerController;

/// A route of the grid: his thumbnail and name, marked once complete and while chosen.
class CollectEventChangePartnerGridViewCell : public GridViewCell<ChangePartnerRoute> {
 public:
  static void Describe(Schema<CollectEventChangePartnerGridViewCell>& schema);

  void UpdateContent(const ChangePartnerRoute& model) override;
  const ChangePartnerRoute& ItemData() const { return itemData; }

 private:
  // A copy of the row, so a tap can still tell which route the cell stands for.
  ChangePartnerRoute itemData;
  Ref<CollectEventChangePartnerController> _controller;
  Ref<Image> _charaImage;
  Ref<Text> _routeName;
  Ref<GameObject> _completeMask;
  Ref<GameObject> _selectedMask;
};

// The grid of routes. It holds the rows and passes a tapped one on; what follows is decided by the
// controller.
class CollectEventChangePartnerGridViewController : public GridViewController<ChangePartnerRoute> {
 public:
  static void Describe(Schema<CollectEventChangePartnerGridViewController>& schema);

  void SetData(std::vector<ChangePartnerRoute> list);
  const std::vector<ChangePartnerRoute>& GetData() override { return gridDataList; }
  /// Bound to a cell's button.
  void OnCellClicked(Ref<ItemView> cell);

 private:
  Ref<CollectEventChangePartnerController> _controller;
  // GetData returns a reference to this list, and SetData replaces its contents.
  std::vector<ChangePartnerRoute> gridDataList;
};

/// A stage of the detail: its number, lit once cleared, and an arrow to the next.
class CollectEventChangePartnerDetailStageListViewCell
    : public GridViewCell<ChangePartnerStageRow> {
 public:
  static void Describe(Schema<CollectEventChangePartnerDetailStageListViewCell>& schema);

  void UpdateContent(const ChangePartnerStageRow& row) override;

 private:
  Sprite _activeStageSprite;
  Color _activeStageNumberColor = Color::White();
  Sprite _inactiveStageSprite;
  Color _inactiveStageNumberColor = Color::White();
  Ref<Image> _stageImage;
  Ref<Text> _number;
  Ref<GameObject> _arrowImage;
};

// The stages of one route, in a grid whose column count follows the number of stages up to the
// length of a full row.
class CollectEventChangePartnerDetailStageListViewController
    : public GridViewController<ChangePartnerStageRow> {
 public:
  static void Describe(Schema<CollectEventChangePartnerDetailStageListViewController>& schema) {
    GridViewController::Describe(schema);
  }

  void LoadData(std::vector<ChangePartnerStageRow> list);
  const std::vector<ChangePartnerStageRow>& GetData() override { return ListData; }

  // Change it through LoadData: a direct assignment skips both the column count and the refresh of
  // the cells.
  std::vector<ChangePartnerStageRow> ListData;

 private:
  // The grid's column count before LoadData first changed it; 0 means not read yet, as a value
  // once read is at least 1.
  int _rowLength = 0;
};

/// One route up close: his picture, name and stages, and the button that chooses him.
class CollectEventChangePartnerDetailController : public Component {
 public:
  static void Describe(Schema<CollectEventChangePartnerDetailController>& schema);

  // Waits for the picture before the detail becomes visible, so the caller must run it as a
  // routine.
  Routine Show(ChangePartnerRoute model);
  void Hide();
  void SetStatus(int64_t totalCollectItemCount, int64_t totalTouchCount);
  void OnSubmit();

 private:
  Routine OnRouteChanged(ChangePartnerRoute model);

  Ref<Text> _totalCollectItemCountLabel;
  Ref<Text> _totalCollectItemCount;
  Ref<Text> _totalTouchCount;
  Ref<Image> _charaImage;
  Ref<Text> _routeName;
  Ref<Button> _submitButton;
  Ref<GameObject> _nowSelectImage;
  Ref<GameObject> _completeImage;
  Ref<CollectEventChangePartnerDetailStageListViewController> _listViewController;
  Ref<CollectEventChangePartnerController> _changePartnerController;
  // Set by Show and emptied by Hide; without it a submit does nothing.
  std::optional<ChangePartnerRoute> model;
};

/// The partner's greeting after a choice, with his voice; a tap on his picture says it again.
class CollectEventChangePartnerSelectedModal : public Modal {
 public:
  static void Describe(Schema<CollectEventChangePartnerSelectedModal>& schema);

  // To be awaited before Show, which needs the reply for the voice.
  Routine Init(ChangePartnerRoute model, events::TouchSelect touchSelect, Component& context,
               Callback<> onClose);
  void Show() override;
  void PlayVoice();
  void OnCloseButtonClicked();
  // Whichever button is reported, the greeting closes; both arguments are ignored.
  void OnClickButton(Ref<Modal>, int) { OnCloseButtonClicked(); }

 protected:
  Ref<Text> _messageText;
  Ref<Text> _voiceText;
  Ref<Image> _charaImage;
  Ref<Button> _closeButton;
  Ref<Button> _thumbnailButton;
  // Called once per close, before the modal is destroyed; it may be empty.
  Callback<> onClose;
  // Empty until Init, and PlayVoice does nothing while it is.
  std::optional<events::TouchSelect> touchSelect;
};

}  // namespace meridian::collect_event

/*
 * Declares the history screen, its list and its cell. The screen owns the resource loader, and the
 * cells reach it through their controller.
 */
#pragma once

#include "scenes/gacha/barter/barterstamp_controller.h"

namespace meridian::barter {

class BarterstampHistoryListViewCell;

class BarterstampHistoryListViewController : public DataListView<BarterstampHistoryModel> {
 protected:
  // The same height for every row, so it does not depend on the model.
  float CellHeightAtIndex(int) override { return 200; }
};

/// The exchanges made so far, as the server lists them.
class BarterstampHistoryController : public Component {
 public:
  static void Describe(Schema<BarterstampHistoryController>& schema);

  // A reference into the controller, valid only as long as the screen lives.
  const BarterstampResourceLoader& GetResourceLoader() const { return _resourceLoader; }

 private:
  Routine Start() override;

  Ref<GameObject> _noRecordMessage;
  Ref<BarterstampHistoryListViewController> _barterstampHistoryListViewController;
  BarterstampResourceLoader _resourceLoader;
};

class BarterstampHistoryListViewCell : public ListViewCell<BarterstampHistoryModel> {
 public:
  static void Describe(Schema<BarterstampHistoryListViewCell>& schema);

  void UpdateContent(const BarterstampHistoryModel& model) override;

 private:
  Ref<Image> _thumbnailImage;
  Ref<Text> _itemName;
  Ref<Text> _exchangeDate;
  Ref<Text> _exchangeResult;
  Ref<GameObject> _texStoryIcon;
  // May be empty until the first update, which then looks it up among the parents.
  Ref<BarterstampHistoryController> _controller;
};

}  // namespace meridian::barter

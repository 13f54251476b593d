#pragma once

#include <vector>
#include "story/driver/backlog/text_log_cell.h"

namespace meridian::story {

/// The rows of the backlog, each as high as its text.
class TextLogListViewController : public ListViewController<TextLogCellData> {
 public:
  static void Describe(Schema<TextLogListViewController>& schema);

  /// Shows the bottom end, with the latest page.
  void SetTextLogRows(const std::vector<TextLogRow>& cells, const NovelContext& context);
  const std::vector<TextLogCellData>& GetData() override { return _rows; }

 private:
  float CellHeightAtIndex(int index) override { return _rows[index].GetHeight(*_calcurator); }

  std::vector<TextLogCellData> _rows;
  /// A hidden label, so that rows can be measured without being made.
  Ref<Text> _calcurator;
};

}  // namespace meridian::story

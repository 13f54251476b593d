/*
 * Rebuilds the backlog's rows from the log with the variables' present values, then refreshes the
 * list and scrolls it.
 */
#include "story/driver/backlog/text_log_list_view_controller.h"

#include "platform/controls/scroll_view.h"

namespace meridian::story {

MERIDIAN_COMPONENT(TextLogListViewController);

void TextLogListViewController::Describe(Schema<TextLogListViewController>& schema) {
  schema.Inherit<ListViewBase>();
  schema.Field("_calcurator", &TextLogListViewController::_calcurator);
}

void TextLogListViewController::SetTextLogRows(const std::vector<TextLogRow>& cells,
                                               const NovelContext& context) {
  _rows.clear();
  for (const TextLogRow& row : cells) _rows.emplace_back(row, context);
  // GetData and CellHeightAtIndex both read _rows, so the rows must be complete before the list is
  // refreshed.
  UpdateContents();
  CachedScrollRect()->SetVerticalNormalizedPosition(0);
  OnScrollPosChanged({0, 0});
}

}  // namespace meridian::story

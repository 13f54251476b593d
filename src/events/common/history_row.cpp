/*
 * Fills the texts of one history row and lines up its values. The sign of a change is settled by
 * `HistoryChange` and only turned into text when the row is shown.
 */
#include "events/common/history_row.h"

#include <algorithm>

#include "events/common/formatter.h"
#include "foundation/text/format.h"
#include "platform/text/text.h"
#include "ui/localize.h"

namespace meridian::events {

// From 500 to 300 with a count of 200 gives -200. Equal amounts leave the count as it is.
int HistoryChange(int historyFrom, int historyTo, int count) {
  return historyTo - historyFrom < 0 ? -count : count;
}

std::string FormatHistoryChange(int change) {
  return change == 0 ? "" : FormatNumber(change, "+#,0;-#,0");
}

void HistoryRowView::Show(const HistoryRowText& row) const {
  title->SetText(row.title);
  timeLabel->SetText(row.timeLabel);
  timeValue->SetText(Formatter::FormatCollectItemHistoryDateTime(row.timestamp));
  statusLabel->SetText(row.statusLabel);
  statusValue->SetText(Localize("COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_STATUS_FONRMAT",
                                FormatNumber(row.from, "#,0"), FormatNumber(row.to, "#,0"),
                                FormatHistoryChange(row.change)));
  // Measured after the texts are set, since the preferred widths depend on them. Labels of 60 and
  // 80 with the default spacing both become 84 wide.
  const float width = std::max(statusLabel->GetPreferredWidth(), timeLabel->GetPreferredWidth()) +
                      labelRightSpacing;
  for (const Ref<Text>& label : {timeLabel, statusLabel}) {
    label->Object().SetSize({width, label->Object().GetSize().y});
  }
}

}  // namespace meridian::events

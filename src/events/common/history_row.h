#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace meridian {
class Text;
}

namespace meridian::events {

/// The change of a history row: `count` as the server sends it, negated when the value fell.
int HistoryChange(int historyFrom, int historyTo, int count);
/// "+1,200" for a gain, "-200" for a loss, nothing for none.
std::string FormatHistoryChange(int change);

/// What one row of an event's history says: a title, when, and how a value went from one amount
/// to another.
struct HistoryRowText {
  std::string title;
  std::string timeLabel;
  int64_t timestamp = 0;
  std::string statusLabel;
  int from = 0;
  int to = 0;
  int change = 0;
};

/// The texts of a history row, which every kind of event lists alike: its two labels take the
/// width of the longer, so that the values line up.
struct HistoryRowView {
  void Show(const HistoryRowText& row) const;

  Ref<Text> title, timeLabel, timeValue, statusLabel, statusValue;
  float labelRightSpacing = 4;
};

}  // namespace meridian::events

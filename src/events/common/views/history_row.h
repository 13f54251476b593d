#pragma once

#include <cstdint>
#include <string>

#include <memory>
#include <vector>

#include "foundation/option.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/views/data_view.h"

namespace meridian {
class Image;
class PackageDataRequest;
class Text;
}  // namespace meridian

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

/// The rows of an event's history list.
class HistoryListView : public DataListView<HistoryRowText> {};

/// One row of an event's history list, through `HistoryRowView`.
class HistoryListViewCell : public ListViewCell<HistoryRowText> {
 public:
  static void Describe(Schema<HistoryListViewCell>& schema);
  void UpdateContent(const HistoryRowText& row) override;

 private:
  Ref<Text> _titleRibbon, _timeLabel, _timeValue, _statusLabel, _statusValue;
  float _labelRightSpacing = 4;
};

class EventScene;
struct EventRecord;

/// An event's history, one row for each change, under the event's header while it runs and the
/// common one after. Each kind says which event it lists, what it asks and how a reply reads.
class EventHistoryScreen : public Component {
 public:
  static void Describe(Schema<EventHistoryScreen>& schema);

 protected:
  /// What one reply lists.
  struct Listing {
    std::vector<HistoryRowText> rows;
    /// Whether the "no history" words show.
    bool none = true;
    int64_t timestamp = 0;
  };

  /// Finds the kind's running event, once its frame is done, and keeps it; null for none.
  virtual std::shared_ptr<const EventRecord> FindEvent() = 0;
  /// The kind's pictures, of which the screen's pattern comes.
  virtual const PackageDataRequest& Package() const = 0;
  /// Asks for the history; nothing when no reply came.
  virtual Task<Option<Listing>> Ask() = 0;
  /// The title's key, and the title shown.
  virtual const char* TitleKey() const = 0;
  virtual std::string Title() const = 0;
  /// Whether the common header shows the title at once, as well as the event's.
  virtual bool TitlesCommonHeader() const { return false; }
  /// Whether, while the event runs, the back button leads to `Back`.
  virtual bool HasOwnBack() const = 0;
  virtual void Back() const = 0;

 private:
  Routine Start() override;

  Ref<EventScene> _eventComponent;
  Ref<HistoryListView> _listViewController;
  Ref<GameObject> _noRecordMessage;
  Ref<Image> backgroundImage;
};

}  // namespace meridian::events

#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "scenes/story/chapters/views/chapter_view_cell.h"

namespace meridian::story {

using ChapterSelectEvent = Event<const UserChapterStatus&>;

/// The chapters' rows. A prompt marks the one that is selected.
class ChapterViewController : public ListViewController<ChapterCellItem> {
 public:
  static constexpr float RowHeight = 127;

  void AddChapters(const std::vector<UserChapterStatus>& chapters);
  /// The chapter that has the prompt.
  Option<UserChapterStatus> GetCurrent() const;
  Option<UserChapterStatus> FirstOption() const;

  void SetPromptVisible(const UserChapterStatus& status);
  bool IsPromptVisible(const UserChapterStatus& status) const;
  /// By number, which the chapters of the two routes may share.
  bool IsSelected(const UserChapterStatus& status) const;

  /// Scrolls a row as near to the middle as it can come.
  Routine Centering(int index, float seconds);
  /// By value: a listener may rebind the row that it came from.
  void OnChapterSelected(UserChapterStatus status) { _onChapterSelected.Invoke(status); }
  ChapterSelectEvent& GetChapterSelectEvent() { return _onChapterSelected; }

 private:
  const std::vector<ChapterCellItem>& GetData() override { return _items; }
  float CellHeightAtIndex(int) override { return RowHeight; }
  float GetCenteringPosition(int index);

  ChapterSelectEvent _onChapterSelected;
  std::vector<ChapterCellItem> _items;
};

}  // namespace meridian::story

/*
 * Holds the list of chapters, keeps track of which one has the prompt, and scrolls a row towards
 * the middle. The selection has no field of its own: it is the item whose prompt flag is set, and
 * GetCurrent finds it by searching. Changes to the items are followed by UpdateContents, which
 * brings the rows up to date.
 */
#include "scenes/story/chapters/views/chapter_view_controller.h"

#include <algorithm>

#include "platform/controls/scroll_view.h"
#include "platform/scene/templates/schema.h"
#include "platform/tween/tween.h"

namespace meridian::story {

MERIDIAN_COMPONENT(ChapterViewController);

void ChapterViewController::AddChapters(const std::vector<UserChapterStatus>& chapters) {
  _items.clear();
  // Every new item starts without a prompt, so replacing the chapters also clears the selection
  // until SetPromptVisible is called.
  for (const UserChapterStatus& status : chapters) _items.push_back({false, status});
  UpdateContents();
}

Option<UserChapterStatus> ChapterViewController::GetCurrent() const {
  const auto prompted = std::ranges::find_if(_items, &ChapterCellItem::IsPromptVisible);
  if (prompted == _items.end()) return {};
  return prompted->Status;
}

Option<UserChapterStatus> ChapterViewController::FirstOption() const {
  if (_items.empty()) return {};
  return _items.front().Status;
}

void ChapterViewController::SetPromptVisible(const UserChapterStatus& status) {
  bool isPlaced = false;
  for (ChapterCellItem& item : _items) {
    // Only the first item with the code gets the prompt, even if the code occurs twice. If no item
    // has it, every prompt is cleared and GetCurrent returns nothing.
    item.IsPromptVisible = !isPlaced && item.Status.ChapterCode() == status.ChapterCode();
    isPlaced |= item.IsPromptVisible;
  }
  UpdateContents();
}

bool ChapterViewController::IsPromptVisible(const UserChapterStatus& status) const {
  const auto current = GetCurrent();
  return current && current->ChapterCode() == status.ChapterCode();
}

bool ChapterViewController::IsSelected(const UserChapterStatus& status) const {
  const auto current = GetCurrent();
  return current && current->Number() == status.Number();
}

// Returns a scroll position from 1 at the top to 0 at the bottom. With ten rows and a view that
// shows 0.4 of the content, row 4 has its middle at 0.45 and gives 1 - 0.25 / 0.6, about 0.58. Row
// 0 gives 1.25 and row 9 gives -0.25, which the clamp turns into 1 and 0.
float ChapterViewController::GetCenteringPosition(int index) {
  const float content = CachedScrollRect()->GetContent()->GetSize().y;
  const float view = Object().GetSize().y;
  // Content that fits has nowhere to scroll, and at equal sizes the division by 1 - shown would be
  // by zero.
  if (_items.empty() || content <= view) return 1;
  const float middle = (index + 0.5f) / _items.size();
  const float shown = view / content;
  return Clamp01(1 - (middle - shown / 2) / (1 - shown));
}

Routine ChapterViewController::Centering(int index, float seconds) {
  const Ref<ScrollView> scroll = CachedScrollRect();
  const float target = GetCenteringPosition(index);
  if (seconds == 0 || target == scroll->GetVerticalNormalizedPosition()) {
    scroll->SetVerticalNormalizedPosition(target);
    UpdateContents();
    co_return;
  }
  // The lambdas hold their own copy of the reference, as the tween calls them after this point.
  co_await Tween::To(
      scroll, [scroll] { return scroll->GetVerticalNormalizedPosition(); },
      [scroll](float position) { scroll->SetVerticalNormalizedPosition(position); }, target,
      seconds);
}

}  // namespace meridian::story

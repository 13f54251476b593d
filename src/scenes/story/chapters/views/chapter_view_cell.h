/*
 * Declares the row and the item it is bound to, which pairs a chapter's status with whether the
 * prompt shows on it.
 */
#pragma once

#include "story/content/chapters/user_chapter_status.h"
#include "ui/views/list_view.h"

namespace meridian {
class Text;
}

namespace meridian::story {

class Gauge;
class LetterIcon;
class MissionIcon;
class PovButton;

struct ChapterCellItem {
  bool IsPromptVisible = false;
  UserChapterStatus Status;
};

/// One chapter's row, on a button. It is named "Chapter_" and the chapter's code.
class ChapterViewCell : public ListViewCell<ChapterCellItem> {
 public:
  static void Describe(Schema<ChapterViewCell>& schema);

  void UpdateContent(const ChapterCellItem& item) override;
  // Changes only the object on screen. The item in the list keeps its own flag, and the next
  // UpdateContent applies that again.
  void ShowPrompt(bool isShown) { _prompt->SetActive(isShown); }
  // The reference shows another chapter once the row is rebound, so copy the status to keep it.
  const UserChapterStatus& GetChapterStatus() const { return _chapterStatus; }

 private:
  void Select();
  void Place(GameObject& mark, bool isOverCover);

  Ref<Text> _chapterNo;
  Ref<Text> _title;
  Ref<GameObject> _latestMark;
  Ref<MissionIcon> _missionIcon;
  Ref<LetterIcon> _letterIcon;
  Ref<PovButton> _povButton;
  Ref<Gauge> _gauge;
  Ref<GameObject> _prompt;
  Ref<GameObject> _cover;
  UserChapterStatus _chapterStatus;
};

}  // namespace meridian::story

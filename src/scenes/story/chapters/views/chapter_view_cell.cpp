/*
 * Fills one list row from a chapter's item and reports a press on it to the list's controller.
 * UpdateContent keeps its own copy of the status, which Place and Select read later, and hands the
 * status on to the marks. A disabled chapter gets a cover over its row, and a letter or
 * point-of-view story that is still readable from the past is moved onto that cover.
 */
#include "scenes/story/chapters/views/chapter_view_cell.h"

#include "platform/controls/button.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/story/chapters/views/chapter_marks.h"
#include "scenes/story/chapters/views/chapter_view_controller.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"

namespace meridian::story {
namespace {

// Chapters on neither route use the common title. The chapter's number is passed to Localize along
// with the key.
const char* GetNumberKey(const std::string& route) {
  if (RouteType::IsRouteA(route)) return "ROUTE_A_TYPE";
  if (RouteType::IsRouteB(route)) return "ROUTE_B_TYPE";
  return "CHAPTER_CELL_TITLE";
}

}  // namespace

MERIDIAN_COMPONENT(ChapterViewCell);

void ChapterViewCell::Describe(Schema<ChapterViewCell>& schema) {
  schema.Field("_chapterNo", &ChapterViewCell::_chapterNo);
  schema.Field("_title", &ChapterViewCell::_title);
  schema.Field("_latestMark", &ChapterViewCell::_latestMark);
  schema.Field("_missionIcon", &ChapterViewCell::_missionIcon);
  schema.Field("_letterIcon", &ChapterViewCell::_letterIcon);
  schema.Field("_povButton", &ChapterViewCell::_povButton);
  schema.Field("_gauge", &ChapterViewCell::_gauge);
  schema.Field("_prompt", &ChapterViewCell::_prompt);
  schema.Field("_cover", &ChapterViewCell::_cover);
  schema.Handler("Select", &ChapterViewCell::Select);
}

void ChapterViewCell::UpdateContent(const ChapterCellItem& item) {
  // The reference is to the cell's copy, not to the item. It must be set first, because Place
  // reads _chapterStatus.
  const UserChapterStatus& status = _chapterStatus = item.Status;
  Object().SetName("Chapter_" + status.ChapterCode());
  GetComponent<Button>()->SetInteractable(status.IsEnabled);
  _chapterNo->SetText(Localize(GetNumberKey(status.RouteType()), status.Number()));
  _title->SetText(status.Master.title);
  _latestMark->SetActive(status.IsNew);
  _gauge->SetCurrentPosition(status);
  _missionIcon->SetMission(status);

  // What was received or bought in an earlier reading stays within reach on a covered row.
  _letterIcon->SetLetter(status.Letter);
  Place(_letterIcon->Object(), status.Letter == LetterStatus::ReadableByPastReceived);
  _povButton->SetState(status.Pov);
  Place(_povButton->Object(), status.Pov == PovStatus::ReadableByPastPurchasement);
  _cover->SetActive(!status.IsEnabled);
  // This follows both Place calls, since changing a mark's parent can change the order of the
  // row's children.
  _cover->SetAsLastSibling();
  ShowPrompt(item.IsPromptVisible);
}

void ChapterViewCell::Place(GameObject& mark, bool isOverCover) {
  // On a hidden cover the mark would be hidden too.
  const bool isCovered = !_chapterStatus.IsEnabled;
  // Both outcomes set a parent, so a mark that an earlier binding put on the cover returns to the
  // row. Keeping the world position stops it from moving on screen when its parent changes.
  mark.SetParent(isOverCover && isCovered ? *_cover : Object(), /*keepWorld=*/true);
}

void ChapterViewCell::Select() {
  GetSound().Play(SoundChannelKind::Se, "BUILDIN_SE/2001");
  Object().GetComponentInParent<ChapterViewController>()->OnChapterSelected(_chapterStatus);
}

}  // namespace meridian::story

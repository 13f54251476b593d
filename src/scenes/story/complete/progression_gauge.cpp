/*
 * Shows how far into a chapter the reader has come, as a label, a message and two rows of marks.
 * One position drives both rows, and marks are switched on but not off again, so the gauge relies
 * on the template to start with them hidden and on being set once.
 */
#include "scenes/story/complete/progression_gauge.h"

#include <algorithm>

#include "foundation/log.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "story/content/chapters/story_chapter.h"
#include "ui/localize.h"

namespace meridian::story::ticket_complete {
namespace {

// Only the common route shows its chapter number; any other route that isn't A is labelled as B.
std::string GetChapterLabel(const std::string& route, int chapterNo) {
  if (RouteType::IsCommon(route)) return Localize("CHAPTER_NO_SIMPLE", chapterNo);
  return Localize(RouteType::IsRouteA(route) ? "ROUTE_A_TYPE" : "ROUTE_B_TYPE");
}

void ActivateAt(const std::vector<Ref<GameObject>>& marks, int position) {
  if (marks.empty()) return;
  // Keeps the index inside the list: with four marks, position 5 lights the fourth and position 0
  // the first, each with a warning. The empty list has to return earlier, since `std::clamp` needs
  // a lower bound no greater than the upper one.
  const int shown = std::clamp(position, 1, static_cast<int>(marks.size()));
  if (shown != position) LogWarning("The progression gauge has no position {}", position);
  marks[shown - 1]->SetActive(true);
}

}  // namespace

MERIDIAN_COMPONENT(ProgressionGauge);

void ProgressionGauge::Describe(Schema<ProgressionGauge>& schema) {
  schema.Field("_gaugeFragments", &ProgressionGauge::_gaugeFragments);
  schema.Field("_indicators", &ProgressionGauge::_indicators);
  schema.Field("_message", &ProgressionGauge::_message);
  schema.Field("_chapterNo", &ProgressionGauge::_chapterNo);
}

void ProgressionGauge::SetGaugeParameter(const std::string& route, int chapterNo,
                                         int positionInChapter) {
  _chapterNo->SetText(GetChapterLabel(route, chapterNo));
  _message->SetText(Localize("READ_COMPLETE_MESSAGE", chapterNo, positionInChapter));
  ActivateAt(_gaugeFragments, positionInChapter);
  ActivateAt(_indicators, positionInChapter);
}

}  // namespace meridian::story::ticket_complete

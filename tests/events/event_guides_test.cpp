/*
 * Checks two halves of the guide feature: finding and paging through a guide held as raw JSON
 * text, and remembering which guides were read. The first half needs nothing but parsing, so it
 * uses plain tests. The second writes its marks into user settings and therefore runs on the
 * engine fixture. Those marks share one text for all events, so the lookups must tell similar
 * codes apart.
 */
#include "core/user/user_config.h"
#include "events/common/frame/guides.h"
#include "events/scenario/common/scenario_event_guide.h"
#include "events/scenario/event_mst.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"

namespace meridian {
namespace {

using events::Guide;
using events::GuideStorage;

TEST(EventGuide, OnlyAGuideWithPagesIsShown) {
  const struct {
    const char* file;
    int pages;  // -1 when there is nothing to show
  } kCases[] = {
      {R"({"guides": {"top": {"title": "T", "images": [{"id": "1"}, {"id": "2"}]}}})", 2},
      {R"({"guides": {"top": {"title": "T", "images": []}}})", -1},
      {R"({"guides": {"top": {"title": "T"}}})", -1},
      {R"({"guides": {"top": {"images": [{"id": "1"}, 7]}}})", -1},
      {R"({"guides": {"friend": {"images": [{"id": "1"}]}}})", -1},
      {R"({"pages": {}})", -1},
      {"[1, 2]", -1},
      {"not json", -1},
      {"", -1},
  };
  for (const auto& each : kCases) {
    const auto guide = Guide::Find(each.file, "top");
    // A missing guide maps to -1 rather than 0, so a guide returned with no pages would fail its
    // row instead of passing as absent.
    EXPECT_EQ(guide ? static_cast<int>(guide->SequenceDataList().size()) : -1, each.pages)
        << each.file;
  }
}

TEST(EventGuide, PagesAdvanceUntilTheLast) {
  auto guide = *Guide::Find(R"({"guides": {"top": {"title": "Dawn", "images":
    [{"id": "a", "scroll": 1}, {"id": "b", "scroll": 2}, {"id": "c"}]}}})",
                            "top");
  EXPECT_EQ(guide.Title(), "Dawn");
  std::vector<std::pair<std::string, bool>> seen;
  // Each page is recorded before the check, and the check comes before the step, so the last page
  // is included and ProcessSequence is not called beyond it.
  while (true) {
    seen.emplace_back(guide.CurrentSequenceData().image_name, guide.HasNextSequence());
    if (!guide.HasNextSequence()) break;
    guide.ProcessSequence();
  }
  EXPECT_EQ(seen,
            (std::vector<std::pair<std::string, bool>>{{"a", true}, {"b", true}, {"c", false}}));
  // A scroll value counts only when it is exactly 1, so the 2 on page "b" reads as false.
  EXPECT_TRUE(guide.SequenceDataList()[0].is_scroll);
  EXPECT_FALSE(guide.SequenceDataList()[1].is_scroll);
}

class EventGuideStorageTest : public EngineTest {};

TEST_F(EventGuideStorageTest, AReadMarkHoldsForItsEventAndKindOnly) {
  const EventMst::ScenarioEvent first(JsonObject{{"event_cd", "e1"}});
  // "e12" begins with "e1", so a lookup that matched bare prefixes would wrongly find the mark of
  // the first event.
  const EventMst::ScenarioEvent second(JsonObject{{"event_cd", "e12"}});
  EXPECT_FALSE(GuideStorage::IsReaded(first, 0));
  GuideStorage::Save(first, 0);
  EXPECT_EQ(UserConfig::GetScenarioEventGuideStatus(), ",e1:0");
  EXPECT_TRUE(GuideStorage::IsReaded(first, 0));
  EXPECT_FALSE(GuideStorage::IsReaded(first, 2));
  EXPECT_FALSE(GuideStorage::IsReaded(second, 0));
  GuideStorage::Save(second, 2);
  GuideStorage::Save(second, 2);
  // Save appends without looking for an existing mark, so saving twice leaves ",e12:2" twice. The
  // lookup has to tolerate such doubles.
  EXPECT_EQ(UserConfig::GetScenarioEventGuideStatus(), ",e1:0,e12:2,e12:2");
  EXPECT_TRUE(GuideStorage::IsReaded(second, 2));
  EXPECT_FALSE(GuideStorage::IsReaded(EventMst::ScenarioEvent(JsonObject{{"event_cd", "e"}}), 0));
}

}  // namespace
}  // namespace meridian

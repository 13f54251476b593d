#include "events/common/formatter.h"
#include "events/common/notices/fever_check.h"
#include "events/common/notices/main_part_scene_component.h"
#include "foundation/date_time.h"
#include "tests/support/core_test.h"

namespace meridian {
namespace {

using MessageType = CollectItemAppielPopupMessageMaker::MessageType;
using EventNoticesTest = CoreTest;

constexpr int64_t kSixHours = 21600;

JsonObject MakeEventWithFever(const std::string& code, int electionFlag = 0) {
  constexpr int64_t kEnd = 100000;
  const JsonObject fever{{"fever_cd", code},
                         {"event_fever_cd", code},
                         {"type", "both"},
                         {"ended_at", kEnd},
                         {"fever_ended_at", kEnd}};
  return {{"event_cd", code},
          {"ended_at", kEnd},
          {"election_flg", electionFlag},
          {"fever_list", JsonArray{fever}}};
}

const JsonObject kTwoEvents{
    {"event_list", JsonArray{MakeEventWithFever("a"), MakeEventWithFever("b")}}};

TEST_F(EventNoticesTest, AFeverIsAnnouncedAgainAfterSixHoursAndANewOneAtOnce) {
  using namespace collect_event::CheckFeverService;
  const JsonObject oneEvent{{"event_list", JsonArray{MakeEventWithFever("a")}}};
  SaveShowModalLog(*Check(100, oneEvent), 100);
  EXPECT_FALSE(Check(100 + kSixHours - 1, oneEvent));
  EXPECT_TRUE(Check(100 + kSixHours, oneEvent));
  EXPECT_EQ(Check(101, kTwoEvents)->event_cd, "b");
  EXPECT_FALSE(Check(100001, kTwoEvents));
}

TEST_F(EventNoticesTest, AScenarioFeverIsOnlyForPlayersWhoEntered) {
  using namespace scenario_event::CheckFeverService;
  const JsonObject status =
      Json::Parse(R"({"scenario": [{"event_cd": "a", "entry_at": -1}, {"event_cd": "b"}]})")
          .Members();
  EXPECT_FALSE(Check(100, {}, kTwoEvents));
  const auto fever = Check(100, status, kTwoEvents);
  EXPECT_EQ(fever->event_cd, "b");
  SaveShowModalLog(*fever, 100);
  EXPECT_FALSE(Check(101, status, kTwoEvents));
}

class MainPartTest : public CoreTest {
 protected:
  static Ref<CollectEventMainPartSceneComponent> MakePart(const std::string& kind) {
    return Build("<Object><" + kind + R"(EventMainPartSceneComponent
          _storyFeverAppeilObjects="#Story" _minigameFeverAppeilObjects="#Minigame"
          _collectEventCollectItemAppielPopupPrefab="Prefabs/CollectItemAppielPopup"
          _collectEventCollectItemAppielPopupPrefabTransform="#."/>
        <Object id="Story"/><Object id="Minigame"/></Object>)")
        ->GetComponent<CollectEventMainPartSceneComponent>();
  }
};

TEST_F(MainPartTest, AnElectionShowsStoryRibbonsOnlyWhereTheScreenAllowsThem) {
  const auto part = MakePart("Collect");
  const auto election = std::make_shared<CollectMst::CollectEvent>(MakeEventWithFever("a", 1));
  part->LoadMasterData(nullptr, 5, true);
  EXPECT_FALSE(Shown("Story") || Shown("Minigame"));
  part->LoadMasterData(election, 5, false);
  EXPECT_TRUE(!Shown("Story") && Shown("Minigame"));
  part->LoadMasterData(election, 5, true);
  EXPECT_TRUE(Shown("Story"));
}

TEST_F(MainPartTest, TheAppealPopupNeedsAMessageAndCanBeClosed) {
  const JsonObject status =
      Json::Parse(R"({"collect": [{"minigame_gain": {"message_text": "gain"}}]})").Members();
  const auto part = MakePart("Collect");
  EXPECT_FALSE(part->MakeCollectItemAppielPpoup(MessageType::CompleteTicket, status));
  EXPECT_FALSE(part->MakeCollectItemAppielPpoup(MessageType::MinigameTop, {}));
  EXPECT_FALSE(MakePart("Elect")->MakeCollectItemAppielPpoup(MessageType::MinigameTop, status));

  const auto popup = part->MakeCollectItemAppielPpoup(MessageType::MinigameTop, status);
  EXPECT_FALSE(Shown("AppealMessage"));
  popup->Show();
  EXPECT_EQ(TextOf(Shown("AppealMessage")), "gain");
  Press(Shown("AppealClose"));
  EXPECT_FALSE(Shown("AppealMessage"));
}

TEST_F(EventNoticesTest, DatesAreWrittenInLocalTime) {
  const int64_t time = DateTime::Local(2021, 3, 1, 9, 5).UnixSeconds();
  EXPECT_EQ(events::Formatter::FormatSimpleDatetime(time), "3/1(週一)09:05");
  EXPECT_EQ(events::Formatter::FormatCollectItemHistoryDateTime(time), "2021/03/01 09:05");
}

}  // namespace
}  // namespace meridian

/*
 * Turns the server's replies and the event's master data into plain values for the story screens:
 * row states, the way on after a ticket, card order and the text of the route dialog. The
 * functions keep no state and touch no scene object, so the same input gives the same result.
 * RouteShortfall is the one measure of a missing event parameter; DescribeRouteChoice builds its
 * lines from it.
 */
#include "events/scenario/story/story_models.h"

#include <algorithm>
#include <charconv>

#include "events/scenario/common/utility.h"
#include "foundation/log.h"
#include "foundation/text/format.h"
#include "ui/localize.h"

namespace meridian::scenario_event::story {
namespace {

constexpr int kClearedGauge = 6;
constexpr char kLoveMission[] = "119";
constexpr char kRouteMission[] = "117";

// The whole text must be a number: "2" gives 2, while "2x" or an empty text is logged and counts
// as 0, which DescribeChapter treats as reading chapter 1.
int ReadStoryStatus(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    LogWarning("The event's story status '{}' is no chapter number", text);
    return 0;
  }
  return value;
}

}  // namespace

ChapterRowState DescribeChapter(const Story::Chapter& chapter, const UserStatus& status,
                                const StoryList& storyList, bool isSecretEndOpen) {
  ChapterRowState row;
  const int n = chapter.story_num;
  const bool isCommon = chapter.route_type.empty() || chapter.route_type == "0";
  const int s = ReadStoryStatus(status.story_status);
  const int t = storyList.ticket_no;
  // After the branch the row whose route type matches the player's is in progress, and the common
  // chapters count as cleared whatever their number. Before it, chapter numbers decide.
  if (status.IsBranched()) {
    row.inProgress = status.route_type == chapter.route_type;
    row.cleared = isCommon;
  } else {
    // Status 2 with ticket 3 next: chapter 2 is in progress. Status 2 with ticket 1 next: a common
    // chapter 2 drops back to cleared, and a common chapter 3 becomes the one in progress.
    row.inProgress = s == n || (s == 0 && n == 1);
    // With the first ticket next, chapter s is behind and the common chapter after it is read.
    if (t == 1 && s > 0) {
      if (n == s + 1 && isCommon) {
        row.inProgress = true;
      } else if (n == s) {
        row.inProgress = row.inProgress && !isCommon;
      }
    }
    // The current chapter can be in progress and cleared at once, since s equals n there. The
    // gauge therefore tests inProgress first and shows the next ticket's number, not the full
    // gauge.
    row.cleared = s >= n;
  }
  row.covered = !row.inProgress && !row.cleared;
  row.secretDescription = row.covered && !isSecretEndOpen && chapter.route_type == "c";
  row.gauge = row.inProgress ? t : row.cleared ? kClearedGauge : 0;
  int lastOrder = 0;
  for (const auto& mission : chapter.mission) {
    row.missionMarks.push_back(mission.order_no);
    lastOrder = std::max(lastOrder, mission.order_no);
    row.loveMission = row.loveMission || mission.mission_type == kLoveMission;
    const bool notices =
        mission.mission_type == kLoveMission || mission.mission_type == kRouteMission;
    row.missionOccurred =
        row.missionOccurred || (notices && mission.mission_cd == storyList.mission_cd);
  }
  if (!chapter.mission.empty()) {
    // In the chapter being read, the missions are behind once the last one's order is below the
    // next ticket and none of the noticed ones is waiting: a last order of 3 counts from ticket 4.
    row.missionCleared = row.inProgress ? lastOrder < t && !row.missionOccurred : row.cleared;
  }
  return row;
}

std::string ChapterVoiceTiming(const UserStatus& status) {
  if (status.story_status == "0" || status.story_status == "1") return "chp_1";
  if (status.story_status == "2") return "chp_2";
  if (status.story_status == "3") return "chp_3";
  return "";
}

// The order matters where several hold: an unlocked epilogue wins over the end of the route, and
// the end of the route over the end of a chapter.
WayOn ChooseWayOn(const SceneParam& param, bool unlockEpilogue) {
  if (unlockEpilogue) return WayOn::Epilogue;
  if (param.IsLastTicketInStory()) return WayOn::EventMyPage;
  if (param.IsLastTicketInChapter()) return WayOn::StoryList;
  return WayOn::NextTicket;
}

// Ticket 3 of 6 sets index 2 alone. A ticket number outside 1 to the last one sets nothing, and a
// negative last number gives an empty gauge.
std::vector<bool> TicketGauge(int ticketNo, int lastTicketNo) {
  std::vector<bool> shown(std::max(lastTicketNo, 0));
  for (int i = 0; i < lastTicketNo; ++i) shown[i] = i == ticketNo - 1;
  return shown;
}

int GetDisplayOrder(const Bonus& bonus) {
  const auto& order = Consts::StoryConfig::ClearBonusDisplayPriority;
  const auto found = std::ranges::find(order, bonus.bonus_type);
  return found == order.end() ? 999 : static_cast<int>(found - order.begin());
}

// The sort has to be stable: bonuses of one type, and all the unlisted ones, share an order number
// and would otherwise lose the order of the reply.
std::vector<const Bonus*> SortForDisplay(std::vector<const Bonus*> bonuses) {
  std::ranges::stable_sort(bonuses, {}, [](const Bonus* bonus) { return GetDisplayOrder(*bonus); });
  return bonuses;
}

std::string ClearCardName(const PresentCatalogue& presents, const std::string& presentCode) {
  const auto item = presents.Find(presentCode);
  if (!item) return "";
  return presents.GetCaption(PresentCatalogue::CaptionStyle::NameFirst, item->Kind,
                             item->TargetCode, presentCode);
}

}  // namespace meridian::scenario_event::story

namespace meridian::scenario_event::story {
namespace {

int Required(const StoryNextticket& next, const std::string& type) {
  if (type == "a") return next.required_a_parameter;
  if (type == "b") return next.required_b_parameter;
  if (type == "c") return next.required_c_parameter;
  return 0;
}

std::string EndingLine(const std::string& upper, const std::string& name, int lack) {
  const std::string key = "SCENARIO_EVENT_ROUTE_MISSION_CONFIRM_MODAL_CONTENTS_CASE_" + upper;
  return lack > 0 ? Localize(key + "_ROUTE_NG", name, Format("{0:#,0}", lack))
                  : Localize(key + "_ROUTE_OK", name);
}

}  // namespace

// With 300 required and 120 held the result is 180; with 500 held it is 0, since a surplus is cut
// off.
int RouteShortfall(const StoryNextticket& next, const UserStatus& status, const std::string& type) {
  return std::max(0, Required(next, type) - status.event_p);
}

RouteChoice DescribeRouteChoice(const ScenarioEvent& mst, const UserStatus& status,
                                const StoryList& storyList, const StoryNextticket& next) {
  RouteChoice choice;
  const std::string a = Utility::CurrentRouteEndNameA(mst, status);
  const std::string b = Utility::CurrentRouteEndNameB(mst, status);
  const std::string c = Utility::CurrentRouteEndNameC(mst, status);
  choice.text = EndingLine("A", a, RouteShortfall(next, status, "a")) + "\n" +
                EndingLine("B", b, RouteShortfall(next, status, "b")) + "\n";
  choice.hasSecretEnding = std::ranges::any_of(mst.end_name_list, [&](const Endname& end) {
    return end.event_route_cd == status.event_route_cd && end.route_type == "c";
  });
  choice.isSecretOpen = Utility::IsOpenRouteEndC(mst, status, storyList);
  // A route without a "c" ending gets no third line at all. A locked one is listed with the names
  // of endings a and b in place of a shortfall.
  if (choice.hasSecretEnding) {
    choice.text +=
        choice.isSecretOpen
            ? EndingLine("C", c, RouteShortfall(next, status, "c"))
            : Localize("SCENARIO_EVENT_ROUTE_MISSION_CONFIRM_MODAL_CONTENTS_CASE_C_ROUTE_LOCK", c,
                       a, b);
    choice.text += "\n";
  }
  choice.text += Localize("SCENARIO_EVENT_ROUTE_MISSION_CONFIRM_MODAL_CONTENTS_BUTTON_COMMENT");
  return choice;
}

}  // namespace meridian::scenario_event::story

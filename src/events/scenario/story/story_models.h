#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/presents/present_catalogue.h"
#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"
#include "foundation/option.h"

// The rules of the route story's screens, which need no engine: which chapters can be read, what
// their rows show, and how a read ticket goes on.
namespace meridian::scenario_event::story {

/// The child of the story scene to show.
enum class Scene { None, StoryList, CompleteTicket };

/// The argument of the story scene.
struct SceneParam {
  Scene scene = Scene::None;
  /// The route whose story is shown.
  std::string eventRouteCode;
  /// Set for `CompleteTicket`: the ticket just read.
  Option<StoryCompleteticket> CompleteTicket;
  /// The ticket's love mission has been cleared since.
  bool IsClearMission = false;

  bool IsLastTicketInStory() const { return CompleteTicket && CompleteTicket->route_end; }
  bool IsLastTicketInChapter() const {
    return CompleteTicket &&
           CompleteTicket->ticket_order_no >= CompleteTicket->last_ticket_order_no;
  }
};

/// What one chapter's row shows.
struct ChapterRowState {
  bool inProgress = false;
  bool cleared = false;
  bool covered = false;
  /// The secret ending's unlock condition, on its covered row.
  bool secretDescription = false;
  int gauge = 0;
  /// Shown marks, by mission order (1 for the first mark).
  std::vector<int> missionMarks;
  bool loveMission = false;
  bool missionOccurred = false;
  bool missionCleared = false;
};

/// `storyStatus` that is not a number counts as 0, with a warning.
ChapterRowState DescribeChapter(const Story::Chapter& chapter, const UserStatus& status,
                                const StoryList& storyList, bool isSecretEndOpen);

/// The chapter voice's moment: "chp_1" to "chp_3"; empty for none.
std::string ChapterVoiceTiming(const UserStatus& status);

/// The one way on after a ticket, once every reward card has been shown.
enum class WayOn { NextTicket, StoryList, EventMyPage, Epilogue };
WayOn ChooseWayOn(const SceneParam& param, bool unlockEpilogue);

/// The position of each gauge element: shown exactly for the ticket just read.
std::vector<bool> TicketGauge(int ticketNo, int lastTicketNo);

/// One reward card of a completed ticket.
struct ClearInfo {
  enum class InfoKind { Item, Avatar, Card, Story, Letter, Epilogue, Still, Mission, SecretEnd };

  InfoKind Kind = InfoKind::Item;
  std::string HeadLine;
  std::string Name;
  /// The present whose picture it shows; empty for the others.
  std::string PresentCode;
  std::string Message;
  /// "sheet/cue", or empty.
  std::string Voice;
};

/// What a present card names: the present, its count from 2, and below it the stars of a card or
/// an avatar item. Empty for a present that the masters do not explain.
std::string ClearCardName(const PresentCatalogue& presents, const std::string& presentCode);

/// Bonus types earlier in this list are shown first; unlisted ones come last, in reply order.
int GetDisplayOrder(const Bonus& bonus);
std::vector<const Bonus*> SortForDisplay(std::vector<const Bonus*> bonuses);

}  // namespace meridian::scenario_event::story

namespace meridian::scenario_event::story {

/// What the route dialog's selection offers: one line per ending, with what each still lacks.
struct RouteChoice {
  std::string text;
  bool hasSecretEnding = false;
  bool isSecretOpen = false;
};
RouteChoice DescribeRouteChoice(const ScenarioEvent& mst, const UserStatus& status,
                                const StoryList& storyList, const StoryNextticket& next);

/// The event parameter that the ending ("a", "b" or "c") still lacks; 0 when it is reached.
int RouteShortfall(const StoryNextticket& next, const UserStatus& status, const std::string& type);

}  // namespace meridian::scenario_event::story

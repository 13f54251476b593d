/*
 * Gives typed access to the outcome of a completed ticket, which stays in one JSON object. A
 * result comes from a reply through `Create` or from the user config through `Restore`, and
 * `SceneParam` carries it to the next screens. The getters read the object at each call, so a
 * setter's change shows at once in the values that depend on it, such as `IsChapterEnd` after
 * `SetLastTicketOrderNo`.
 */
#pragma once

#include <string>
#include <vector>

#include "core/presents/bonus_item.h"
#include "core/user/story_kind.h"
#include "scenes/mission/mission.h"
#include "story/content/chapters/story_chapter.h"

namespace meridian::story {

/// Beware: `B` belongs to route a, the beloved route, and `A` to route b.
struct LovePoint {
  // The gain per route from which it counts as full. Nothing here clamps a gain to it.
  static constexpr int MaximumGain = 4;

  // One operand is widened before the addition, so two large `int` values can't overflow.
  std::int64_t Total() const { return std::int64_t{B} + A; }
  std::int64_t TotalGain() const { return std::int64_t{GainB} + GainA; }
  // Tests each route and not the sum, so gains of 2 and -2 count as gained although `TotalGain` is
  // 0.
  bool IsGained() const { return GainB != 0 || GainA != 0; }
  // Both routes must reach the limit by themselves: gains of 4 and 4 pass, 8 and 0 don't.
  bool IsGainedMaximumlly() const { return GainA >= MaximumGain && GainB >= MaximumGain; }

  int B = 0;
  int GainB = 0;
  int A = 0;
  int GainA = 0;
};

namespace play {

// `Create` fills every field, so the defaults matter only for a value built in another way.
struct ClearMission {
  static ClearMission Create(const JsonObject& record);

  std::string MissionCode;
  MissionType Type = MissionType::Avatar;
  MissionClearType ClearType = MissionClearType::None;
};

}  // namespace play

/// What a ticket granted and where the story goes next: a view of the reply to
/// "story/completeticket". The setters are for the mission scene.
class CompleteTicketResult {
 public:
  // These two aren't fields of the completion reply. `CompleteTicket` adds them from the user's
  // status before it calls `Create`, so a result built without that step lacks them.
  static constexpr char LovePointAInjectionName[] = "user_status.love_p_a";
  static constexpr char LovePointBInjectionName[] = "user_status.love_p_b";

  static CompleteTicketResult Create(JsonObject data);

  /// The preferences hold one result: saving replaces that of any other ticket.
  static void Save(const std::string& chapterCode, int ticketNo,
                   const CompleteTicketResult& result);
  // Needs the same chapter and ticket number as the `Save` that it is to undo the effect of
  // leaving the scene for.
  static Option<CompleteTicketResult> Restore(const std::string& chapterCode, int ticketNo);
  static void Remove(const std::string& chapterCode, int ticketNo);

  // The text includes the setters' changes and the injected love points, so a restored result is
  // as complete as the saved one.
  std::string Serialize() const { return _data.Serialize(); }

  std::vector<std::string> Missions() const;
  void RemoveMission(const std::string& missionCode);
  // The type is qualified because this method has the same name and hides the struct inside the
  // class.
  story::LovePoint LovePoint() const;
  int TicketOrderNo() const { return _data.GetAsInt("ticket_order_no"); }
  void SetTicketOrderNo(int number) { _data.Set("ticket_order_no", number); }
  std::string NextChapterCode() const { return _data.GetAsString("next_ticket_chapter_cd"); }
  void SetNextChapterCode(const std::string& code) { _data.Set("next_ticket_chapter_cd", code); }
  std::string NextTicketCode() const { return _data.GetAsString("next_ticket_cd"); }
  void SetNextTicketCode(const std::string& code) { _data.Set("next_ticket_cd", code); }
  int ChapterOrderNo() const { return _data.GetAsInt("chapter_order_no"); }
  int LastTicketOrderNo() const { return _data.GetAsInt("last_ticket_order_no"); }
  void SetLastTicketOrderNo(int number) { _data.Set("last_ticket_order_no", number); }
  Option<std::string> MissionCompleteMessage() const { return Optional("complete_message"); }
  void SetMissionCompleteMessage(const Option<std::string>& message);
  Option<std::string> SpecialStoryTicketCode() const { return Optional("special_story_cd"); }
  Option<std::string> PovStoryTicketCode() const { return Optional("his_story_ticket_cd"); }
  chapters::Cost Ticket() const;
  std::string NextPreview() const { return _data.GetAsString("notice"); }
  // Belongs to the "_a" points, which `LovePoint` keeps in `B`, so compare it with `B` and not
  // with `A`.
  int RequiredLovePointForRouteA() const { return _data.GetAsInt("border_love_p_a"); }
  int RequiredLovePointForRouteB() const { return _data.GetAsInt("border_love_p_b"); }
  Option<BonusItem> RouteClearBonusPresentItem() const;
  Option<BonusItem> BothRouteClearBonusPresentItem() const;
  std::vector<BonusItem> InitItemCodes() const;
  Option<std::string> StillCode() const { return Optional("still_cd"); }
  Option<std::string> LetterCode() const { return Optional("letter_cd"); }
  Option<std::string> TicketTitle() const;
  Option<MissionType> CompletedMissionType() const;
  void SetCompletedMissionType(Option<MissionType> type);
  std::vector<std::string> MissionCompleteRewards() const;
  void SetMissionCompleteRewards(const std::vector<std::string>& presentCodes);
  Option<std::string> RouteAppealName() const { return Optional("route_appeal_name"); }
  std::string AdToken() const { return _data.GetAsString("ad_token"); }
  // The points as the user's status gives them, read apart from the totals in the completion,
  // which `LovePoint()` returns.
  int LovePointA() const { return _data.GetAsInt(LovePointAInjectionName); }
  int LovePointB() const { return _data.GetAsInt(LovePointBInjectionName); }

  // The end of the story takes precedence. Ticket 10 with a last ticket of 10 ends the chapter,
  // but if a route clear bonus is present too, this is false and `IsStoryEnded` is true.
  bool IsChapterEnd() const { return !IsStoryEnded() && TicketOrderNo() == LastTicketOrderNo(); }
  // The route clear bonus is the only sign of the end; the order numbers play no part.
  bool IsStoryEnded() const { return RouteClearBonusPresentItem().NonEmpty(); }

 private:
  Option<std::string> Optional(std::string_view key) const;

  // The only state. A value kept elsewhere would be lost in `Serialize`.
  JsonObject _data;
};

namespace ticket_complete {

/// The argument of the read-complete screens.
struct SceneParam {
  StoryKind Kind = StoryKind::Normal;
  std::string CharaCode;
  std::string TicketCode;
  std::string Route;
  /// Empty after a story that reports no completion.
  Option<CompleteTicketResult> Result;
  // `StorySceneController::ChangeToTicketCompleteScene` doesn't set it, so it is false on that way
  // in.
  bool IsJustPurchased = false;
};

}  // namespace ticket_complete
}  // namespace meridian::story

/*
 * Reads the reader's progress from a server reply and answers questions about it. The lists of
 * cleared missions, purchased chapters and finished routes are searched linearly at each question,
 * with no index to keep in step when they change.
 */
#include "story/content/chapters/user_story_list.h"

#include "foundation/json/json_rows.h"
#include "foundation/sequences.h"

namespace meridian::story {
namespace {

Option<std::vector<ClearMission>> ReadClearMissions(const JsonObject& reply) {
  const auto records = reply.GetAsArrayOption("clear_mission_list");
  // Keeps a reply without the list apart from one with an empty list, which is valid.
  if (!records) return {};
  return SelectAll(*records, ClearMission::Create);
}

// Read without RequiredKeys, so unlike the other two lists this one is not demanded of the reply.
std::vector<ClearChara> ReadClearCharas(const JsonObject& reply) {
  std::vector<ClearChara> charas;
  for (const JsonObject& record : reply.GetAsArray("clear_chara_list")) {
    charas.push_back({record.GetAsString("chara_cd"), record.GetAsString("route")});
  }
  return charas;
}

}  // namespace

Option<ClearMission> ClearMission::Create(const JsonObject& record) {
  RequiredKeys keys(record);
  // The clear type bypasses keys and is thus optional, while the mission's code and type are
  // required.
  return keys.Check(ClearMission{keys.String("mission_cd"), keys.String("type"),
                                 record.GetAsString("clear_type")});
}

// Marks the status as existing, which sets it apart from a default one.
UserMissionStatus::UserMissionStatus(std::string code, bool isActive, bool isCompleted,
                                     std::string clearType)
    : IsExist(true),
      MissionCode(std::move(code)),
      IsActive(isActive),
      IsCompleted(isCompleted),
      ClearType(std::move(clearType)) {}

Option<UserStoryList> UserStoryList::Create(const JsonObject& reply) {
  RequiredKeys keys(reply);
  // The initialisers have to keep the order of the declarations. The missions and purchases pass
  // through Require because they are read outside keys but are still needed for a complete value.
  return keys.Check(UserStoryList{.chara_cd = keys.String("chara_cd"),
                                  .chapter_cd = keys.String("chapter_cd"),
                                  .ticket_cd = keys.String("ticket_cd"),
                                  .ticket_no = keys.Int("ticket_no"),
                                  .mission_cd = keys.String("mission_cd"),
                                  .love_p1 = keys.Int("love_p1"),
                                  .need_love_p1 = keys.Int("need_love_p1"),
                                  .love_p2 = keys.Int("love_p2"),
                                  .need_love_p2 = keys.Int("need_love_p2"),
                                  .clear_count = keys.Int("clear_count"),
                                  .route = keys.String("route"),
                                  .selection_id = keys.Int("selection_id"),
                                  .ticket_free = keys.Int("ticket_free"),
                                  .ticket = keys.Int("ticket"),
                                  .point = keys.Int("point"),
                                  .key = keys.Int("key"),
                                  .clear_mission_list = keys.Require(ReadClearMissions(reply)),
                                  .buy_chapter_cd_list = keys.Require(
                                      reply.GetAsArrayOption<std::string>("buy_chapter_cd_list")),
                                  .clear_chara_list = ReadClearCharas(reply)});
}

bool UserStoryList::IsCurrentChapter(const StoryChapter& chapter) const {
  return chapter.main_chapter_cd == chapter_cd;
}

Option<ClearMission> UserStoryList::FindClearMission(const chapters::Mission& mission) const {
  // EqualsTo also demands that the mission is visible, so a hidden one finds nothing even when its
  // code was cleared. The first match is returned.
  return FirstOption(clear_mission_list, [&](const ClearMission& cleared) {
    return mission.EqualsTo(cleared.mission_cd);
  });
}

bool UserStoryList::IsClearedRoute(std::string_view routeType) const {
  // Both the partner and the route have to match: finishing route "a" with another character does
  // not clear it here.
  return std::ranges::any_of(clear_chara_list, [&](const ClearChara& cleared) {
    return cleared.chara_cd == chara_cd && cleared.route == routeType;
  });
}

bool UserStoryList::IsClearedMission(std::string_view code) const {
  // Goes by the code alone, with no regard to visibility.
  return std::ranges::count(clear_mission_list, code, &ClearMission::mission_cd) > 0;
}

bool UserStoryList::IsPurchased(const chapters::OtherStory& sub) const {
  // The visibility test keeps an empty chapter code from matching an empty entry in the list of
  // purchases.
  return sub.IsVisible() && std::ranges::count(buy_chapter_cd_list, sub.chapter_cd) > 0;
}

}  // namespace meridian::story

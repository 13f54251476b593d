/*
 * Looks up the fixed data of the stories: ticket rules by code, chapters, route missions and the
 * love points these need. Nothing here reads or changes a player, so the functions take a
 * MasterCall. Find leaves a missing ticket to the caller, while Get builds on it and refuses.
 */
#include "server/features/story/ticket_rule.h"

namespace meridian::server {
namespace {

Json ListChapters(MasterCall& call) {
  const std::string charaCode = call.GetText("chara_cd");
  JsonArray chapters = call.Master("story/list").Elements();
  // Filters a copy, so the master list stays whole for other calls. A keeper without chapters gets
  // an empty list.
  std::erase_if(chapters, [&](const Json& chapter) { return chapter["chara_cd"] != charaCode; });
  return chapters;
}

Json GetTicket(MasterCall& call) {
  // Only a code that the rules know becomes part of a path.
  const TicketRule rule = TicketRule::Get(call, call.GetText("ticket_cd"));
  return call.ReadContent("data/stories/tickets/" + rule.code + ".json");
}

const MasterAction kList("story/list", ListChapters);
const MasterAction kTicket("story/ticket", GetTicket);

}  // namespace

Option<TicketRule> TicketRule::Find(const MasterCall& call, const std::string& code) {
  // `details` takes the entire row, so it also repeats the values that have fields of their own.
  const auto row = call.ReadContent("data/stories/rules.json")[code].AsObject();
  if (!row) return {};
  return TicketRule{.code = code,
                    .kind = row->GetAsString("kind"),
                    .charaCode = row->GetAsString("chara_cd"),
                    .chapterCode = row->GetAsString("chapter_cd"),
                    .chapterNumber = row->GetAsInt("chapter_no"),
                    .number = row->GetAsInt("ticket_no"),
                    .lastNumber = row->GetAsInt("last_ticket_no"),
                    .next = row->GetAsString("next"),
                    .details = *row};
}

TicketRule TicketRule::Get(const MasterCall& call, const std::string& code) {
  if (auto rule = Find(call, code)) return std::move(*rule);
  throw Refusal("0607", "StoryTicketMstDataError", "there is no ticket " + code);
}

Option<Love> TicketRule::GetLove(int64_t selection) const {
  const JsonArray& answers = details["choice"]["love"].Elements();
  // Answers are numbered from 1. With three answers, 1 to 3 are valid and 3 reads index 2; 0, 4
  // and the -1 of Progress::kNoSelection give nothing.
  if (selection < 1 || selection > std::ssize(answers)) return {};
  const JsonObject& love = answers[selection - 1].Members();
  return Love{love.GetAsLong("a"), love.GetAsLong("b")};
}

JsonObject GetChapter(const MasterCall& call, const std::string& chapterCode) {
  return call.FindRow("story/list", "main_chapter_cd", chapterCode).GetOrElse(JsonObject());
}

JsonObject GetChapterOfSideStory(const MasterCall& call, const std::string& ticketCode) {
  for (const Json& chapter : call.Master("story/list").Elements()) {
    // Without the check for an empty code, it could match a chapter whose own side ticket code is
    // empty.
    if (!ticketCode.empty() && chapter["sub"]["ticket_cd"] == ticketCode) return chapter.Members();
  }
  throw Refusal("0634", "SpecialStoryMstDataError");
}

JsonObject GetRouteMission(const MasterCall& call, const std::string& charaCode) {
  const Json& missions = call.Master("mission/mst")["route"];
  // The mission's code is built from the keeper's: "12" looks for "12_route".
  return FindRowIn(missions, "mission_cd", charaCode + "_route").GetOrElse(JsonObject());
}

Love GetLoveNeeded(const JsonObject& routeMission) {
  const JsonObject conditions = routeMission.GetAsDictionary("conditions");
  return {conditions.GetAsLong("a_parameter"), conditions.GetAsLong("b_parameter")};
}

}  // namespace meridian::server

#include "core/screen.h"
#include "scenes/story/result/complete_ticket_result.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

/// `story completed CHARA ROUTE|common [premium] JSON` opens the read-complete screen on a result
/// that the sample stories cannot give.
void ShowCompletion(Journey&, const Arguments& words) {
  const std::string& line = words.GetLine();
  EnterScene("StoryScene",
             story::ticket_complete::SceneParam{
                 .Kind = words.Has("premium") ? StoryKind::BonusPremium : StoryKind::Normal,
                 .CharaCode = words[0],
                 .Route = words[1] == "common" ? "" : words[1],
                 .Result = story::CompleteTicketResult::Create(
                     Json::Parse(line.substr(line.find('{'))).Members())});
}

const Command kCompleted("story completed", ShowCompletion);

}  // namespace
}  // namespace meridian::drive

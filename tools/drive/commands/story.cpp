/*
 * Brings the story's screens and saved state straight to a given point from the words of a script
 * line. Two commands enter a scene with data built here, while the third only saves a progression
 * and opens nothing.
 */
#include "core/screen.h"
#include "scenes/story/result/complete_ticket_result.h"
#include "scenes/story/story_scene_controller.h"
#include "story/content/ticket_progression.h"
#include "tools/drive/command.h"

// States of the story screens that no taps on the sample lead to (docs/story-playback.md).
namespace meridian::drive {
namespace {

void EnterTicket(Journey&, const Arguments& words) {
  story::MainSceneData data;
  data.CharaCode = words[0];
  data.ChapterCode = words[1];
  data.TicketCode = words[2];
  story::StorySceneController::ChangeToPlayScene(data);
}

void SuspendSpecialStory(Journey&, const Arguments& words) {
  // Every word other than "pov" counts as the premium bonus story, so a misspelt kind is not
  // refused.
  const StoryKind kind = words[0] == "pov" ? StoryKind::Pov : StoryKind::BonusPremium;
  TicketProgression{kind, words[1], words[2]}.Save();
}

void ShowCompletion(Journey&, const Arguments& words) {
  // The JSON is cut from the whole line, from its first brace to the end, because it may hold
  // spaces that would split it into several words.
  const std::string& line = words.GetLine();
  EnterScene("StoryScene",
             story::ticket_complete::SceneParam{
                 .Kind = words.Has("premium") ? StoryKind::BonusPremium : StoryKind::Normal,
                 .CharaCode = words[0],
                 .Route = words[1] == "common" ? "" : words[1],
                 .Result = story::CompleteTicketResult::Create(
                     Json::Parse(line.substr(line.find('{'))).Members())});
}

const Command kEnter("story enter", EnterTicket);
const Command kSuspend("story suspend", SuspendSpecialStory);
const Command kCompleted("story completed", ShowCompletion);

}  // namespace
}  // namespace meridian::drive

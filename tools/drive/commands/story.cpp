#include "core/screen.h"
#include "net/request.h"
#include "scenes/story/simple/simple_story_player_scene_controller.h"
#include "scenes/story/story_scene_controller.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/ticket_progression.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

/// Does what the chapter list does once the player has agreed to read.
Routine PayAndPlay(story::MainSceneData data) {
  const auto reply = co_await RequestUser(
      Owner::App(), {{"story/validmain", {{"ticket_cd", data.TicketCode}, {"pay_type", "ticket"}}},
                     "story/list"});
  if (!reply) co_return;
  const JsonObject list = reply->GetObject("story/list");
  const auto record = TicketProgression::Load();
  if (record && record->TicketCode == data.TicketCode) {
    data.SceneCode = record->SceneCode;
    data.SelectionId = list.GetAsPositiveIntOption("selection_id");
  }
  story::StorySceneController::ChangeToPlayScene(data);
}

void PlayMainStory(Journey&, const Arguments& words) {
  story::MainSceneData data;
  data.CharaCode = words[0];
  data.ChapterCode = words[1];
  data.TicketCode = words[2];
  data.TicketNoInChapter = static_cast<int>(words.GetNumber(3));
  StartRoutine(Owner::App(), PayAndPlay(data));
}

void PlaySimpleStory(Journey&, const Arguments& words) {
  story::SimpleStoryPlayerSceneController::ChangeScene(words[0], [] { ReturnToTitle(); });
}

void SuspendSpecialStory(Journey&, const Arguments& words) {
  const StoryKind kind = words[0] == "pov" ? StoryKind::Pov : StoryKind::BonusPremium;
  TicketProgression{kind, words[1], words[2]}.Save();
}

Verdict CheckMusic(Journey&, const Arguments& words) {
  const bool playing = GetSound().IsPlaying(SoundChannelKind::Bgm, words[0]);
  return {playing, words[0] + (playing ? " is playing" : " is not playing")};
}

const Command kPlay("story play", PlayMainStory);
const Command kSimple("story simple", PlaySimpleStory);
const Command kSuspend("story suspend", SuspendSpecialStory);
const Condition kMusic("music", CheckMusic);

}  // namespace
}  // namespace meridian::drive

#include "core/screen.h"
#include "scenes/story/simple/simple_story_player_scene_controller.h"
#include "scenes/story/story_scene_controller.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/ticket_progression.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

void PlayMainStory(Journey&, const Arguments& words) {
  story::MainSceneData data;
  data.CharaCode = words[0];
  data.ChapterCode = words[1];
  data.TicketCode = words[2];
  data.TicketNoInChapter = static_cast<int>(words.GetNumber(3));
  const auto record = TicketProgression::Load();
  if (record && record->TicketCode == data.TicketCode) data.SceneCode = record->SceneCode;
  story::StorySceneController::ChangeToPlayScene(data);
}

void PlaySimpleStory(Journey&, const Arguments& words) {
  story::SimpleStoryPlayerSceneController::ChangeScene(words[0], [] { ReturnToTitle(); });
}

Verdict CheckMusic(Journey&, const Arguments& words) {
  const bool playing = GetSound().IsPlaying(SoundChannelKind::Bgm, words[0]);
  return {playing, words[0] + (playing ? " is playing" : " is not playing")};
}

const Command kPlay("story play", PlayMainStory);
const Command kSimple("story simple", PlaySimpleStory);
const Condition kMusic("music", CheckMusic);

}  // namespace
}  // namespace meridian::drive

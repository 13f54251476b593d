/*
 * Builds all commands of a scene from the generators and hands them out one at a time. Pictures
 * and words are both generated in advance; only the pause between them is decided late, when the
 * pictures have run out.
 */
#include "story/content/playback/generators/scene_commands.h"

#include <utility>

#include "story/driver/commands/wait_commands.h"

namespace meridian::story {
namespace {

CommandSequence GeneratePictures(const StoryScene& scene) {
  CommandSequence out;
  TextCommandGenerator::GenerateHideWindowCommand(scene, out);
  TitleCommandGenerator::Generate(scene, out);
  for (auto& command : AnimationCommandGenerator::Generate(scene.AnimationEffects, scene.Popups)) {
    out.Add(std::move(command));
    // One wait after each animation command, not a single one at the end, so that they run one by
    // one.
    out.Add<WaitAsyncCommand>();
  }
  SoundCommandGenerator::GenerateBgm(scene.Bgm, out);
  // Backgrounds and characters are loaded before their effects, which need the pictures on their
  // layers.
  BackgroundCommandGenerator::GenerateBackgoundCommands(scene, out);
  CharaCommandGenerator::GenerateLoadCommands(scene, out);
  BackgroundCommandGenerator::GenerateEffects(scene, out);
  CharaCommandGenerator::GenerateEffects(scene, out);
  CutinCommandGenerator::Generate(scene, out);
  ScreenEffectCommandGenerator::Generate(scene, out);
  return out;
}

CommandSequence GenerateWords(const StoryScene& scene, Option<int> reservedSelectionId) {
  CommandSequence out;
  SoundCommandGenerator::GenerateSe(scene.Se, out);
  TextCommandGenerator::Generate(scene, out);
  // This wait also covers asynchronous effects still running from the pictures. Only then is the
  // reader's tap awaited, and the choice comes last.
  out.Add<WaitAsyncCommand>();
  out.Add<WaitUserInteractionCommand>(scene.AutoPlayWaitSeconds);
  SelectCommandGenerator::Generate(scene, reservedSelectionId, out);
  return out;
}

}  // namespace

CommandPtr SceneCommands::Take() {
  if (CommandPtr command = _pictures.Take()) return command;
  // The exchange empties the member, so later calls go straight on to the words. An empty function
  // means no pause.
  const auto forcePause = std::exchange(_forcePause, nullptr);
  if (forcePause && forcePause()) return std::make_unique<PauseCommand>();
  return _words.Take();
}

SceneCommands GenerateDriverCommandService::GetCommands(const StoryScene& scene,
                                                        Option<int> reservedSelectionId,
                                                        std::function<bool()> forcePause) {
  return {GeneratePictures(scene), std::move(forcePause),
          GenerateWords(scene, reservedSelectionId)};
}

}  // namespace meridian::story

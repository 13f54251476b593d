#pragma once

#include <string>
#include <vector>

#include "story/content/scene/story_scene.h"
#include "story/driver/novel_command.h"

// Each generator appends to `out` the driver commands for one aspect of a scene.
namespace meridian::story {

class IEffect;

/// Commands in the order in which they are to run.
class CommandSequence {
 public:
  void Add(CommandPtr command) { _commands.push_back(std::move(command)); }
  template <class Command, class... Args>
  void Add(Args&&... args) {
    Add(std::make_unique<Command>(std::forward<Args>(args)...));
  }
  /// An effect that holds up the commands after it.
  template <class Effect, class... Args>
  void AddEffect(Args&&... args) {
    AddEffectCommand(std::make_unique<Effect>(std::forward<Args>(args)...), false);
  }
  template <class Effect, class... Args>
  void AddAsyncEffect(Args&&... args) {
    AddEffectCommand(std::make_unique<Effect>(std::forward<Args>(args)...), true);
  }

  /// Null once all have been taken.
  CommandPtr Take() { return _next < _commands.size() ? std::move(_commands[_next++]) : nullptr; }

 private:
  void AddEffectCommand(std::unique_ptr<IEffect> effect, bool isAsync);

  std::vector<CommandPtr> _commands;
  std::size_t _next = 0;
};

/// The background's and the cut-in's are also the names of their packages.
namespace LayerNames {
constexpr char Screen[] = "screen";
constexpr char Bg[] = "bg";
constexpr char Filter[] = "filter";
constexpr char Intermidaite[] = "intermidiate";
constexpr char CutIn[] = "cutin";
constexpr char Window[] = "Window";
}  // namespace LayerNames

namespace TextCommandGenerator {
bool NeedsToShowWindow(const StoryScene& scene);
void GenerateHideWindowCommand(const StoryScene& scene, CommandSequence& out);
void Generate(const StoryScene& scene, CommandSequence& out);
}  // namespace TextCommandGenerator

namespace TitleCommandGenerator {
void Generate(const StoryScene& scene, CommandSequence& out);
}

namespace SoundCommandGenerator {
void GenerateBgm(const Option<scenes::Bgm>& bgm, CommandSequence& out);
void GenerateSe(const Option<scenes::Se>& se, CommandSequence& out);
}  // namespace SoundCommandGenerator

namespace SelectCommandGenerator {
/// A reserved answer that the choice offers is taken without the dialog.
void Generate(const StoryScene& scene, Option<int> reservedSelectionId, CommandSequence& out);
}  // namespace SelectCommandGenerator

namespace CharaCommandGenerator {
/// "keeper_1_stand_a_smile.png" gives "smile".
std::string GetExpressionName(const std::string& name);
int GetZOrder(const scenes::Character& chara);
void GenerateLoadCommands(const StoryScene& scene, CommandSequence& out);
void GenerateEffects(const StoryScene& scene, CommandSequence& out);
}  // namespace CharaCommandGenerator

namespace BackgroundCommandGenerator {
void GenerateBackgoundCommands(const StoryScene& scene, CommandSequence& out);
void GenerateEffects(const StoryScene& scene, CommandSequence& out);
}  // namespace BackgroundCommandGenerator

namespace CutinCommandGenerator {
/// The picture alone, at the place where its effect begins.
CommandPtr GenerateCommand(const scenes::CutIn& cutin);
void Generate(const StoryScene& scene, CommandSequence& out);
}  // namespace CutinCommandGenerator

namespace ScreenEffectCommandGenerator {
void Generate(const StoryScene& scene, CommandSequence& out);
}

namespace AnimationCommandGenerator {
std::vector<CommandPtr> Generate(const std::vector<scenes::AnimationEffect>& animations,
                                 const std::vector<scenes::Popup>& popups);
}

}  // namespace meridian::story

/*
 * Builds a ticket from its JSON record and plays it as a stream of commands. GetCommand drains the
 * scene that is playing, starts the next one when its commands run out, and finishes the ticket
 * when no scene follows. During a scene, _currentSceneCode already names the scene to start next,
 * which OnSelectChoices may still replace. Finishing and aborting are both final, and both stop
 * looping sound effects.
 */
#include "story/content/playback/story_ticket.h"

#include <algorithm>

#include "sound/mixer_sound_sub_system.h"
#include "story/content/playback/generators/scene_commands.h"

namespace meridian::story {
namespace {

void StopLoopingEffects() { GetSound().StopLoop(SoundChannelKind::Se, false); }

}  // namespace

Option<StoryEffect> StoryEffect::Create(const JsonObject& dictionary) {
  const auto code = dictionary.GetAsStringOption("sprite_animation_cd");
  const auto loopCount = dictionary.GetAsIntOption("loop_count");
  const auto prefab = dictionary.GetAsStringOption("prefab_name");
  const auto animation = dictionary.GetAsStringOption("animation_name");
  if (!ExistsAll(code, loopCount, prefab, animation)) return {};
  return StoryEffect{*code, *loopCount, *prefab, *animation};
}

std::shared_ptr<StoryTicket> StoryTicket::Create(const JsonObject& dictionary) {
  const auto code = dictionary.GetAsStringOption("ticket_cd");
  const auto chapterCode = dictionary.GetAsStringOption("story_chapter_cd");
  const auto nextTicketCode = dictionary.GetAsStringOption("next_ticket_cd");
  const auto missionFlag = dictionary.GetAsLongOption("mission_flg");
  auto scenes = dictionary.GetAsArrayOption("scenes").FlatMap(CreateScenes);
  if (!ExistsAll(code, chapterCode, nextTicketCode, missionFlag, scenes)) return nullptr;

  // Only a flag of 1 counts as a mission; 2 is read like 0.
  auto ticket = std::make_shared<StoryTicket>(*code, *chapterCode, *nextTicketCode,
                                              *missionFlag == 1, false, std::move(*scenes));
  // The index keeps the first scene of each code, so three scenes with the codes A, B, A give two
  // entries and the ticket is refused.
  const bool codesAreUnique = ticket->_sceneIndexes.size() == ticket->_scenes.size();
  return codesAreUnique ? ticket : nullptr;
}

Option<std::vector<StoryScene>> StoryTicket::CreateScenes(
    const std::vector<JsonObject>& dictionaries) {
  std::vector<StoryScene> scenes;
  for (const JsonObject& dictionary : dictionaries) {
    auto scene = StoryScene::Create(dictionary);
    if (!scene) return {};
    scenes.push_back(std::move(*scene));
  }
  return scenes;
}

// FirstSceneCode must stay declared before _scenes: members are initialised in order of
// declaration, and it reads the parameter that _scenes then moves from.
StoryTicket::StoryTicket(std::string code, std::string chapterCode, std::string nextTicketCode,
                         bool hasMission, bool hasAnotherStory, std::vector<StoryScene> scenes)
    : Code(std::move(code)),
      ChapterCode(std::move(chapterCode)),
      NextTicketCode(std::move(nextTicketCode)),
      HasMission(hasMission),
      HasAnotherStory(hasAnotherStory),
      FirstSceneCode(scenes.empty() ? "" : scenes.front().Code),
      _scenes(std::move(scenes)),
      _currentSceneCode(FirstSceneCode) {
  for (std::size_t i = 0; i < _scenes.size(); ++i) _sceneIndexes.emplace(_scenes[i].Code, i);
}

// Defined here because the header only declares SceneCommands, and the unique_ptr needs the whole
// type to delete it.
StoryTicket::~StoryTicket() = default;

const StoryScene* StoryTicket::FindScene(const std::string& sceneCode) const {
  const auto found = _sceneIndexes.find(sceneCode);
  return sceneCode.empty() || found == _sceneIndexes.end() ? nullptr : &_scenes[found->second];
}

bool StoryTicket::HasSelection() const {
  return std::ranges::any_of(_scenes, [](const auto& scene) { return scene.Choices.NonEmpty(); });
}

CommandPtr StoryTicket::GetCommand() {
  if (_isAborted || _isFinished) return nullptr;
  if (CommandPtr command = _commands ? _commands->Take() : nullptr) return command;
  if (StartNextScene()) return _commands->Take();

  StopLoopingEffects();
  // Set before the event, so that a listener that pulls again gets null instead of finishing the
  // ticket twice.
  _isFinished = true;
  OnFinished.Invoke();
  return nullptr;
}

bool StoryTicket::StartNextScene() {
  const StoryScene* scene = FindScene(_currentSceneCode);
  if (!scene) return false;
  // Set before the scene plays, so that its choice can overrule it.
  _currentSceneCode = scene->NextSceneCode;
  OnSceneStart.Invoke(*scene);
  // The callback reads ForceToPause when it is called, so clearing the flag also reaches commands
  // that were generated earlier.
  _commands = std::make_unique<SceneCommands>(GenerateDriverCommandService::GetCommands(
      *scene, _reservedSelectionId, [this] { return ForceToPause; }));
  return true;
}

void StoryTicket::OnSelectChoices(const SelectItemValue& selectedItem) {
  const auto param = std::dynamic_pointer_cast<const SelectItemParam>(selectedItem.Parameter);
  if (!param) return;
  _currentSceneCode = param->NextSceneCode;
  // An answer that leads to no scene raises no event; the ticket finishes once the current
  // commands run out.
  if (FindScene(_currentSceneCode)) OnSelectItem.Invoke(*param);
}

void StoryTicket::OnAbort() {
  StopLoopingEffects();
  _isAborted = true;
  OnAborted.Invoke();
}

}  // namespace meridian::story

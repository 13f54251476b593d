#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/event.h"
#include "story/driver/novel_command.h"

namespace meridian::story {

class SceneCommands;
struct StoryScene;

/// What each answer of a choice carries.
struct SelectItemParam : ISelectItemParameter {
  SelectItemParam(std::string sceneCode, int selectionId, std::string nextScene)
      : Id(selectionId), SceneCode(std::move(sceneCode)), NextSceneCode(std::move(nextScene)) {}

  int GetId() const override { return Id; }

  int Id;
  std::string SceneCode;
  std::string NextSceneCode;
};

/// A row of "story/effect": an animation that scenes can name.
struct StoryEffect {
  static Option<StoryEffect> Create(const JsonObject& dictionary);

  std::string sprite_animation_cd;
  int loop_count = 0;
  std::string prefab_name;
  std::string animation_name;
};

/// What the player reads in one sitting: scenes linked by code, branching at choices. It walks
/// them once, as the driver pulls commands; a new reading needs a new ticket.
class StoryTicket : public ICommandProvider {
 public:
  static constexpr char PlayerNameVariableName[] = "NAME";

  /// Null when a key is missing, a scene is malformed, or two scenes share a code.
  static std::shared_ptr<StoryTicket> Create(const JsonObject& dictionary);
  static Option<std::vector<StoryScene>> CreateScenes(const std::vector<JsonObject>& dictionaries);

  StoryTicket(std::string code, std::string chapterCode, std::string nextTicketCode,
              bool hasMission, bool hasAnotherStory, std::vector<StoryScene> scenes);
  ~StoryTicket() override;

  /// In the server's order.
  const std::vector<StoryScene>& GetScenes() const { return _scenes; }
  const StoryScene* FindScene(const std::string& sceneCode) const;
  bool HasSelection() const;

  /// Every choice that offers this answer takes it without asking.
  void ReserveChoice(int selectionId) { _reservedSelectionId = selectionId; }
  void SetSceneCode(std::string sceneCode) { _currentSceneCode = std::move(sceneCode); }

  CommandPtr GetCommand() override;
  void OnSelectChoices(const SelectItemValue& selectedItem) override;
  void OnAbort() override;

  bool IsFinished() const { return _isFinished; }
  bool IsAborted() const { return _isAborted; }

  const std::string Code;
  const std::string ChapterCode;
  const std::string NextTicketCode;
  const bool HasMission;
  const bool HasAnotherStory;
  const std::string FirstSceneCode;

  /// While set, each scene pauses the driver once its pictures are in place.
  bool ForceToPause = true;

  Event<const SelectItemParam&> OnSelectItem;
  Event<const StoryScene&> OnSceneStart;
  Event<> OnFinished;
  Event<> OnAborted;

 private:
  bool StartNextScene();

  std::vector<StoryScene> _scenes;
  std::map<std::string, std::size_t> _sceneIndexes;
  std::string _currentSceneCode;
  Option<int> _reservedSelectionId;
  /// What is left of the scene that is playing.
  std::unique_ptr<SceneCommands> _commands;
  bool _isFinished = false;
  bool _isAborted = false;
};

}  // namespace meridian::story

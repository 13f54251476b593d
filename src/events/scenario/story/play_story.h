#pragma once

#include <memory>
#include <string>

#include "platform/scene/templates/template.h"
#include "story/content/playback/story_player_controller_base.h"

namespace meridian {

class ScenarioEventScene;

namespace scenario_event::story {

class ScenarioEventStoryRootSceneController;

/// Plays the route's next ticket over the story scene, and reports it read.
class ScenarioEventPlayStory : public meridian::story::StoryPlayerControllerBase {
 public:
  static void Describe(Schema<ScenarioEventPlayStory>& schema) {
    schema.Inherit<StoryPlayerControllerBase>();
  }
  /// Call it in the frame that made the player.
  /// From `sceneCode` when given: a reading that was cut short goes on there.
  void Play(std::string ticketCode, std::string playerName,
            Ref<ScenarioEventStoryRootSceneController> root, Option<std::string> sceneCode = {});

 private:
  std::string GetTicketCode() override { return _ticketCode; }
  std::shared_ptr<::meridian::story::ICommandProvider> GetCommandProviderFromTicket(
      std::shared_ptr<::meridian::story::StoryTicket> ticket) override;
  std::string GetPlayerName() override { return _playerName; }
  void GoToFinishReadingScene() override;
  void ReturnToTop() override;
  Routine Complete();

  std::string _ticketCode;
  std::string _playerName;
  Ref<ScenarioEventStoryRootSceneController> _root;
  Option<std::string> _sceneCode;
};

/// The event's story player built ahead of a reading, its driver included, and kept inactive in
/// a holder of its own until the reading starts, so that the frame that answers the tap builds
/// nothing.
class PreparedPlayStory {
 public:
  /// Builds it from `player`, unless it is built already.
  void Prepare(const Template& player);
  bool IsPrepared() const { return static_cast<bool>(_player); }
  /// The prepared player, taken out of its holder as a root of the scene and so made active; one
  /// built now from `player` when none is prepared. The next `Prepare` builds another.
  Ref<ScenarioEventPlayStory> Take(const Template& player);

 private:
  Ref<GameObject> _holder;
  Ref<ScenarioEventPlayStory> _player;
};

/// Starts the event's story player over the scene: the prepared one, or one built from `player`.
void PlayTicket(const Template& player, Ref<ScenarioEventStoryRootSceneController> root,
                Ref<ScenarioEventScene> eventComponent, const std::string& ticketCode,
                Option<std::string> sceneCode = {}, PreparedPlayStory* prepared = nullptr);

}  // namespace scenario_event::story
}  // namespace meridian

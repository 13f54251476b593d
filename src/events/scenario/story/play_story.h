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

/// Starts the event's story player from its template over the scene.
void PlayTicket(const Template& player, Ref<ScenarioEventStoryRootSceneController> root,
                Ref<ScenarioEventScene> eventComponent, const std::string& ticketCode,
                Option<std::string> sceneCode = {});

}  // namespace scenario_event::story
}  // namespace meridian

#pragma once

#include "scenes/story/result/complete_ticket_result.h"
#include "scenes/story/story_scene_controller.h"
#include "story/content/playback/story_player_controller_base.h"

namespace meridian::story {

/// What the play sub-screens of the story scene share: a `MainSceneData` names the ticket and the
/// place to resume at.
class StorySubScreenPlayer : public StoryPlayerControllerBase, public IStorySceneController {
 public:
  void SetController(Ref<StorySceneController> controller) final { _controller = controller; }
  void SetSceneParameter(const std::any& argument) final;

 protected:
  std::string GetTicketCode() final { return _sceneData.TicketCode; }
  std::shared_ptr<ICommandProvider> GetCommandProviderFromTicket(
      std::shared_ptr<StoryTicket> ticket) override;

  const MainSceneData& GetSceneData() const { return _sceneData; }
  void ShowCompletion(StorySceneController::StorySceneId sceneId,
                      Option<CompleteTicketResult> result = {});

 private:
  Ref<StorySceneController> _controller;
  MainSceneData _sceneData;
};

}  // namespace meridian::story

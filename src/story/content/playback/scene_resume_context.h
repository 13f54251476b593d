#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/content/playback/generators/generators.h"
#include "story/content/playback/story_ticket.h"

namespace meridian::story {

/// Plays a ticket on from a saved scene, after restoring what earlier scenes left running.
class SceneResumeContext : public ICommandProvider {
 public:
  SceneResumeContext(std::shared_ptr<StoryTicket> ticket, const Option<std::string>& lastSceneCode,
                     Option<int> selectionId);

  /// Takes over the lasting parts of a scene that is not played again.
  void Update(const StoryScene& scene);
  /// Builds the restoring commands from the state below.
  void Prepare();

  CommandPtr GetCommand() override;
  void OnSelectChoices(const SelectItemValue& item) override { _ticket->OnSelectChoices(item); }
  void OnAbort() override { _ticket->OnAbort(); }

  Option<scenes::Bgm> Bgm;
  /// Only a looping one.
  Option<scenes::Se> Se;
  std::vector<scenes::AnimationEffect> AnimationEffects;
  Option<scenes::CutIn> CutIn;
  std::vector<scenes::Popup> Popups;

 private:
  std::shared_ptr<StoryTicket> _ticket;
  CommandSequence _restoring;
};

namespace ResumeSceneService {

/// Also writes the skipped texts into the driver's backlog. Without a saved scene, or with one
/// that the ticket does not have, the ticket plays from its first scene.
std::shared_ptr<SceneResumeContext> Resume(NovelContext& driverContext,
                                           std::shared_ptr<StoryTicket> ticket,
                                           Option<std::string> lastSceneCode,
                                           Option<int> selectionId);

/// The first choice on the way to the saved scene, or the saved scene if there is none.
std::string RewindToUnansweredChoice(const StoryTicket& ticket, const std::string& lastSceneCode);
/// The scenes that lead up to the saved one, as far as they can be followed.
std::vector<const StoryScene*> FilterScenes(const StoryTicket& ticket,
                                            const std::string& lastSceneCode,
                                            Option<int> selectionId);

}  // namespace ResumeSceneService
}  // namespace meridian::story

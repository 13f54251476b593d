/*
 * Declares the chapter list that answers the base's questions for the main story and lets
 * StorySceneController host it as a sub-screen. The base calls the private overrides during
 * loading and after taps, while the host hands itself over through SetController. The route choice
 * lives in two members, a flag and the panel it belongs to.
 */
#pragma once

#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/story/chapters/story_list_controller_base.h"
#include "scenes/story/story_scene_controller.h"

namespace meridian::story {

class MissionController;

/// The main story's chapter list: the first sub-screen of "StoryScene".
class StoryListSceneController : public StoryListControllerBase, public IStorySceneController {
 public:
  using TutorialType = tutorial::TutorialControllerBase::Type;

  // Ties a tutorial type to its prefab, as listed in the template. OnStart takes the first entry
  // of a type, so a second one has no effect.
  struct TutorialPrefab {
    static void Describe(Schema<TutorialPrefab>& schema);

    TutorialType Type{};
    Template Prefab;
  };

  static void Describe(Schema<StoryListSceneController>& schema);

  // Has to be called before a voice is looked up or a reading starts, since both use _controller
  // without a null check.
  void SetController(Ref<StorySceneController> controller) override { _controller = controller; }
  void SetSceneParameter(const std::any&) override {}

 private:
  bool IsCollectionMode() const override { return false; }
  Routine OnStart() override;
  bool ShowPremiumStoryResume(const TicketProgression& record) override;
  Ref<AbstractStoryListRequest> AddApiComponents() override;
  Routine PrepareMission() override;
  // Loads the record on each call instead of keeping a copy, so one that the base has removed no
  // longer blocks the next tap.
  Option<TicketProgression> LoadSuspendedData() const override { return TicketProgression::Load(); }
  bool IsPlayable(const UserChapterStatus& status) const override;
  bool IsSelectingRoute() const override { return _inRouteSelect; }
  Option<Voice> FindVoice(const std::string& charaCode,
                          const UserChapterStatus& status) const override;
  Ref<ConfirmDialogController> GetDialogController() const override;
  void GotoPlayScene(std::string ticketCode, Option<std::string> sceneCode,
                     std::string route) override;
  void GotoPovPlayScene(std::string ticketCode, Option<std::string> sceneCode,
                        bool isJustPurchased) override;
  void GotoPremiumPlayScene(std::string ticketCode, Option<std::string> sceneCode) override;
  void OnDestroy() override;

  Option<TutorialType> ChooseTutorial() const;
  void RouteSelected(const std::string& result);
  bool IsRouteSelectable(const UserChapterStatus& status, const models::Mission& mission) const;
  Routine OnResumeSpecial(ConfirmDialogResult result);
  Option<int> GetSelectionId() const;

  std::vector<TutorialPrefab> _tutorialPrefabs;
  Ref<StorySceneController> _controller;
  // Set by PrepareMission and not reset, so the route choice lasts as long as this sub-screen.
  bool _inRouteSelect = false;
  /// It lies outside this sub-screen, so it is destroyed by hand.
  Ref<MissionController> _routeSelect;
};

}  // namespace meridian::story

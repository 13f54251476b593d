// The chapters of one keeper in the strategy screen, from which his point-of-view and premium
// stories are read again. The main chapters are shown, never played.

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "scenes/collection/collection_strategy_scene_controller.h"
#include "scenes/story/chapters/play_steps.h"
#include "scenes/story/chapters/story_list_controller_base.h"
#include "scenes/story/missions/mission_requests.h"
#include "sound/hard_coded_voices.h"
#include "story/content/chapters/chapter_services.h"
#include "story/content/requests/story_list.h"

namespace meridian::collection {
namespace {

using SceneId = CollectionStrategySceneController::StorySceneId;
using story::ConfirmDialogController;
using story::UserChapterStatus;

/// The collection's view of one keeper's story.
class StrategyStoryListRequest : public story::apis::StoryList {
 public:
  // Nothing is bound by the schema: the component is added in code and its one field is set there.
  static void Describe(Schema<StrategyStoryListRequest>&) {}

  // Has to be set before the request is sent, as the parameters are built from it.
  std::string CharaCode;

 private:
  JsonObject GetUserStoryListParameter() const override {
    return {{"type", "collection"}, {"chara_cd", CharaCode}};
  }
};

// Fills in the steps that the base list leaves open. What is chosen goes to the strategy screen as
// a mode and a parameter, and the player of that mode casts the parameter back to its own type.
class StrategyStoryListSceneController : public story::StoryListControllerBase,
                                         public ICollectionStrategySceneController {
 public:
  static void Describe(Schema<StrategyStoryListSceneController>& schema) {
    schema.Inherit<StoryListControllerBase>();
    schema.Handler("OnBackButton", &StrategyStoryListSceneController::OnBackButton);
  }

  void SetController(Ref<CollectionStrategySceneController> controller) override {
    _controller = controller;
  }
  void SetSceneParameter(const std::any& argument) override {
    // Only a std::string is accepted. A string literal put into the std::any would be held as
    // const char*, fail the cast and leave the code empty.
    const auto* code = std::any_cast<std::string>(&argument);
    _charaCode = code ? *code : std::string();
  }

  void OnBackButton() { StartRoutine(Back()); }

 private:
  Ref<story::AbstractStoryListRequest> AddApiComponents() override {
    const auto request = Object().AddComponent<StrategyStoryListRequest>();
    // The code comes from SetSceneParameter, which therefore has to run before the base asks for
    // this component.
    request->CharaCode = _charaCode;
    return request;
  }
  // The co_return makes this a coroutine that ends at once, so a caller can await it like any
  // other preparation.
  Routine PrepareMission() override { co_return; }
  // This and the next two answers are fixed: there is no suspended reading to resume, no chapter
  // counts as playable whatever its status, and no route is being selected.
  Option<TicketProgression> LoadSuspendedData() const override { return {}; }
  bool IsPlayable(const UserChapterStatus&) const override { return false; }
  bool IsSelectingRoute() const override { return false; }

  Option<Voice> FindVoice(const std::string& charaCode,
                          const UserChapterStatus& status) const override {
    // A chapter has a voice only once its letter mission has occurred. The test reads the user's
    // story list and the mission master, so both replies must have arrived before this is called.
    if (!story::DetectLetterMissionService::IsMissionOccured(UserStoryList, status.Master,
                                                             MissionMasterApi->GetResult())) {
      return {};
    }
    return _controller->GetHardCodedVoices()->Find(story::GetLetterVoiceSection(status), charaCode);
  }

  // The dialog controller is looked up through the parents at each call and not kept.
  Ref<ConfirmDialogController> GetDialogController() const override {
    return Object().GetComponentInParent<ConfirmDialogController>();
  }

  void GotoPlayScene(std::string ticketCode, Option<std::string> sceneCode,
                     std::string route) override {
    story::MainSceneData data =
        story::CreateSceneData(StoryKind::Normal, UserStoryList, ticketCode, sceneCode);
    data.Route = std::move(route);
    // A negative id means that nothing is selected and leaves the field as CreateSceneData made
    // it: -1 is skipped, while 0 is a real selection and is copied.
    if (UserStoryList.selection_id >= 0) data.SelectionId = UserStoryList.selection_id;
    // The data must stay a MainSceneData, the type that StrategyStoryPlaySceneController casts to;
    // with another type that player would start from a default parameter.
    _controller->ChangeMode(SceneId::PlayStory, data);
  }

  // The purchase flag becomes IsFirstPlay of the scene parameter, and the scene code is dropped.
  void GotoPovPlayScene(std::string ticketCode, Option<std::string>,
                        bool isJustPurchased) override {
    Play(std::move(ticketCode), isJustPurchased, SceneId::PovCompleteTicket);
  }

  // A premium story uses the same player and differs in its completion mode; it is never passed on
  // as a first play.
  void GotoPremiumPlayScene(std::string ticketCode, Option<std::string>) override {
    Play(std::move(ticketCode), false, SceneId::PremiumCompleteTicket);
  }

  /// The story always starts from its first scene.
  void Play(std::string ticketCode, bool isFirstPlay, SceneId completeSceneId) {
    // The parameter is filled by position, so this order has to follow the members of
    // CollectionPovPlaySceneParam.
    _controller->ChangeMode(
        SceneId::PovStoryPlay,
        CollectionPovPlaySceneParam{UserStoryList.chara_cd, UserStoryList.chapter_cd,
                                    std::move(ticketCode), isFirstPlay, completeSceneId});
  }

  Routine Back() {
    UIManager::Instance().InputNG();
    co_await CoverScreen();
    // The strategy screen is told first, since destroying this object also gives up the reference
    // to it.
    _controller->ReturnToMain();
    Object().Destroy();
  }

  Ref<CollectionStrategySceneController> _controller;
  std::string _charaCode;
};

MERIDIAN_COMPONENT(StrategyStoryListRequest);
MERIDIAN_COMPONENT(StrategyStoryListSceneController);

}  // namespace
}  // namespace meridian::collection

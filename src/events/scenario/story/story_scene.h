#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/presents/present_catalogue.h"
#include "core/presents/present_pictures.h"
#include "events/scenario/common/voices.h"
#include "events/scenario/story/story_models.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "story/content/playback/story_player_controller_base.h"
#include "ui/modal.h"
#include "ui/views/data_view.h"

namespace meridian {

class CanvasGroup;
class Image;
class ScenarioEventGuideManager;
class ScenarioEventScene;
class Text;

namespace story {
class Gauge;
}

namespace scenario_event::story {

/// What the screens of one visit of the story scene share: the masters, the player's state and
/// the event's pictures. A new load of the scene starts with a new one.
struct DataContainer {
  std::shared_ptr<const ScenarioEvent> scenarioevent;
  UserStatus eventStatus;
  StoryList storyList;
  StoryNextticket nextticket;
  PackageTextureScenarioevent packageTextureScenarioevent;
};

class ScenarioEventStoryListSceneController;
class ScenarioEventStoryCompleteTicketSceneController;

/// The route story of the running scenario event: its chapter list, or the results of the ticket
/// just read. Tickets are read inside it, over its hidden children.
class ScenarioEventStoryRootSceneController : public Component {
 public:
  static void Describe(Schema<ScenarioEventStoryRootSceneController>& schema);
  static void ChangeScene(Scene scene, std::string eventRouteCode);
  static void ChangeScene(SceneParam sceneParam);

  /// While a ticket is read.
  void HideChildren();
  DataContainer& Container() { return *_dataContainer; }

 private:
  Routine Start() override;

  Ref<GameObject> _storyList;
  Ref<GameObject> _completeTicket;
  std::shared_ptr<DataContainer> _dataContainer = std::make_shared<DataContainer>();
};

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

struct ChapterRow {
  Story::Chapter chapter;
  ChapterRowState state;
  std::string endName;
  std::string secretDescription;
};

class ScenarioEventStoryChapterListViewController : public DataListView<ChapterRow> {};

class ScenarioEventStoryChapterListViewCell : public ListViewCell<ChapterRow> {
 public:
  static void Describe(Schema<ScenarioEventStoryChapterListViewCell>& schema);
  void UpdateContent(const ChapterRow& row) override;

 private:
  void OnClick();

  Ref<Text> _chapterNumber;
  Ref<Text> _title;
  Ref<Text> _endName;
  Ref<GameObject> _prompt;
  Ref<GameObject> _cover;
  Ref<GameObject> _secretUnlockDescription;
  Ref<Text> _secretUnlockText;
  Ref<meridian::story::Gauge> _gauge;
  std::vector<Ref<GameObject>> missionInDicators;
  Ref<GameObject> _loveMission;
  Ref<GameObject> _loveMissionOccur;
  Ref<GameObject> _loveMissionClear;
  Ref<class Button> _button;
};

/// The choice of the route's ending at its branch: the endings with what each asks, a preview of
/// the one picked, and the way to raise the parameter when it is short.
class RouteMissionConfirmModal : public Modal {
 public:
  static void Describe(Schema<RouteMissionConfirmModal>& schema);
  /// `context` runs the pictures' loads, since the dialog may still be hidden.
  void SetUP(const DataContainer& container, const RouteMission& mission, Component& context,
             Callback<const std::string&> onChoose, Callback<> onRaise);

 private:
  Routine Start() override;
  void OnClickButton(Ref<Modal> modal, int index);
  void SetUPSelection();
  void SetUPPeeping();

  Ref<Button> closeButton;
  Ref<GameObject> selectContents;
  Ref<GameObject> peepingContents;
  Ref<Button> confirmButtonA, confirmButtonB, confirmButtonC;
  Ref<Image> confirmImageA, confirmImageB, confirmImageC;
  Ref<Text> confirmContentsText;
  Ref<GameObject> confirmButtonCLockIcon;
  Ref<Image> peepingImage;
  Ref<Button> peepingBackButton, peepingRouteButton, moveToEventParameterButton;
  Ref<Text> shortEventParameterText;

  const DataContainer* _container = nullptr;
  Option<RouteMission> _mission;
  Ref<Component> _context;
  std::string _selected;
  Callback<const std::string&> _onChoose;
  Callback<> _onRaise;
};

class ScenarioEventStoryListVoiceController : public VoiceControllerBase {
 public:
  using VoiceControllerBase::VoiceControllerBase;

 protected:
  std::string GetVoiceTiming() override { return ChapterVoiceTiming(UserStatus); }
};

/// The chapters of the player's route, and the door to its next ticket.
class ScenarioEventStoryListSceneController : public Component {
 public:
  static constexpr char SoundSceneName[] = "StoryList";
  static void Describe(Schema<ScenarioEventStoryListSceneController>& schema);

  void OnClickStoryListCell();
  void OnClickRouteThubmnailImage() { CallChapterVoice(); }

 private:
  Routine Start() override;
  bool CheckLoveMission() const;
  Routine ShowLoveMission();
  /// The route mission's dialog, when the next ticket waits for it.
  bool CheckRouteMission();
  Routine RequestRoute(std::string routeType);
  Routine RouteMissionCompleteAPIRequest(std::string routeType);
  Routine PlayStory(Option<std::string> sceneCode = {});
  /// A reading of the next ticket that was cut short is offered again, from where it stopped.
  Routine OfferResume();
  void CallChapterVoice();

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventStoryRootSceneController> _rootSceneController;
  Template _playStory;
  Ref<ScenarioEventStoryChapterListViewController> chapterListViewController;
  Ref<RouteMissionConfirmModal> routeMissionConfirmModal;
  Ref<Text> eventParameterText;
  Ref<Text> currentRouteNameText;
  Ref<Text> currentChapterPreviewText;
  Ref<Text> currentChapterNumberText;
  Ref<Image> routeThumbnailImage;
  Ref<Image> backgroundImage;
  /// The secret ending's guide, once that ending has opened.
  Ref<ScenarioEventGuideManager> guideModalManager;
  PackageVoiceEvent _packageVoiceEvent;
  std::unique_ptr<ScenarioEventStoryListVoiceController> _voiceController;
  /// A row's tap waits for its request, so that a second tap starts no second player.
  bool _isRequesting = false;
};

/// One reward card on the completion screen.
class RouteClearBonusView : public Component {
 public:
  static void Describe(Schema<RouteClearBonusView>& schema);
  void Setup(const ClearInfo& info, const PresentCatalogue& presents,
             const PresentPictures& pictures, const Sprite& thumbnail);
  Routine Show(bool transition);
  Routine HideView();

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _headLine;
  Ref<Text> _name;
  Ref<Image> _thumbnail;
  Ref<Text> _message;
  std::string _voice;
};

class CompleteButtonController : public Component {
 public:
  static void Describe(Schema<CompleteButtonController>& schema);
  void SetButtonVisibility(bool next, bool list, bool myPage, bool epilogue, bool nextBonus);

 private:
  Ref<GameObject> _nextSceneButton, _storyListButton, _eventMyPageButton, _epilogueButton,
      _nextBonus;
};

class ScenarioEventStoryCompleteVoiceController : public VoiceControllerBase {
 public:
  ScenarioEventStoryCompleteVoiceController(std::shared_ptr<const ScenarioEvent> mst,
                                            scenario_event::UserStatus status, bool storyClear)
      : VoiceControllerBase(std::move(mst), std::move(status)), _timing(storyClear ? "end" : "") {}

 protected:
  std::string GetVoiceTiming() override { return _timing; }

 private:
  std::string _timing;
};

/// What a read ticket brought, and the one way on.
class ScenarioEventStoryCompleteTicketSceneController : public Component {
 public:
  static constexpr char SoundSceneName[] = "CompleteTicket";
  static void Describe(Schema<ScenarioEventStoryCompleteTicketSceneController>& schema);

 private:
  Routine Start() override;
  Routine BuildCards(const SceneParam& param, const std::vector<const Bonus*>& bonuses,
                     const Option<Story::Chapter>& chapter);
  void ShowCard(size_t index, bool transition);
  void ShowWayOn();
  void OnClickNextSceneButton();
  void OnClickStoryListButton();
  void OnClickEventMyPageButton();
  void OnClickEpilogueButton();
  void OnNextReward();

  Ref<ScenarioEventScene> _eventComponent;
  Ref<ScenarioEventStoryRootSceneController> _rootSceneController;
  Template _playStory;
  Ref<CompleteButtonController> _completeButtonController;
  Ref<Image> _headerImage;
  Ref<Image> backgroundImage;
  Ref<Text> currentChapterNumberHeaderText;
  Ref<Text> currentChapterNumberText;
  Ref<Text> _message;
  std::vector<Ref<GameObject>> _gauges;
  Ref<GameObject> _root;
  Ref<GameObject> _backFrame;
  float _heightSmall = 0;
  float _heightLarge = 0;
  Template _cardView;
  Sprite _letterThumbnail;

  SceneParam _param;
  bool _unlockEpilogue = false;
  PackageVoiceEvent _packageVoiceEvent;
  PackageTextureChara _packageChara;
  PresentCatalogue _presents;
  PresentPictures _presentPictures;
  Sprite _faceThumbnail;
  Sprite _secretEndBanner;
  std::vector<ClearInfo> _clearInfos;
  size_t _index = 0;
  Ref<RouteClearBonusView> _currentView;
  std::unique_ptr<ScenarioEventStoryCompleteVoiceController> _voiceController;
};

}  // namespace scenario_event::story
}  // namespace meridian

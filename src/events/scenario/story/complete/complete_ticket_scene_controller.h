/*
 * Declares the screen shown after a ticket has been read, with its voice controller and the name
 * tables it takes from the masters. Start prepares the data and has BuildCards fill _clearInfos;
 * ShowCard, ShowWayOn and the tap handlers then share that list and _index.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/presents/present_catalogue.h"
#include "core/presents/present_pictures.h"
#include "events/scenario/common/scenario_event_voices.h"
#include "events/scenario/story/play_story.h"
#include "events/scenario/story/story_models.h"
#include "foundation/json/json_rows.h"
#include "net/response.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"

namespace meridian {

class Image;
class ScenarioEventScene;
class Text;

namespace scenario_event::story {

class CompleteButtonController;
class RouteClearBonusView;
class ScenarioEventStoryRootSceneController;

// The timing is settled at construction from storyClear and never changes, so each completed
// ticket needs a controller of its own.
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

/// The names of what the ticket's bonuses bring, from the masters, which are large: they are built
/// on another thread, off the screen's frames.
struct RewardTables {
  static Task<RewardTables> Build(Response masters);

  PresentCatalogue presents;
  RowsByCode letters;
  RowsByCode stories;
};

/// What a read ticket brought, and the one way on.
class ScenarioEventStoryCompleteTicketSceneController : public Component {
 public:
  static constexpr char SoundSceneName[] = "CompleteTicket";
  static void Describe(Schema<ScenarioEventStoryCompleteTicketSceneController>& schema);

 private:
  Routine Start() override;
  // Here chapter may be empty, and bonuses holds borrowed pointers that must stay valid until the
  // routine ends.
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
  /// Built from `_playStory` as the screen opens, when the next ticket is the way on.
  PreparedPlayStory _preparedStory;
  Ref<CompleteButtonController> _completeButtonController;
  Ref<Image> _headerImage;
  Ref<Image> backgroundImage;
  Ref<Text> currentChapterNumberHeaderText;
  Ref<Text> currentChapterNumberText;
  Ref<Text> _message;
  // Matched by position with the entries of TicketGauge, so their order in the scene counts.
  std::vector<Ref<GameObject>> _gauges;
  Ref<GameObject> _root;
  Ref<GameObject> _backFrame;
  // The heights of _backFrame without and with something to announce, both bound from the scene.
  float _heightSmall = 0;
  float _heightLarge = 0;
  Template _cardView;
  Sprite _letterThumbnail;

  SceneParam _param;
  bool _unlockEpilogue = false;
  PackageVoiceEvent _packageVoiceEvent;
  PackageTextureChara _packageChara;
  // Moved here out of RewardTables, because cards shown after BuildCards has ended still need it.
  PresentCatalogue _presents;
  PresentPictures _presentPictures;
  Sprite _faceThumbnail;
  Sprite _secretEndBanner;
  // Filled once by BuildCards, in display order; later steps only read it.
  std::vector<ClearInfo> _clearInfos;
  // The card on show. It moves forward only, and stays 0 when there are no cards.
  size_t _index = 0;
  // Null until the first ShowCard; after that, the view the next card has to hide.
  Ref<RouteClearBonusView> _currentView;
  // Created only after the route is fetched, as it takes the status from there.
  std::unique_ptr<ScenarioEventStoryCompleteVoiceController> _voiceController;
};

}  // namespace scenario_event::story
}  // namespace meridian

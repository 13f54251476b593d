#pragma once

#include <string>
#include <vector>

#include "foundation/easing.h"
#include "platform/input/pointer_handlers.h"
#include "resources/package_catalogue.h"
#include "scenes/mission/mission.h"
#include "scenes/mission/mission_scene_controller.h"
#include "scenes/story/missions/mission_requests.h"
#include "sound/voice.h"
#include "story/content/requests/request_component.h"

namespace meridian {
class CanvasGroup;
class Graphic;
class MixerSoundPlayer;
class RawImage;

namespace story {
class Voices;
}

inline EnumNames<MissionType> NamesOf(MissionType) {
  return {{"Avatar", MissionType::Avatar}, {"Parameter", MissionType::Parameter}};
}
}  // namespace meridian

// The parts of the mission scene that every mission screen shares. An event's love mission uses
// them too, with requests and a guide of its own.
namespace meridian::story {
class CompleteMission;
}

namespace meridian::mission {

class CurrentMission;
class MissionController;
struct MissionSceneContext;

/// What one mission scene does its own way: the hub's story and an event each put one on the scene
/// beside the mission stack, which asks it for its actions, keys, pictures, header and music.
class MissionHost : public Component {
 public:
  /// Which title a full-screen card shows.
  enum class Card { Start, Clear };

  static void Describe(Schema<MissionHost>&) {}

  /// Waits for what the host needs before the current mission is asked for.
  virtual Routine Prepare() { co_return; }
  /// Where the current mission is read and cleared.
  virtual MissionSource Source() const = 0;
  /// Whether the scene was entered just after the ticket that raised the mission.
  virtual bool WantsStartScreen() const = 0;
  /// Completes the context from the server's word and loads the pictures and voices. False when
  /// there is nothing to show: the host has left the scene, or a notice leads to the title.
  virtual Task<bool> Load(const CurrentMission& found, MissionSceneContext& context) = 0;
  /// The current mission has no screen here.
  virtual void Leave() = 0;
  /// Under a full-screen card.
  virtual Routine HideBars() = 0;
  /// Over the mission screen once it is on top.
  virtual Routine ShowBars() = 0;
  /// The first-visit guide of the mission's kind.
  virtual void StartGuide() {}
  /// Whether the guide waits until the mission screen is on top, so after the start card has
  /// faded, rather than opening with the card's tap.
  virtual bool GuidesOnceShown() const { return false; }
  /// The scene's music, after a jingle or at once.
  virtual void PlayMusic() = 0;
  /// Loads the card's title for the mission's kind; leaves the image alone when there is none.
  virtual Routine LoadTitle(Ref<RawImage> image, Card card, MissionType type) = 0;
  virtual void GotoMinigame() = 0;
  virtual void ShowItems() = 0;
  /// Once the clear screen shows: notices of what the mission brought.
  virtual Routine AfterClearShown(Ref<MissionSceneContext>) { co_return; }
  /// Goes on to the story once the player has finished with the clear screen.
  virtual Routine Finish(Ref<MissionSceneContext> context) = 0;
};

/// What the screens of one mission scene share; some of them write it too.
struct MissionSceneContext : Component {
  static void Describe(Schema<MissionSceneContext>&) {}

  Ref<MissionHost> Host;
  MissionSource Source;

  std::string CharaCode;
  std::string ChapterCode;
  std::string TicketCode;
  std::string Route;
  models::Mission Mission;
  int LovePointA = 0;
  int LovePointB = 0;
  int MiniGamePoint = 0;
  int MissionMiniGamePointBase = 0;
  int StaminaPoint = 0;
  int TicketNo = 0;
  /// Set by the screen whose completion succeeded.
  CompleteMissionResult CompleteMissionResult;
  Option<Voice> Voice;
  JsonObject EventStatus;
  std::int64_t Timestamp = 0;
};

/// Which mission is current, by the server's word, from the source's replies and master.
class CurrentMission : public story::RequestComponent {
 public:
  static void Describe(Schema<CurrentMission>&) {}

  RoutineHandle Request() { return Run(Send()); }
  /// The first kind of mission whose list holds the code; empty for an empty code.
  static Option<models::Mission> Find(const std::string& missionCode, const JsonObject& master);

  MissionSource Source = MissionSource::Hub();

  std::string MissionCode;
  std::string CharaCode;
  std::string ChapterCode;
  std::string TicketCode;
  std::string Route;
  int TicketOrderNo = 0;
  int LovePointA = 0;
  int LovePointB = 0;
  int MiniGamePoint = 0;
  int MissionMiniGamePointBase = 0;
  int RequiredParameter = 0;
  int StaminaPoint = 0;
  /// Only with the source's master.
  Option<models::Mission> Mission;
  JsonObject EventStatusResponse;
  std::int64_t Timestamp = 0;
  /// The server answered, even if the answer named no mission: no notice has been shown for it.
  bool IsAnswered = false;

 private:
  Task<bool> Send();
};

/// The result of the ticket read before the mission, as kept on the device or else as the server
/// remembers it, rewritten with the cleared mission.
Task<Option<story::CompleteTicketResult>> FindCompleteTicketResult(
    Ref<MissionSceneContext> context);
/// To the story's ticket-complete screen with the rewritten result, or without one to the chapter
/// list.
void GoToTicketComplete(const MissionSceneContext& context,
                        const Option<story::CompleteTicketResult>& result);

/// Base of every screen of the mission scene, on the root of its template.
class MissionController : public Component {
 public:
  static void Describe(Schema<MissionController>&) {}

  virtual void OnBecomeVisible() = 0;

  bool IsReady() const { return _isReady; }
  void SetContext(Ref<MissionSceneContext> context) { SceneContext = std::move(context); }
  void SetController(Ref<MissionSceneController> controller) {
    SceneController = std::move(controller);
  }

  Ref<MissionSceneController> SceneController;
  Ref<MissionSceneContext> SceneContext;

 protected:
  void SetReady(bool ready) { _isReady = ready; }
  void NotifyClose();
  /// The result of the ticket read before the mission, as kept on the device or else as the
  /// server remembers it, rewritten with the cleared mission.
  Task<Option<story::CompleteTicketResult>> GetCompleteTicketResult();
  void RemoveCompleteTicketResult() const;
  /// Clears the mission on the server and keeps its result in the context. False, with the input
  /// given back, when no result came: a refusal has shown its notice and the screen goes on.
  Task<bool> SendCompletion(Ref<story::CompleteMission> request, JsonObject parameters);
  /// To the story's ticket-complete screen with the rewritten result, or without one to the
  /// chapter list.
  void GoToTicketComplete(const Option<story::CompleteTicketResult>& result);

 private:
  bool _isReady = false;
};

/// Receives taps and, after the click sound's wait, raises `OnClick`. A once-only target fires
/// once until `Reset`.
class ClickTarget : public Component, public IPointerClickHandler {
 public:
  static constexpr float WaitSeconds = 0.4f;

  static void Describe(Schema<ClickTarget>& schema);

  void OnPointerClick(const PointerEvent& event) override;
  void Reset() { _fired = false; }
  Event<>& OnClick() { return _onClick; }

 private:
  Routine FireLater();

  bool _doPlayClickSound = true;
  bool _once = false;
  bool _fired = false;
  Event<> _onClick;
};

/// Pulses its image's opacity twice a period, between 0.3 and 1 times the starting one.
class AlphaUpDown : public Component {
 public:
  static constexpr float MinimumAlpha = 0.3f;

  static void Describe(Schema<AlphaUpDown>& schema);
  /// The opacity at a point of the period, from the starting one.
  static float AlphaAt(float originalAlpha, float progress);

 private:
  Routine Start() override;
  void Update() override;

  float _frequency = 1;
  Ref<Graphic> _image;
  float _originalAlpha = 1;
  DurationFunction _timer;
};

/// Pulses its object's size twice a period, up to 1 + `_height` times the starting one.
class ScaleUpDown : public Component {
 public:
  static void Describe(Schema<ScaleUpDown>& schema);
  static float ScaleAt(float height, float progress);

 private:
  Routine Start() override;
  void Update() override;

  float _frequency = 1;
  float _height = 0.5f;
  Vec3 _originalScale{1, 1, 1};
  DurationFunction _timer;
};

/// The title of a kind of mission, in the start and clear screens' tables.
struct MissionTitleImageInfo {
  static void Describe(Schema<MissionTitleImageInfo>& schema);

  MissionType Type = MissionType::Parameter;
  std::string BaseImageName;
};

/// Loads the row's title for the mission's kind into `image`; nothing when no row has it.
Routine LoadMissionTitle(Ref<RawImage> image, std::vector<MissionTitleImageInfo> titles,
                         MissionType type);

/// Rewrites the result of the ticket before a mission so that the ticket-complete screen shows
/// the mission's message, its rewards and the ticket that follows it. It stores nothing.
struct UpdateCompleteTicketResultService {
  static story::CompleteTicketResult Update(story::CompleteTicketResult ticketResult,
                                            const CompleteMissionResult& missionResult);
};

/// Shown over the mission screen just after a ticket: the title of the mission's kind, until
/// the player taps.
class MissionStartController : public MissionController {
 public:
  static constexpr float FadeSeconds = 0.1f;

  static void Describe(Schema<MissionStartController>& schema);

  void OnBecomeVisible() override {}
  /// Fades the screen out, once.
  void Hide();
  Ref<ClickTarget> GetClickTarget() const { return _clickTarget; }

 private:
  Routine Start() override;
  Routine FadeOut();

  Ref<RawImage> _imageForTitle;
  Ref<CanvasGroup> _canvasGroup;
  Ref<ClickTarget> _clickTarget;
  bool _fadingOut = false;
};

/// The hub's story: "story/list" names the mission, the story's voices speak, the hub's tutorials
/// open, and a cleared mission goes on to the story's ticket-complete screen.
class StoryMissionHost : public MissionHost {
 public:
  static void Describe(Schema<StoryMissionHost>& schema);

  MissionSource Source() const override { return MissionSource::Hub(); }
  bool WantsStartScreen() const override;
  Task<bool> Load(const CurrentMission& found, MissionSceneContext& context) override;
  void Leave() override;
  Routine HideBars() override;
  Routine ShowBars() override;
  void StartGuide() override;
  void PlayMusic() override;
  Routine LoadTitle(Ref<RawImage> image, Card card, MissionType type) override;
  void GotoMinigame() override;
  void ShowItems() override;
  Routine AfterClearShown(Ref<MissionSceneContext> context) override;
  Routine Finish(Ref<MissionSceneContext> context) override;

 private:
  Ref<story::Voices> _voices;
  Ref<MixerSoundPlayer> _soundPlayer;
  Template _parameterMissionTutorial;
  Template _avatarMissionTutorial;
  std::vector<MissionTitleImageInfo> _startTitles;
  std::vector<MissionTitleImageInfo> _clearTitles;
  MissionType _type = MissionType::Parameter;
};

}  // namespace meridian::mission

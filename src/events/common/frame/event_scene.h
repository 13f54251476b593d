#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "events/common/kit.h"
#include "events/common/models/event_record.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "sound/mixer_sound_player.h"

namespace meridian::events {

/// The music of an event's scene, which the master chooses by scene and state. Unlike its base it
/// plays only when the scene's frame asks.
class EventSoundPlayer : public MixerSoundPlayer {
 public:
  static void Describe(Schema<EventSoundPlayer>& schema) { schema.Inherit<MixerSoundPlayer>(); }

  /// Takes the cue of `bgm`. Without one, or with a cue that is no number, the cue stays.
  void Init(const Bgm* bgm);
  void StartAutoPlay();

 protected:
  Routine Start() override { co_return; }
};

/// The frame that every scene of an event carries beside its controller, whatever the kind: it
/// takes the active event, starts the scene's music, and builds the header whose menu button
/// opens the event's menu. A controller waits until `Status` is `Done` before it reads `Master`.
class EventScene : public Component {
 public:
  enum class SceneStatus { None, Busy, Done };
  static constexpr char DefaultBgmState[] = "Default";

  static void Describe(Schema<EventScene>& schema);

  SceneStatus Status() const { return _status; }
  /// Until `Status` is `Done`: how a controller's start waits for the frame.
  Wait UntilReady() const {
    return Until(
        [self = Ref<const EventScene>(this)] { return self->Status() == SceneStatus::Done; });
  }
  const Kit& GetKit() const { return *_kit; }
  const EventRecord& Record() const { return *_record; }
  Ref<EventSoundPlayer> SoundPlayer() const { return _soundPlayer; }

  /// The shared header, titled `mainName`; its menu button opens the event's menu.
  void SetUpHeaderUI(bool backButton, bool menuButton, std::string mainName, Callback<> cb = {});
  void DeleteHeaderUI();
  void InitBgm(const std::string& state);
  void PlayBgm(const std::string& state);
  /// Hides the scene and its bars, as under a story played over it.
  void InactiveView();
  /// Shows them again, with the default music, and uncovers the screen.
  void ReActiveView();
  /// Plays `ticketCd` from `player` over the hidden scene, once the screen has faded out; the
  /// story's end shows the scene again (`ReActiveView`), then runs `afterShown`.
  void PlayDigestStory(const Template& player, std::string ticketCd, Callback<> afterShown = {});
  virtual void ShowMenuModal() = 0;

 protected:
  /// `kit` describes the kind of the scene.
  explicit EventScene(const Kit& kit) : _kit(&kit) {}
  /// For the kind's start routine: the event.
  void Begin(std::shared_ptr<const EventRecord> record);
  void Finish() { _status = SceneStatus::Done; }
  /// For the kind's start routine when no event is active: the scene has nothing to show and its
  /// controller would wait for ever, so the player is taken to the home.
  void LeaveWithoutEvent(std::string_view kindName);

 private:
  Ref<EventSoundPlayer> _soundPlayer;
  SceneStatus _status = SceneStatus::None;
  const Kit* _kit;
  std::shared_ptr<const EventRecord> _record;
  Routine ShowAgain();

  bool _hasHeader = false;
  /// The header as the scene set it up, for when a story played over the scene removed it.
  struct HeaderSetup {
    bool backButton = false;
    bool menuButton = false;
    std::string mainName;
    Callback<> onClickBack;
  };
  HeaderSetup _headerSetup;
};

}  // namespace meridian::events

#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "scenes/avatar/models/avatar_models.h"

namespace meridian {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace meridian

namespace meridian::avatar {

class AvatarController;
class AvatarDataManager;
class AvatarResourceLoadService;
class PrefabsInstantiateService;

/// Chooses a line for the finished look, plays it and shows its words while the dialog is open.
class FinishChangeAvatarVoicePlayer {
 public:
  virtual ~FinishChangeAvatarVoicePlayer() = default;

  virtual void PrepareVoice() = 0;
  /// Cue sheet and cue joined by "/"; empty when there is nothing to play.
  virtual std::string GetSoundName() = 0;
  virtual std::string GetSerif() = 0;

  /// Starts the observation on `runner` unless one is running.
  void Play(Ref<Text> text, Component& runner);
  /// Ends the observation; a voice already playing goes on to its end.
  void StopObserving(Component& runner);
  bool IsObserving() const { return _observer.IsRunning(); }

 private:
  Routine ObserveVoicePlaying(Ref<Text> text);

  RoutineHandle _observer;
};

/// A changed look shown outside the dress-up screens, as a mission does once its item is worn:
/// a copy of the figure over a burst of light, the keeper's face and a line of his voice, with a
/// next and a close button whose actions the caller gives.
class FinishChangeAvatarDialogController : public Component {
 public:
  static constexpr char FinishChangeAvatarPrefab[] = "Prefabs/Avatar/FinishChangeAvatarDialog";
  static constexpr float EffectZ = -10;

  /// The voice of the keeper's "mav" lines, one picked at random.
  class DefaultVoicePlayer : public FinishChangeAvatarVoicePlayer {
   public:
    DefaultVoicePlayer(std::string charaCode, Ref<AvatarDataManager> dataManager,
                       Ref<AvatarResourceLoadService> loadService);

    void PrepareVoice() override;
    std::string GetSoundName() override;
    std::string GetSerif() override;

   private:
    std::string _charaCode;
    Ref<AvatarDataManager> _dataManager;
    Ref<AvatarResourceLoadService> _loadService;
    std::optional<Voice> _voice;
  };

  static void Describe(Schema<FinishChangeAvatarDialogController>& schema);

  /// The dialog on the foremost canvas, or none when its template or controller is missing.
  static Ref<FinishChangeAvatarDialogController> Create(
      Ref<AvatarController> avatar, Ref<AvatarDataManager> dataManager,
      Ref<AvatarResourceLoadService> resourceLoad,
      Ref<PrefabsInstantiateService> instantiateService,
      std::shared_ptr<FinishChangeAvatarVoicePlayer> voicePlayer);

  void SetMissionMode(Callback<> onNext, Callback<> onClose, std::string charaCode);
  void SetAvatarComponents(Ref<AvatarController> avatar, Ref<AvatarDataManager> manager,
                           Ref<AvatarResourceLoadService> loadService,
                           Ref<PrefabsInstantiateService> service);
  void SetVoicePlayer(std::shared_ptr<FinishChangeAvatarVoicePlayer> voicePlayer) {
    _voicePlayer = std::move(voicePlayer);
  }
  /// True once built and fading in.
  bool IsReady() const { return _isReady; }
  const std::string& CharaCode() const { return _charaCode; }
  /// At once, or after a fade of 0.1 s during which input is off.
  void Close(bool fadeOut);

 protected:
  Routine Start() override;

 private:
  void CreateEffect();
  std::string GetThumbnailCharaCode() const;
  void BuildAvatarEntity();
  void ShowDialog();

  bool _isReady = false;
  float _fadeSeconds = 0.1f;
  Ref<CanvasGroup> _canvasGroup;
  Template _effectPrefab;
  Ref<GameObject> _effectRoot;
  Ref<Text> _voiceMessage;
  Ref<GameObject> _dispFinishAvatarPanel;
  Ref<Image> _faceThumbnail;
  Ref<Button> _nextButton;
  Ref<Button> _closeButton;
  Vec3 _avatarCenter{};
  Ref<AvatarController> _avatarController;
  Ref<AvatarDataManager> _dataManager;
  Ref<AvatarResourceLoadService> _loadService;
  Ref<PrefabsInstantiateService> _instantiateService;
  std::string _charaCode;
  std::shared_ptr<FinishChangeAvatarVoicePlayer> _voicePlayer;
};

}  // namespace meridian::avatar

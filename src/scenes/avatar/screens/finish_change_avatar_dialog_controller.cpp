/*
 * Shows a changed avatar in a modal dialog, with a voice line whose words appear as it starts.
 * Create builds the dialog and hands it its services, SetMissionMode adds the button actions, and
 * Start then loads the face, copies the figure, starts the voice and fades the dialog in. The
 * voice player is a separate object whose routine runs on the dialog; it asks its subclass to
 * prepare a line, then for the sound and the words. Close ends that observation before the dialog
 * is destroyed.
 */
#include "scenes/avatar/screens/finish_change_avatar_dialog_controller.h"

#include "core/ui_manager/ui_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian::avatar {
namespace {

/// The fade of a closing dialog, whatever its opening fade.
constexpr float kCloseSeconds = 0.1f;

}  // namespace

MERIDIAN_COMPONENT(FinishChangeAvatarDialogController);

// A second call during an observation is dropped, and its text with it, so two routines never
// drive the voice channel for one player.
void FinishChangeAvatarVoicePlayer::Play(Ref<Text> text, Component& runner) {
  if (_observer.IsRunning()) return;
  _observer = runner.StartRoutine(ObserveVoicePlaying(std::move(text)));
}

// Only the watching routine ends here; the mixer is not touched. The handle is cleared so that
// Play can start anew.
void FinishChangeAvatarVoicePlayer::StopObserving(Component& /*runner*/) {
  if (_observer.IsRunning()) _observer.Stop();
  _observer = {};
}

// PrepareVoice has to come first, because it makes the choice that GetSoundName and GetSerif
// report. An empty sound name ends the routine before the channel is stopped or the text changed.
Routine FinishChangeAvatarVoicePlayer::ObserveVoicePlaying(Ref<Text> text) {
  PrepareVoice();
  const std::string sound = GetSoundName();
  if (sound.empty()) co_return;
  MixerSoundSubSystem& mixer = GetSound();
  // The old voice must be silent before the new one starts, or the waits below would take its
  // sound for the new line.
  mixer.Stop(SoundChannelKind::Voice);
  while (mixer.IsPlaying(SoundChannelKind::Voice)) co_await NextFrame();
  if (text) text->SetText(GetSerif());
  // The start is awaited before the end: a sound that needs a frame to begin would otherwise look
  // finished at once, and IsObserving would turn false too early.
  mixer.Play(SoundChannelKind::Voice, sound);
  while (!mixer.IsPlaying(SoundChannelKind::Voice)) co_await NextFrame();
  while (mixer.IsPlaying(SoundChannelKind::Voice)) co_await NextFrame();
}

FinishChangeAvatarDialogController::DefaultVoicePlayer::DefaultVoicePlayer(
    std::string charaCode, Ref<AvatarDataManager> dataManager,
    Ref<AvatarResourceLoadService> loadService)
    : _charaCode(std::move(charaCode)),
      _dataManager(std::move(dataManager)),
      _loadService(std::move(loadService)) {}

// One voice is picked and kept, so the sound and the words belong to the same line. The earlier
// choice is dropped first; with no data manager or no matching voice _voice stays empty, and so
// does the sound name.
void FinishChangeAvatarDialogController::DefaultVoicePlayer::PrepareVoice() {
  if (_loadService) _loadService->VoiceAvatar().AddCueSheet();
  _voice.reset();
  if (!_dataManager) return;
  const std::vector<Voice> voices =
      _dataManager->GetVoiceListByCharaCdAndAvatarType(_charaCode, AvatarConfig::MyAvatarType);
  if (!voices.empty()) _voice = voices[Random::Range(0, static_cast<int>(voices.size()))];
}

std::string FinishChangeAvatarDialogController::DefaultVoicePlayer::GetSoundName() {
  // A sheet "a" with the cue "b" gives "a/b".
  return _voice ? _voice->Sheet + "/" + _voice->VoiceCd : "";
}

std::string FinishChangeAvatarDialogController::DefaultVoicePlayer::GetSerif() {
  return _voice ? _voice->MessageText : "";
}

void FinishChangeAvatarDialogController::Describe(
    Schema<FinishChangeAvatarDialogController>& schema) {
  using Self = FinishChangeAvatarDialogController;
  schema.Optional("_fadeSeconds", &Self::_fadeSeconds);
  // The only part registered with Field instead of Optional; Start, ShowDialog and Close use it
  // without a test.
  schema.Field("_canvasGroup", &Self::_canvasGroup);
  schema.Optional("_effectPrefab", &Self::_effectPrefab);
  schema.Optional("_effectRoot", &Self::_effectRoot);
  schema.Optional("_voiceMessage", &Self::_voiceMessage);
  schema.Optional("_dispFinishAvatarPanel", &Self::_dispFinishAvatarPanel);
  schema.Optional("_faceThumbnail", &Self::_faceThumbnail);
  schema.Optional("_nextButton", &Self::_nextButton);
  schema.Optional("_closeButton", &Self::_closeButton);
  schema.Optional("_avatarCenter", &Self::_avatarCenter);
}

// Gives an empty reference when the template, the canvas, the instance or the controller is
// missing, so callers must test the result.
Ref<FinishChangeAvatarDialogController> FinishChangeAvatarDialogController::Create(
    Ref<AvatarController> avatar, Ref<AvatarDataManager> dataManager,
    Ref<AvatarResourceLoadService> resourceLoad, Ref<PrefabsInstantiateService> instantiateService,
    std::shared_ptr<FinishChangeAvatarVoicePlayer> voicePlayer) {
  const Template dialog = Template::Load(FinishChangeAvatarPrefab);
  const Ref<ForemostCanvasController> foremost = ForemostCanvasController::Instance();
  if (!dialog || !foremost) return {};
  const Ref<GameObject> object = foremost->InstantiateModal(dialog);
  if (!object) return {};
  // The dialog takes the canvas's layer, and CreateEffect and BuildAvatarEntity later pass it on
  // to what they add.
  SetLayer(object, foremost->Object().GetLayer());
  const Ref<FinishChangeAvatarDialogController> controller =
      object->GetComponent<FinishChangeAvatarDialogController>();
  if (!controller) {
    // Without its controller nothing could close the modal, so the instance is removed again.
    object->Destroy();
    return {};
  }
  controller->SetAvatarComponents(std::move(avatar), std::move(dataManager),
                                  std::move(resourceLoad), std::move(instantiateService));
  controller->SetVoicePlayer(std::move(voicePlayer));
  return controller;
}

void FinishChangeAvatarDialogController::SetAvatarComponents(
    Ref<AvatarController> avatar, Ref<AvatarDataManager> manager,
    Ref<AvatarResourceLoadService> loadService, Ref<PrefabsInstantiateService> service) {
  _avatarController = std::move(avatar);
  _dataManager = std::move(manager);
  _loadService = std::move(loadService);
  _instantiateService = std::move(service);
}

// The code given here must be in place before Start runs, because Start chooses one itself when it
// finds none. Either action can be given without its button being in the layout; it is then
// dropped.
void FinishChangeAvatarDialogController::SetMissionMode(Callback<> onNext, Callback<> onClose,
                                                        std::string charaCode) {
  if (_nextButton) {
    _nextButton->OnClick.AddListener(std::move(onNext));
    _nextButton->Object().SetActive(true);
  }
  if (_closeButton) {
    _closeButton->OnClick.AddListener(std::move(onClose));
    _closeButton->Object().SetActive(true);
  }
  _charaCode = std::move(charaCode);
}

Routine FinishChangeAvatarDialogController::Start() {
  // Hidden while the face loads and the figure is built, so the dialog never appears half filled.
  _canvasGroup->Object().SetActive(false);
  CreateEffect();
  if (_charaCode.empty()) _charaCode = GetThumbnailCharaCode();
  if (_loadService) {
    const auto face = co_await _loadService->LoadCharaThumbnail(_charaCode);
    // If no face arrives, the image keeps what the layout gave it and the dialog still opens.
    if (face && _faceThumbnail) _faceThumbnail->SetSprite(Sprite(face));
  }
  BuildAvatarEntity();
  if (_voicePlayer) _voicePlayer->Play(_voiceMessage, *this);
  ShowDialog();
  _isReady = true;
}

void FinishChangeAvatarDialogController::CreateEffect() {
  if (!_effectPrefab || !_effectRoot) return;
  const Ref<GameObject> effect = _effectPrefab.Instantiate(_effectRoot);
  // The burst shares the figure's x and y but has its own depth: a centre of (2, 3, 0) puts it at
  // (2, 3, -10).
  effect->SetLocalPosition({_avatarCenter.x, _avatarCenter.y, EffectZ});
  SetLayer(effect, Object().GetLayer());
}

// The default partner code stands for no particular choice, so the status's own charaCd is used in
// that case. Without a status the code stays empty.
std::string FinishChangeAvatarDialogController::GetThumbnailCharaCode() const {
  if (!_dataManager || !_dataManager->GetUserStatus()) return "";
  const shop::UserStatus& status = *_dataManager->GetUserStatus();
  return status.avatarCharaCd == AvatarConfig::defaultCharaCd ? status.charaCd
                                                              : status.avatarCharaCd;
}

// The panel is shown even if there is no figure to copy. The dialog places and layers a copy,
// which leaves the caller's figure where it stands.
void FinishChangeAvatarDialogController::BuildAvatarEntity() {
  if (!_dispFinishAvatarPanel) return;
  _dispFinishAvatarPanel->SetActive(true);
  if (!_avatarController || !_instantiateService) return;
  const Ref<AvatarController> copy =
      _instantiateService->InstantiateAvatarPrefabs(_avatarController, _dispFinishAvatarPanel);
  if (!copy) return;
  copy->Object().SetLocalPosition(_avatarCenter);
  SetLayer(copy->Object(), Object().GetLayer());
}

void FinishChangeAvatarDialogController::ShowDialog() {
  // Made transparent before it is activated, so it does not flash at full strength ahead of the
  // fade.
  _canvasGroup->SetAlpha(0);
  _canvasGroup->Object().SetActive(true);
  TweenAlpha(_canvasGroup, 1, _fadeSeconds).OnComplete({this, [] {
                                                          // Nothing in this class turns input off for the
                                                          // opening; whoever did so gets it back on when the
                                                          // fade ends.
                                                          UIManager::Instance().InputOK();
                                                        }});
}

// The observation stops first in both cases, so the routine no longer writes to the dialog's text.
// Without a fade the input state is left alone.
void FinishChangeAvatarDialogController::Close(bool fadeOut) {
  if (_voicePlayer) _voicePlayer->StopObserving(*this);
  if (!fadeOut) {
    Object().Destroy();
    return;
  }
  // Input stays off during the fade so that no button of the closing dialog can be pressed, and
  // comes back once the dialog has been told to go.
  UIManager::Instance().InputNG();
  TweenAlpha(_canvasGroup, 0, kCloseSeconds).OnComplete({this, [this] {
                                                           Object().Destroy();
                                                           UIManager::Instance().InputOK();
                                                         }});
}

}  // namespace meridian::avatar

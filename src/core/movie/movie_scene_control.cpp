/*
 * Gives movie scenes one way in and one way out. A derived scene calls Prepare first, then Watch
 * once it has a player; from then on Update holds or releases the movie each frame. The skip
 * question's OK button and the movie's own end both lead to NextScene, which acts once.
 */
#include "core/movie/movie_scene_control.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "platform/controls/button.h"
#include "platform/media/movie_player.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/modal.h"

namespace meridian {

void MovieSceneControl::Describe(Schema<MovieSceneControl>& schema) {
  schema.Field("skipButton", &MovieSceneControl::_skipButton);
  schema.Field("skipConfirmModal", &MovieSceneControl::_skipConfirmModal);
  schema.Field("okButton", &MovieSceneControl::_okButton);
  schema.Handler("ModalClick", &MovieSceneControl::ModalClick);
}

void MovieSceneControl::ChangeScene(Callback<> endCallback, Callback<> cb) {
  EnterScene("movie", SceneParam{std::move(cb), std::move(endCallback)});
}

void MovieSceneControl::Prepare() {
  const auto param = GetSceneParam<SceneParam>();
  // Without a callback in the scene's argument, an EndCallback set beforehand stays in force.
  if (param && param->endCallback) EndCallback = param->endCallback;
  GetSound().Stop(SoundChannelKind::Voice);
  GetSound().Stop(SoundChannelKind::Bgm);
  _skipButton->OnClick.AddListener(this, [this] { _skipConfirmModal->Show(); });
  _okButton->OnClick.AddListener(this, [this] {
    _skipConfirmModal->Close();
    NextScene();
  });
}

void MovieSceneControl::Watch(Ref<MoviePlayer> player) {
  const SoundVolumeBase& volume = GetSound().GetVolume();
  _moviePlayer = player;
  player->SetVolume(volume.IsMute() ? 0.0f : volume.GetBgm());
  player->OnEnded.AddListener(this, &MovieSceneControl::NextScene);
}

void MovieSceneControl::Update() {
  // Setting the state each frame means that closing the question resumes the movie without a
  // further call.
  if (_moviePlayer) _moviePlayer->Pause(_ended || _skipConfirmModal->IsShowing());
}

void MovieSceneControl::ModalClick(Ref<Modal> modal, int index) {
  modal->Close();
  if (modal->Buttons.at(index) == _okButton) NextScene();
}

void MovieSceneControl::NextScene() {
  // The exchange lets the first call alone through, so a movie that ends after OK was pressed
  // cannot run EndCallback twice.
  if (std::exchange(_ended, true)) return;
  UserConfig::SetOpeningMoviePlayedFlg(true);
  EndCallback();
}

}  // namespace meridian

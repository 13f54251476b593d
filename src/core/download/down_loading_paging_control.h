#pragma once

#include <cstdint>

#include "foundation/json/json.h"
#include "platform/scene/component.h"
#include "platform/scene/templates/template.h"

namespace meridian {

class Button;
class Camera;
class DownloadConfirmModal;
class DownloadPages;
class Image;
class MixerSoundPlayer;
class Slider;
class Text;

/// The screen between the title and the game: it installs the packages that are missing, and then
/// routes the player by the tutorial step.
class DownLoadingPagingControl : public Component {
 public:
  struct SceneParam {};

  static void ChangeScene();
  static void Describe(Schema<DownLoadingPagingControl>& schema);

 private:
  Routine Start() override;
  Task<bool> Prepare();
  Routine RequestUserStatus();
  Routine AskToDownload(std::int64_t size);
  void PlayOpeningMovie();
  Routine LoadPackages();
  void ShowProgress(float percent);
  void SetDownloadObjects(bool isEndDownload);
  void OnClickNext();
  Routine GotoNextScene();

  Ref<Camera> _mainCamera;
  Template _openingMovieTemplate;
  Ref<DownloadConfirmModal> _confirmModal;
  Ref<MixerSoundPlayer> _replaySoundPlayer;
  Ref<Button> _nextButton;
  Ref<GameObject> _loadingObject;
  Ref<Slider> _loadingSlider;
  Ref<Text> _loadingText;
  Ref<Image> _background;
  Ref<DownloadPages> _pages;

  RoutineHandle _userStatusRequest;
  Option<JsonObject> _userStatusminResult;
  RoutineHandle _routing;
  bool _hasTrackedFinish = false;
};

}  // namespace meridian

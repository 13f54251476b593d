#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/itembox/partner/partner_chara.h"

namespace meridian {

class MixerSoundPlayer;
class Modal;

namespace partner {
class CharaDetailViewController;
class CharaGridViewController;
class TutorialChangePartnerOutlineModalController;
}  // namespace partner

/// The choice of the story partner: a grid of the keepers, and a carousel of their details.
class ChangePartnerController : public Component {
 public:
  struct SceneParam {
    /// The keeper to start on, or -1.
    int index = -1;
  };

  static void ChangeScene(int index = -1) { EnterScene("ChangePartnerScene", SceneParam{index}); }
  static void Describe(Schema<ChangePartnerController>& schema);

  void ShowCharaDetail(int dataIndex);
  void ReadOutlineStory(const std::string& ticketCode, int dataIndex);

  // For the way back from an outline story.
  void RestartBGM();
  void SetUpDetailHeader();
  void ReloadCharaDetail(int dataIndex);

 private:
  Routine Start() override;
  Task<bool> Initialize();
  Routine InitializeResource();
  Routine StartLazyLoadResource();
  Routine LoadPicture(partner::CharaPtr chara, partner::Chara::Picture partner::Chara::* picture,
                      PackageDataRequest package, std::string path);
  Routine ShowTutorialPrompt(int64_t tutorialId);
  void OnTouchEndTutorialSkipButton();

  Routine SetUpBars(bool backButton);
  Routine StartShowCharaDetail(int dataIndex);
  void SwitchArea(bool showDetail);
  void BackScene();

  /// What an outline story hides. This controller lies above it, so that its loads go on.
  Ref<GameObject> _screen;
  Ref<GameObject> _charaListArea;
  Ref<partner::CharaGridViewController> _charaListView;
  Ref<GameObject> _charaDetailArea;
  Ref<partner::CharaDetailViewController> _charaDetailView;
  Ref<GameObject> _arrows;
  Ref<Modal> _tutorialSkipModal;
  Ref<partner::TutorialChangePartnerOutlineModalController> _tutorialOutlineModal;
  Template _playOutlineStory;
  Template _playTutorialOutlineStory;
  Ref<MixerSoundPlayer> _mixerSoundPlayer;

  PackageTextureChara _packageChara;
  PackageTextureCharaSelection _packageCharaSelection;
  PackageVoiceStory _packageVoiceStory;
  PackageVoiceCommon _packageVoiceCommon;
  std::vector<partner::CharaPtr> _charas;
  bool _hasPackages = false;
  bool _isInTutorial = false;
  bool _isShowDetail = false;
};

}  // namespace meridian

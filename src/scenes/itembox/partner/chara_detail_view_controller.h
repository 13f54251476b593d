#pragma once

#include <functional>

#include "resources/package_catalogue.h"
#include "scenes/itembox/partner/partner_chara.h"
#include "ui/views/carousel_pages.h"

namespace meridian {

class ChangePartnerController;

namespace partner {

class ChangePartnerAttentionModalController;
class ChangePartnerCompleteModalController;
class ChangePartnerConfirmModalController;
class CharaOutlineModalController;
class TutorialChangePartnerCompleteModalController;

/// The carousel of the keepers, and the buttons that act on the one in front. It sits on the
/// carousel's strip. The change of partner is in chara_detail_change_flow.cpp.
class CharaDetailViewController : public CarouselPages<CharaPtr> {
 public:
  static void Describe(Schema<CharaDetailViewController>& schema);

  /// Their detail and button pictures must be loaded.
  void SetData(std::vector<CharaPtr> charas, bool isInTutorial);
  bool IsSetData() const { return _isSetData; }
  bool IsInTutorial() const { return _isInTutorial; }

  /// Puts him in front at once.
  void ShowCharaDetail(int dataIndex);
  /// One of the front keeper's samples, in place of any voice that is playing.
  void PlayVoice(int index);

  // The steps of a change, each called by the dialog of the step before.
  void ConfirmChangeChara(CharaPtr chara, int resetFlg);
  void ExecuteChangeChara(CharaPtr chara, int resetFlg);
  void ShowTutorialChangeCharaComplete();

 private:
  void OnLeavePage() override;
  void OnShowPage(const CharaPtr& chara, bool hasTurned) override;
  Routine StartVoice(JsonObject voice);

  void OnTouchEndOutlineButton();
  void OnReadOutlineStoryButton();
  void OnTouchEndConfirmButton();
  /// Runs `open` once the picture is there. Further calls are ignored until then.
  void OpenWhenLoaded(const Chara::Picture& picture, std::function<void()> open);
  Routine AwaitPicture(const Chara::Picture* picture, std::function<void()> open);

  Routine ChangePartnerApi(CharaPtr chara, int resetFlg);
  Routine ChangePartnerResource();

  /// Out of the way while the player drags.
  Ref<GameObject> _hiddenObject;
  Ref<Button> _changeCharaButton;
  Ref<Button> _selectedButton;
  Ref<Button> _preparingButton;
  Ref<Button> _outlineButton;
  Ref<Button> _peepingButton;
  Ref<CharaOutlineModalController> _outlineModal;
  Ref<ChangePartnerConfirmModalController> _confirmModal;
  Ref<ChangePartnerAttentionModalController> _attentionModal;
  Ref<ChangePartnerCompleteModalController> _completeModal;
  Ref<TutorialChangePartnerCompleteModalController> _tutorialCompleteModal;
  Ref<ChangePartnerController> _changePartnerController;

  CharaPtr _activeCharaModel;
  PackageTextureCard _packageCard;
  RoutineHandle _voice;
  RoutineHandle _opening;
  bool _hasCardPackage = false;
  bool _isSetData = false;
  bool _isInTutorial = false;
};

}  // namespace partner
}  // namespace meridian

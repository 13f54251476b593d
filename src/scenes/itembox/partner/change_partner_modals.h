#pragma once

#include "scenes/itembox/partner/partner_chara.h"
#include "ui/modal.h"

// The dialogs of the partner choice, in the order in which a player meets them. Each is filled
// anew by its `Init`, which needs the keeper's picture to be loaded.
namespace meridian {

class Image;

namespace partner {

class CharaDetailViewController;

/// The reset flag that starts a keeper's story over; 0 goes on with it.
constexpr int kStartOver = 1;

/// The map of a keeper's chapters and endings.
class CharaOutlineModalController : public Modal {
 public:
  static void Describe(Schema<CharaOutlineModalController>& schema);

  void Init(const Chara& chara);

 private:
  Ref<Image> _outlineImage;
};

class ChangePartnerConfirmModalController : public Modal {
 public:
  static void Describe(Schema<ChangePartnerConfirmModalController>& schema);

  void Init(CharaPtr chara, bool isInTutorial);

 private:
  void ConfirmChangeChara(int resetFlg);

  Ref<Image> _charaThumbnailImage;
  Ref<Text> _continueButtonText;
  Ref<Text> _charaInfoText;
  Ref<Text> _confirmText;
  Ref<Text> _nonInterrputionAttentionText;
  Ref<CharaDetailViewController> _detailController;
  Ref<GameObject> _interruptionComponents;
  Ref<GameObject> _nonInterruptionComponents;
  CharaPtr _chara;
};

class ChangePartnerAttentionModalController : public Modal {
 public:
  static void Describe(Schema<ChangePartnerAttentionModalController>& schema);

  void Init(CharaPtr chara, int resetFlg);

 private:
  void ExecuteChangeChara();

  Ref<Text> _attentionText;
  Ref<Text> _confirmText;
  Ref<CharaDetailViewController> _detailController;
  CharaPtr _chara;
  int _resetFlg = 0;
};

class ChangePartnerCompleteModalController : public Modal {
 public:
  static void Describe(Schema<ChangePartnerCompleteModalController>& schema);

  /// He says his line at once.
  void Init(const Chara& chara);
  void SetCard(const JsonObject& card, const Sprite& picture);
  /// Closes up the room of the card.
  void ModalReSize();

 private:
  void GoToNext();

  Ref<Image> _charaThumbnailImage;
  Ref<Text> _charaInfoText;
  Ref<GameObject> _cardObject;
  Ref<Image> _cardThumbnailImage;
  Ref<Text> _cardInfoText;
  Ref<Text> _completeText;
  Ref<Text> _nextButtonText;
  Ref<CharaDetailViewController> _detailController;
};

/// The guide's farewell after the very first choice.
class TutorialChangePartnerCompleteModalController : public Modal {
 public:
  static void Describe(Schema<TutorialChangePartnerCompleteModalController>& schema);

  void Init(const Chara& chara);

 private:
  void GoToMypage();

  Ref<Image> _charaThumbnailImage;
  Ref<Text> _charaInfoText;
  Ref<Text> _buttonText;
};

}  // namespace partner
}  // namespace meridian

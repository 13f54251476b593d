#pragma once

#include <optional>
#include <string>

#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "scenes/avatar/buy_dialog/buy_avatar_models.h"
#include "scenes/avatar/screens/finish_change_avatar_dialog_controller.h"
#include "sound/hard_coded_voices.h"
#include "ui/modal.h"

namespace meridian {
class Button;
class Image;
class Text;
class ValueChangeViewerManager;
}  // namespace meridian

namespace meridian::buy_avatar {

/// Which keeper says what when an avatar item is bought or put on: key "1" to "12", the code of
/// the keeper followed by 128 for "shop" and by 109 for "avatar_changed".
class AvatarMissionHardCodedVoices : public HardCodedVoices {
 public:
  static constexpr char Buy[] = "shop";
  static constexpr char AvatarChanged[] = "avatar_changed";

  static void Describe(Schema<AvatarMissionHardCodedVoices>& schema) {
    schema.Inherit<HardCodedVoices>();
  }

 protected:
  std::vector<VoiceInfo> GetVoiceInfo(const std::string& section) const override;
};

/// The keeper's word on a look that a mission asked for, known when it is made: his
/// "avatar_changed" line, or none.
class AvatarMissionVoicePlayer : public avatar::FinishChangeAvatarVoicePlayer {
 public:
  explicit AvatarMissionVoicePlayer(Option<Voice> voice) : _voice(std::move(voice)) {}

  void PrepareVoice() override {}
  std::string GetSoundName() override { return _voice ? _voice->SoundName : ""; }
  std::string GetSerif() override { return _voice ? _voice->MessageText : ""; }

 private:
  Option<Voice> _voice;
};

/// After a purchase: what changed, the keeper's face and word, and the way to the dress-up.
/// Either close raises `OnClose` once.
class BuyResultDialogController : public Modal {
 public:
  static void Describe(Schema<BuyResultDialogController>& schema);
  static Ref<BuyResultDialogController> Create(const Template& dialog);

  void Setup(const BuyAvatarInfo& info, const ShoppingResult& result, PaymentMethod method,
             bool withCloset, const std::string& charaCode, const PackageTextureChara& faces,
             std::optional<Voice> voice, bool avatarChangeButton);
  void OnClickClose();
  void ChangeSceneAvatarClothes();
  void PlayVoice();

  Event<> OnClose;

 private:
  Routine FadeAndClose();

  Ref<GameObject> _leadText;
  Ref<GameObject> _charaMessage;
  Ref<Image> _faceThumbnail;
  Ref<GameObject> _popup;
  Ref<GameObject> _voiceIcon;
  Ref<Text> _serif;
  Ref<ValueChangeViewerManager> _charmChanges;
  Ref<ValueChangeViewerManager> _closetChanges;
  Ref<ValueChangeViewerManager> _pointChanges;
  Ref<ValueChangeViewerManager> _goldChanges;
  Ref<GameObject> _avatarChanges;
  std::optional<Voice> _voice;
  bool _isClosing = false;
};

/// Sells one avatar item for gems or gold, with room in the closet when it is full, and hands the
/// purchase to the caller once its result is closed. Lacking gems or gold, the player is told
/// how much and offered the way to more; a purchase that is refused leaves the dialog as it was.
class BuyAvatarDialogController : public Modal {
 public:
  static void Describe(Schema<BuyAvatarDialogController>& schema);
  /// The dialog on the foremost canvas; none when the template lacks the controller.
  static Ref<BuyAvatarDialogController> Create(const Template& dialog);

  /// Loads and fills the dialog; ends once it shows, or once it has closed itself because what
  /// it needs was missing, with the player told and input unlocked.
  Routine Setup(std::string charaCode, std::string avatarItemCode, bool isPointOnly,
                Callback<const ShoppingResult&> onSuccess, int64_t userAvatarCount,
                bool avatarChangeButton);
  void PayInPoint();
  void PayInGold();
  /// Closes without calling back.
  void OnClickClose();

  const std::optional<BuyAvatarInfo>& Info() const { return _info; }

 private:
  void Fill(bool isPointOnly, int64_t userAvatarCount);
  Routine Pay(PaymentMethod method);
  Routine GiveUp(std::string problem);
  Routine FindVoice();
  Routine WaitForVoice();

  Ref<AvatarMissionHardCodedVoices> _voices;
  Ref<GameObject> _avatarInfoView;
  Ref<Image> _thumbnail;
  Ref<Text> _avatarName;
  Ref<Text> _rarity;
  Ref<Text> _charmValue;
  Ref<Text> _pointPrice;
  Ref<GameObject> _goldPriceRow;
  Ref<Text> _goldPrice;
  Ref<GameObject> _annotation;
  Ref<Text> _countValue;
  Ref<ValueChangeViewerManager> _charmChange;
  Ref<ValueChangeViewerManager> _closetChange;
  Ref<GameObject> _walletRow;
  Ref<Text> _myPoint;
  Ref<GameObject> _myGoldRow;
  Ref<Text> _myGold;
  Ref<GameObject> _closetView;
  Ref<Image> _closetThumbnail;
  Ref<Text> _closetPrice;
  Ref<Text> _closetMessage;
  Ref<Button> _pointButton;
  Ref<Text> _pointButtonText;
  Ref<Button> _goldButton;
  Ref<Text> _goldButtonText;
  Template _resultDialog;
  Template _messageDialog;

  std::string _charaCode;
  Callback<const ShoppingResult&> _onSuccessCallback;
  bool _avatarChangeButton = false;
  std::optional<BuyAvatarInfo> _info;
  std::optional<Voice> _voice;
  PackageTextureAvatar _avatars;
  PackageTextureItem _items;
  PackageTextureChara _faces;
  PackageVoiceAvatar _voicePackage;
  bool _isBusy = false;
};

}  // namespace meridian::buy_avatar

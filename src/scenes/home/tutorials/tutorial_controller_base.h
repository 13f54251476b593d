#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"

namespace meridian {

class Canvas;
class Image;
class RawImage;

namespace tutorial {

/// A gift for reading a tutorial to its end.
struct Present {
  /// The flag of the tutorial that it belongs to.
  std::string Key;
  std::string ItemCode;
  std::string ItemName;
  int64_t BeforeAmount = 0;
  int64_t AfterAmount = 0;
};

/// A few pages that explain a feature the first time that the player reaches it. The overlay
/// decides for itself whether it is still due, and destroys itself when it closes.
class TutorialControllerBase : public Component {
 public:
  enum class Type {
    StoryList,
    MyPageCard,
    StoryChoices,
    CompleteTicketParameter,
    CompleteTicketChapter,
    AvatarMission,
    ParameterMission,
    StoryListHisStory,
    StoryListLetter,
    MiniGame,
    MiniGameBonus,
    AvatarTop,
    AvatarPrince,
    AvatarRoom,
    AvatarCloset,
    AvatarSell,
    Friend,
    GachaList,
    ItemBoxCard,
    PresentBox,
    MypageTakeover,
    StroeReview,
  };

  static void Describe(Schema<TutorialControllerBase>& schema);
  /// Serves every subclass that has no fields of its own.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<TutorialControllerBase>();
  }

  /// Whether this device knows the tutorial as done. The server may know of more.
  static bool ExistsSavedFlag(Type type);
  /// Makes the overlay from its template and opens it.
  static Ref<TutorialControllerBase> Open(const Template& overlay, Type type,
                                          Callback<> onClose = {});

  /// Decides `WillShow` and loads the pages, so that a later `OpenModal` shows them at once.
  Routine Prefetch(Type type);
  /// `onClose` also runs when there turns out to be nothing to show.
  void OpenModal(Type type, Callback<> onClose = {});
  virtual void ForceOpenModal(Type type, Callback<> onClose, bool forceOpen);

  /// The opening has decided whether to show.
  bool IsReady() const { return _isReady; }
  bool WillShow() const { return _willShow; }
  bool IsVisible() const { return _isVisible; }

 protected:
  static constexpr int CharaCodeMin = 1;
  static constexpr int CharaCodeMax = 12;
  static constexpr char GuideVoiceID[] = "235";
  static constexpr char AvatarVoiceID[] = "008";

  void Awake() override;
  /// Runs as the last page shows.
  virtual void LastModal();
  virtual void ShowPresent() {}
  void OnCloseButton();
  void ShowAvatarImage();
  void StopVoice();
  bool HasCharacter() const;

  int _characterCode = 0;
  std::string _showKeyName;
  std::vector<Present> _presents;
  PackageTextureChara _packageChara;

 private:
  Routine StartOpenModal(Type type, bool forceOpen);
  Task<bool> ResourceRequest();
  Routine StartLastModal();
  void ShowModal();
  void CloseModal();
  void OnNextButton();
  void OnGuideVoiceButton() { PlayVoice(GuideVoiceID); }
  void OnPrinceAvatarVoiceButton() { PlayVoice(AvatarVoiceID); }
  void PlayVoice(const char* voiceId);

  Ref<Image> _characterImage;
  Ref<Image> _avatarImage;
  /// The pages.
  std::vector<Ref<GameObject>> _tutorialPrefabs;
  std::vector<Ref<RawImage>> _tutorialTextures;
  std::vector<std::string> _tutorialNotPackagesNames;
  Ref<Canvas> _canvas;

  PackageVoiceCommon _packageVoice;
  NotPackageTextureTutorial _notPackageTextureTutorial;
  Callback<> _callback;
  std::size_t _nowPage = 0;
  bool _fetched = false;
  bool _isForceOpen = false;
  bool _isReady = false;
  bool _willShow = false;
  bool _isVisible = false;
};

EnumNames<TutorialControllerBase::Type> NamesOf(TutorialControllerBase::Type);

}  // namespace tutorial
}  // namespace meridian

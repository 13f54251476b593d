// The tutorials that only templates name: their openers know them as TutorialControllerBase.

#include <algorithm>

#include "foundation/log.h"
#include "platform/text/text.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/profile/account/account_bind_control.h"

namespace meridian::tutorial {

// These differ in nothing but their pages.
class TutorialStoryListController : public TutorialControllerBase {};
// An empty class like this one inherits the whole page flow, and its schema binds to the Describe
// template of the base. Adding another takes only the class and its registration.
MERIDIAN_COMPONENT(TutorialStoryListController);
class TutorialMypageCardController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialMypageCardController);
class TutorialStoryChoicesController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialStoryChoicesController);
class TutorialCompleteTicketParameterController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialCompleteTicketParameterController);
class TutorialCompleteTicketChapterController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialCompleteTicketChapterController);
class TutorialMissionParameterController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialMissionParameterController);
class TutorialLetterController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialLetterController);
class TutorialBattleController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialBattleController);
class TutorialSecretDateController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialSecretDateController);
class TutorialAvatarTopController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialAvatarTopController);
class TutorialAvatarRoomController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialAvatarRoomController);
class TutorialAvatarClosetController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialAvatarClosetController);
class TutorialAvatarSellController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialAvatarSellController);
class TutorialFriendTopController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialFriendTopController);
class TutorialGachaController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialGachaController);
class TutorialItemboxCardController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialItemboxCardController);
class TutorialPresentBoxController : public TutorialControllerBase {};
MERIDIAN_COMPONENT(TutorialPresentBoxController);

/// A tutorial whose last page tells what the player was given for reading it.
class TutorialWithPresent : public TutorialControllerBase {
 public:
  // Hides the Describe template of the base, hence the explicit Inherit, without which the pages
  // and the buttons' handlers would not be bound. Being a template, it accepts the schema of each
  // subclass.
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<TutorialControllerBase>();
    // The three labels are not optional, and ShowPresent uses them without a check.
    schema.Field("_itemNameText", &TutorialWithPresent::_itemNameText);
    schema.Field("_beforeText", &TutorialWithPresent::_beforeText);
    // The key is a string of its own, with a capital A that the member lacks, so renaming one does
    // not rename the other.
    schema.Field("_AfterText", &TutorialWithPresent::_afterText);
  }

 private:
  // StartLastModal calls this after the server's reply, and only when at least one present came
  // with it.
  void ShowPresent() override {
    // The reply may hold presents of other tutorials, so the first whose Key equals the flag of
    // this one is taken. If none does, the labels keep their text.
    const auto present = std::ranges::find(_presents, _showKeyName, &Present::Key);
    if (present == _presents.end()) {
      return LogWarning("Tutorial {}: none of the presents is its own", _showKeyName);
    }
    // Empty when the item master had no row for the present's code.
    _itemNameText->SetText(present->ItemName);
    _beforeText->SetText(std::to_string(present->BeforeAmount));
    _afterText->SetText(std::to_string(present->AfterAmount));
  }

  Ref<Text> _itemNameText;
  Ref<Text> _beforeText;
  Ref<Text> _afterText;
};

// Describe resolves to the template in TutorialWithPresent, so the present's labels are bound with
// no code here.
class TutorialHisStoryController : public TutorialWithPresent {};
MERIDIAN_COMPONENT(TutorialHisStoryController);
class TutorialMissionAvatarController : public TutorialWithPresent {};
MERIDIAN_COMPONENT(TutorialMissionAvatarController);

// The flag of this tutorial is not kept on the device, so a fresh overlay asks the server each
// time whether to show it.
class TutorialMypageTakeoverController : public TutorialControllerBase {
 public:
  // Replaces the inherited Describe for this class; the Inherit call keeps the base's fields and
  // handlers, to which one more handler is added.
  static void Describe(Schema<TutorialMypageTakeoverController>& schema) {
    schema.Inherit<TutorialControllerBase>();
    schema.Handler("MoveTakeoverSettingScene",
                   &TutorialMypageTakeoverController::MoveTakeoverSettingScene);
  }

 private:
  void MoveTakeoverSettingScene() {
    // This way out does not pass through OnCloseButton, so the voice has to be stopped here. The
    // callback given at the opening is not run either.
    StopVoice();
    AccountBindControl::ChangeScene();
  }
};
MERIDIAN_COMPONENT(TutorialMypageTakeoverController);

// Its review button does the same as the close button: it stops the voice, runs the callback and
// destroys the overlay.
class StoreReviewController : public TutorialControllerBase {
 public:
  static void Describe(Schema<StoreReviewController>& schema) {
    schema.Inherit<TutorialControllerBase>();
    schema.Handler("ShowReview", &StoreReviewController::ShowReview);
  }

 private:
  /// A desktop has no store page to open.
  void ShowReview() { OnCloseButton(); }
};
MERIDIAN_COMPONENT(StoreReviewController);

}  // namespace meridian::tutorial

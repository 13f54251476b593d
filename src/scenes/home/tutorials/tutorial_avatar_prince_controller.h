#pragma once

#include <functional>

#include "foundation/json/json.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"

namespace meridian {

class Button;
class Text;

namespace tutorial {

/// The tutorial in which the player picks the keeper who stands beside her avatar.
class TutorialAvatarPrinceController : public TutorialControllerBase {
 public:
  /// Starts saving the chosen character, on a screen that outlives these pages, and calls back
  /// once it is saved.
  using SaveAvatarDelegate = std::function<void(std::string charaCd, Callback<> onSaved)>;

  static void Describe(Schema<TutorialAvatarPrinceController>& schema);

  /// To be given before the opening.
  void SetSaveAvatar(SaveAvatarDelegate saveAvatar) { _saveAvatar = std::move(saveAvatar); }
  void ForceOpenModal(Type type, Callback<> onClose, bool forceOpen) override;
  void OnCharaButton(int charaCode);

 private:
  void Awake() override;
  void LastModal() override;
  Routine LoadCharacters();
  void MarkSelected(int charaCode);
  void OnAvatarSaved();

  std::vector<Ref<Image>> _imagesSelected;
  std::vector<Ref<Image>> _charaButtons;
  std::vector<Ref<Text>> _textCharaName;
  Ref<Button> _buttonDetermine;
  PackageVoiceStory _packageStoryVoice;
  std::vector<JsonObject> _listCharaMaster;
  SaveAvatarDelegate _saveAvatar;
};

}  // namespace tutorial
}  // namespace meridian

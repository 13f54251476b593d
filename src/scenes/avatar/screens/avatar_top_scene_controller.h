#pragma once

#include <optional>

#include "scenes/avatar/screens/avatar_scene_base_controller.h"

namespace meridian {
class RawImage;
}  // namespace meridian

namespace meridian::avatar {

class AvatarRoomThumbnailCapture;

/// The hub of the avatars: the room as it was saved, with the player and her partner, the
/// player's name and charm, and the doors to the dress-up screens and the wardrobe. The partner
/// speaks a line 13 seconds after the last one ended.
class AvatarTopSceneController : public AvatarSceneBaseController {
 public:
  static void Describe(Schema<AvatarTopSceneController>& schema);

  void OnClickMyClothes();
  void OnClickPartnerClothes();
  void OnClickRoomClothes();
  void OnClickCloset();
  void OnClickSell();
  void OnClickSave();
  void SetButtonVisible();

 private:
  Routine Start() override;
  void Update() override;
  /// Between voices it waits for the moment of the next, or for input.
  bool CanRest() override;
  /// A hidden hub's wait does not count on.
  void OnDisable() override { _voiceCountedAt.reset(); }
  /// The footer outlives the hub: a hidden one is shown again for the next screen.
  void OnDestroy() override;
  void PlayVoice();
  void OnVoiceEnded(const std::string& tag);
  void StartTutorial();
  /// Photographs anew, each in an empty room, every saved outfit whose photograph the device
  /// lacks; false when the list did not come.
  Task<bool> RestoreAvatarRoomThumbnail();
  void ClearAvatarAll();
  /// The photograph of the last saved look, if there is one.
  void ShowPortrait(const JsonObject& status);

  Ref<GameObject> _buttons;
  Ref<Text> _charmValueText;
  Ref<GameObject> _texts;
  Ref<Text> _playerName;
  Ref<RawImage> _portrait;
  Template _tutorial;
  bool _isAction = true;
  float _voiceTimer = 0;
  /// The moment up to which the voice's wait was counted; empty while it does not count.
  std::optional<double> _voiceCountedAt;
  bool _isVoiceCycleOn = false;
  Ref<AvatarRoomThumbnailCapture> _roomThumbnailCapture;
};

}  // namespace meridian::avatar

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "scenes/minigame/bonus/bonus_minigame_models.h"
#include "scenes/minigame/lesson/minigame_service.h"

// The secret date's door: the partner, the player, and one button. An event's door is this scene
// with its own actions, keys and ways on.
namespace meridian {
class Image;
class ThumbnailLoader;
}  // namespace meridian

namespace meridian::bonus_minigame {

class BonusMinigameTopSceneController : public Component {
 public:
  static void Describe(Schema<BonusMinigameTopSceneController>& schema);
  template <class Self>
  static void Describe(Schema<Self>& schema) {
    schema.template Inherit<BonusMinigameTopSceneController>();
  }

  /// One date for one tap; without five crowns the top.
  void OnBonusMinigameButton();
  void ChangeDeckOrganizeScene();

 protected:
  /// Loads the date's data and pictures and shows the door; false when the scene is being left,
  /// for a notice or for the top when the crowns fall short.
  Task<bool> Open();
  virtual void ToTop();
  /// The deck that the date is played with.
  virtual void ToDeck();
  virtual void ToEffect(std::shared_ptr<BonusMinigameContainer> container);
  virtual void ToResult(std::shared_ptr<BonusMinigameContainer> container);
  void OpenTutorial();

  BonusActions _actions;
  minigame::ResourceLoader _resourceLoader;

 private:
  Routine Start() override;
  void RefreshView();
  Routine Execute();

  Ref<Image> _partnerThumbnail;
  Ref<Image> _avatarImage;
  Ref<GameObject> _avatarFrame;
  Ref<Image> _charaPanel;
  Ref<Image> _secreteDateTop;
  Ref<ThumbnailLoader> _thumbnailLoader;
  /// Shown while an event's fever runs.
  std::vector<Ref<GameObject>> _feverIcons;
  Template _tutorial;

  bool _isBonusMinigameButton = false;
  NotPackageTextureDownload _downloads;
  std::optional<User> _user;
  PlayerPtr _player;
  std::map<std::string, JsonObject> _cardMstList;
  JsonObject _minigameEffectBonusList;
};

}  // namespace meridian::bonus_minigame

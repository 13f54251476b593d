#pragma once

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"

namespace meridian {

class Camera;

/// Shows an animated card: a downloaded template with cameras of its own, which are put just below
/// a camera of the screen. The screen owns it.
class CardAnimationUtil : public Tracked {
 public:
  /// Locks input until the next `SetCardPrefab` or `SetPrefab` has ended. `modalObject` is hidden
  /// meanwhile; with `expandBgFlg` the card fills the height of a tall screen.
  void Init(Ref<GameObject> layer, Ref<Camera> camera, Ref<GameObject> modalObject,
            bool expandBgFlg);

  /// Loads and places the card. False when it has no template.
  Task<bool> SetCardPrefab(std::string cardCode, Callback<> callback = {});
  /// Adds one more copy under the layer; nothing for an empty template.
  void SetPrefab(const Template& card);
  void destroyAnimationObject();
  /// Holds the card's animations where they are, and lets them go on from there. A card placed
  /// meanwhile is held too. A held card is drawn once into a picture, which is shown in its place.
  void HoldStill(bool hold);

 private:
  /// A camera of the card that draws into a picture, and what shows the picture.
  struct Picture {
    Ref<Camera> camera;
    Ref<GameObject> shown;
  };

  void Place(GameObject& copy);
  void Hold(const GameObject& card);
  void TakePictures(const GameObject& card);
  void LetGoOfPictures();

  Ref<GameObject> _animationCardLayer;
  Ref<Camera> _cam;
  Ref<GameObject> _modalObject;
  bool _expandBgFlg = false;
  bool _isHeld = false;
  /// What the hold stopped, and only that, goes on again.
  std::vector<Ref<Component>> _held;
  std::vector<Picture> _pictures;
  NotPackagePrefabCard _package;
};

}  // namespace meridian

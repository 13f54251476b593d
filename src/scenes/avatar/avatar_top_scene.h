#pragma once

#include "core/screen.h"

namespace meridian {

/// The way in to the wardrobe and the room.
class AvatarTopScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("AvatarTopScene", SceneParam{}); }
};

/// The player dresses her own avatar.
class MyAvatarClothesScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("MyAvatarClothesScene", SceneParam{}); }
};

/// The player dresses the avatar of the keeper beside her.
class PartnerAvatarClothesScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("PartnerAvatarClothesScene", SceneParam{}); }
};

/// The player decorates the room.
class RoomAvatarClothesScene {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("RoomAvatarClothesScene", SceneParam{}); }
};

}  // namespace meridian

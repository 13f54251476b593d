#pragma once

#include "core/screen.h"

namespace meridian {

/// The way in to the wardrobe and the room.
class AvatarTopEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("AvatarTopScene", SceneParam{}); }
};

/// The player dresses her own avatar.
class MyAvatarClothesEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("MyAvatarClothesScene", SceneParam{}); }
};

/// The player dresses the avatar of the keeper beside her.
class PartnerAvatarClothesEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("PartnerAvatarClothesScene", SceneParam{}); }
};

/// The player decorates the room.
class RoomAvatarClothesEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("RoomAvatarClothesScene", SceneParam{}); }
};

/// The shop of clothes for the player's own figure.
class MyAvatarShopEntry {
 public:
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("MyAvatarShopScene", SceneParam{std::move(cb)});
  }
};

/// The shop of clothes for the partner's figure.
class PartnerAvatarShopEntry {
 public:
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("PartnerAvatarShopScene", SceneParam{std::move(cb)});
  }
};

/// Every avatar item that the player owns, by type, and more room for them.
class AvatarClosetEntry {
 public:
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("AvatarClosetScene", SceneParam{std::move(cb)});
  }
};

/// The closet in which the player marks items and sells them for gold.
class AvatarSellEntry {
 public:
  struct SceneParam {
    Callback<> cb;
  };

  static void ChangeScene(Callback<> cb = {}) {
    EnterScene("AvatarSellScene", SceneParam{std::move(cb)});
  }
};

/// The saved looks of the room.
class AvatarLoadEntry {
 public:
  struct SceneParam {};

  static void ChangeScene() { EnterScene("AvatarLoadScene", SceneParam{}); }
};

}  // namespace meridian

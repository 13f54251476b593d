#pragma once

#include "core/screen.h"

namespace meridian {

/// The way in to the wardrobe and the room.
class AvatarTopEntry : public PlainEntry<"AvatarTopScene"> {};

/// The player dresses her own avatar.
class MyAvatarClothesEntry : public PlainEntry<"MyAvatarClothesScene"> {};

/// The player dresses the avatar of the keeper beside her.
class PartnerAvatarClothesEntry : public PlainEntry<"PartnerAvatarClothesScene"> {};

/// The player decorates the room.
class RoomAvatarClothesEntry : public PlainEntry<"RoomAvatarClothesScene"> {};

/// The shop of clothes for the player's own figure.
class MyAvatarShopEntry : public CallbackEntry<"MyAvatarShopScene"> {};

/// The shop of clothes for the partner's figure.
class PartnerAvatarShopEntry : public CallbackEntry<"PartnerAvatarShopScene"> {};

/// Every avatar item that the player owns, by type, and more room for them.
class AvatarClosetEntry : public CallbackEntry<"AvatarClosetScene"> {};

/// The closet in which the player marks items and sells them for gold.
class AvatarSellEntry : public CallbackEntry<"AvatarSellScene"> {};

/// The saved looks of the room.
class AvatarLoadEntry : public PlainEntry<"AvatarLoadScene"> {};

}  // namespace meridian

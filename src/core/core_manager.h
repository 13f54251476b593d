#pragma once

#include "core/persistent.h"

namespace meridian {

class HlRoundManager;
class MixerSoundSubSystem;
class ResourceDataManager;
class UserBadge;

/// The services that every screen shares. Those that are components are added on first use.
class CoreManager : public Persistent<CoreManager> {
 public:
  static constexpr char PrefabName[] = "CoreManager";

  MixerSoundSubSystem& Sound();
  meridian::ResourceDataManager& ResourceDataManager();
  meridian::UserBadge& UserBadge();
  meridian::HlRoundManager& HlRoundManager();
};

}  // namespace meridian

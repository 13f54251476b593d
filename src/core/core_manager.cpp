/*
 * Gives screens one place to reach the shared services. Sound and resources come from their own
 * global accessors, whereas the badge and round managers are components on this object, created by
 * the first call.
 */
#include "core/core_manager.h"

#include "core/user/user_badge.h"
#include "platform/scene/templates/schema.h"
#include "resources/resource_data_manager.h"
#include "scenes/notices/promotion/hl_round_manager.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian {

MERIDIAN_COMPONENT(CoreManager);

MixerSoundSubSystem& CoreManager::Sound() { return GetSound(); }

ResourceDataManager& CoreManager::ResourceDataManager() { return ResourceDataManager::Instance(); }

// The type is qualified because the plain name means this method here.
UserBadge& CoreManager::UserBadge() { return *Object().GetOrAddComponent<meridian::UserBadge>(); }

HlRoundManager& CoreManager::HlRoundManager() {
  return *Object().GetOrAddComponent<meridian::HlRoundManager>();
}

}  // namespace meridian

#pragma once

#include <string>
#include <string_view>

#include "platform/scene/templates/template.h"

namespace meridian::debug {

/// Plays a ticket with its scene code and the last error drawn over it. `caller` is hidden until
/// the play ends, in whatever way. An empty `sceneCode` means the first scene.
void PlayStory(const Template& player, std::string ticketCode, std::string playerName,
               Ref<GameObject> caller, std::string sceneCode);

/// What the overlay says of a logged error.
std::string DescribeError(std::string_view message);

}  // namespace meridian::debug

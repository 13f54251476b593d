#pragma once

#include "events/elect/elect_mst.h"
#include "events/elect/user_elect_event.h"

namespace meridian::elect_event::SceneMove {

/// The elect event's music for its special page, as the master names it.
inline constexpr std::string_view SpecialPageBgm = "ElectEventSpecialPageScene:Default";

/// The special page that the player's status names, in the web view with its music; back leads to
/// the elect event's my page. A page named without its title and address stays closed.
void MoveToSpecialPage(const ElectEvent& mst, const UserStatus& userStatus);

}  // namespace meridian::elect_event::SceneMove

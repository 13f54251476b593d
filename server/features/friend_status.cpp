#include "server/core/action.h"

namespace meridian::server {
namespace {

/// The player's own friendship standing, as her profile shows it. No friendship ranking is held
/// yet, so she has no place in one.
Json GetOwnStatus(Call& call) {
  return JsonObject{{"friend_search_code", call.player.GetText("friend_search_code")},
                    {"ranking_data", JsonArray()}};
}

const UserAction kStatus("friend/status", GetOwnStatus);

}  // namespace
}  // namespace meridian::server

#pragma once

#include <functional>
#include <string>

#include "server/core/action.h"

namespace meridian::server {

/// What every player starts as. The other prepared players build on it.
constexpr char kNewPlayer[] = "new";

/// Declares an account that a test can start from: the prepared player `base`, changed by `setUp`.
struct PreparedPlayer {
  PreparedPlayer(const std::string& name, const std::string& base,
                 std::function<void(Call&)> setUp);
};

/// Adds a feature's state to a prepared player that another file declares. Steps run after the
/// declaration's own set-up, in no fixed order among themselves.
struct PlayerStep {
  PlayerStep(const std::string& name, std::function<void(Call&)> step);
};

/// Fills the call's blank player. Throws std::runtime_error for an unknown name.
void Prepare(const std::string& name, Call& call);

}  // namespace meridian::server

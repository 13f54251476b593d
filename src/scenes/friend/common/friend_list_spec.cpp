/*
 * Keeps one table from list names to specs, filled by registration and read by lookup.
 */
#include "scenes/friend/common/friend_list_spec.h"

#include <map>

#include "foundation/log.h"

namespace meridian {
namespace {

std::map<std::string, const FriendListSpec*>& Specs() {
  // Built on the first call, so a static in another file can register whatever the initialization
  // order.
  static std::map<std::string, const FriendListSpec*> specs;
  return specs;
}

}  // namespace

bool RegisterFriendListSpec(std::string name, const FriendListSpec* spec) {
  // A name already taken keeps its first spec and gives false.
  return Specs().emplace(std::move(name), spec).second;
}

const FriendListSpec* FindFriendListSpec(const std::string& name) {
  const auto found = Specs().find(name);
  if (found != Specs().end()) return found->second;
  LogError("No friend list is called {}", name);
  return nullptr;
}

}  // namespace meridian

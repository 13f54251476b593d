#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/json.h"
#include "scenes/friend/common/friend_models.h"

namespace meridian {

/// Remembers on the device which friends the player has seen on the friend list, and the newest
/// message seen, so the hub can mark what is new.
class FriendBadgeManager {
 public:
  /// Reads the stored friends; a stored text that is no JSON object starts over empty. An event's
  /// friends are kept in a store of their own, each under the event's code and "_".
  FriendBadgeManager& Initialize();
  FriendBadgeManager& InitializeForEvent(std::string eventCode);
  std::string GenSaveKey(const std::string& code) const { return _prefix + code; }
  void SaveFriendlist() const;
  void SetFriendlist(const Friend& friendModel);
  bool IsNewFriendlist(const Friend& friendModel) const;

  void SetFriendmessage(const FriendMessage& messages) const;
  bool ExistNewFriendMessage(const FriendMessage& messages) const;

 private:
  JsonObject _friendlist;
  bool _event = false;
  std::string _prefix;
};

}  // namespace meridian

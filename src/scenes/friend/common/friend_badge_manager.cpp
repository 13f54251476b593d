/*
 * Decides what counts as new by comparing friends and messages with what is stored on the device.
 * Friends are read into memory first, then compared and marked there, and reach the store only
 * with an explicit save. Messages need no such loading: their newest date is read and written
 * directly.
 */
#include "scenes/friend/common/friend_badge_manager.h"

#include <algorithm>

#include "core/user/user_config.h"
#include "foundation/log.h"

namespace meridian {
namespace {

/// The whole time: one cut to 32 bits would mark the same message new again after 2038.
Option<int64_t> NewestSendDate(const FriendMessage& messages) {
  if (messages.message_list.empty()) return {};
  int64_t newest = messages.message_list.front().send_date;
  for (const auto& message : messages.message_list) newest = std::max(newest, message.send_date);
  return newest;
}

}  // namespace

FriendBadgeManager& FriendBadgeManager::InitializeForEvent(std::string eventCode) {
  // The flag and the prefix have to be set before Initialize, which picks the store by the flag.
  // For an event "ev1" the friend "123" gets the key "ev1_123".
  _event = true;
  _prefix = std::move(eventCode) + "_";
  return Initialize();
}

FriendBadgeManager& FriendBadgeManager::Initialize() {
  std::string error;
  const std::string stored =
      _event ? UserConfig::GetScenarioEventFriendlist() : UserConfig::GetFriendlist();
  auto parsed = Json::TryParse(stored.empty() ? "{}" : stored, &error);
  if (parsed && !parsed->IsObject()) {
    error = "not an object";
    parsed = {};
  }
  if (parsed) {
    _friendlist = parsed->Members();
  } else {
    LogWarning("the friends seen on the list could not be read: {}", error);
    _friendlist = {};
    // The unreadable text is replaced at once, so the next start does not stumble over it again.
    SaveFriendlist();
  }
  return *this;
}

void FriendBadgeManager::SaveFriendlist() const {
  const std::string text = Json(_friendlist).Serialize();
  if (_event) {
    UserConfig::SetScenarioEventFriendlist(text);
  } else {
    UserConfig::SetFriendlist(text);
  }
}

void FriendBadgeManager::SetFriendlist(const Friend& friendModel) {
  // Changes memory only; without SaveFriendlist the mark is lost.
  _friendlist.Set(GenSaveKey(friendModel.friend_search_code), friendModel.friend_date);
}

bool FriendBadgeManager::IsNewFriendlist(const Friend& friendModel) const {
  const Json* seen = _friendlist.Find(GenSaveKey(friendModel.friend_search_code));
  // The date is compared as well as the code, so someone who became a friend again at another date
  // counts as new.
  return !seen || seen->AsLong().GetOrElse(0) != friendModel.friend_date;
}

void FriendBadgeManager::SetFriendmessage(const FriendMessage& messages) const {
  // An empty list leaves the stored date as it is.
  if (const auto newest = NewestSendDate(messages)) UserConfig::SetLastFriendmessage(*newest);
}

bool FriendBadgeManager::ExistNewFriendMessage(const FriendMessage& messages) const {
  const auto newest = NewestSendDate(messages);
  return newest && *newest != UserConfig::GetLastFriendmessage();
}

}  // namespace meridian

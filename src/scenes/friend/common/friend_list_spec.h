#pragma once

#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "net/recoverable_error.h"
#include "platform/scene/routine.h"
#include "scenes/friend/flows/friend_flows.h"

namespace meridian {

class Component;
struct Friend;

/// Whose friends a set of lists shows: the hub's, or those of the running event. Everything that
/// tells the two apart is here, as data and a few plain functions.
struct FriendCircle {
  /// Parameters that every request of the circle carries, such as the event's code.
  JsonObject (*commonParams)() = nullptr;
  /// The handlers that every request of the circle carries, such as the event's period.
  ErrorHandlers (*commonHandlers)() = nullptr;
  /// Runs as a screen starts, before it asks for its list; false stops it (a notice shows).
  Task<bool> (*prepare)(Component* screen) = nullptr;
  /// Sets the header up with the title and a back button that opens `back`.
  Task<void> (*header)(Component* screen, std::string titleKey, void (*back)()) = nullptr;
  /// The other player's profile, whose back button runs `back`.
  void (*openProfile)(std::string code, void (*back)()) = nullptr;
  /// Asked beside the list when a list counts against the circle's limit; the limit is its key.
  std::string limitAction;
  std::string limitKey;
  /// The preference that remembers the friends seen, and the prefix of its keys.
  std::string (*badgePrefix)() = nullptr;
  bool eventBadgeStore = false;
  /// The line under a player's name in the dialogs; her own words when it gives "".
  std::string (*detail)(const Friend& player) = nullptr;

  FriendFlowKeys flows;
};

/// What a row shows besides the player: its buttons, its date and the text in its well.
struct FriendRowLook {
  enum class Button {
    Message,
    Greet,
    Cancel,
    Refuse,
    Accept,
    Check,
    Confirm,
    BlacklistDelete,
    /// Apply, applying or friend, by the player's standing.
    ApplyByStatus,
  };
  enum class Date { None, RequestDate, FriendDate, LastLogin };
  enum class Detail { Introduction, ApplicationMessage, Points };

  std::vector<Button> buttons;
  Date date = Date::None;
  Detail detail = Detail::Introduction;
};

/// One friend list screen, as data: what it asks for, how its rows look, its texts, its limit and
/// where its back buttons lead. Each lives in a file of its own and registers itself by name.
struct FriendListSpec {
  const FriendCircle* circle = nullptr;
  /// The list action and its parameters; more than one fills the screen's lists in order.
  std::string listAction;
  std::vector<JsonObject> listParams;
  FriendRowLook row;
  std::string titleKey;
  std::string emptyKey;
  /// The most rows the counter names: a number, or 0 for the circle's limit when the list
  /// counts, and -1 for no counter.
  int limit = -1;
  /// Where the header's back button leads, and what reopens this list from a profile.
  void (*back)() = nullptr;
  void (*reopen)() = nullptr;
  /// Marks the friends that are new since the list was last seen.
  bool marksNew = false;
  /// Sorted newest friendship first as it opens.
  bool sortByFriendDate = false;
  /// The rows of the blacklist reply.
  bool blacklistReply = false;
  /// After an application the found player's row hides, rather than showing her as applied to.
  bool hideFoundAfterApply = false;
  /// A notice shown when the list opens empty, if any.
  std::string emptyNoticeKey;
  /// The orders of the sort menu after the friendship's date, each descending and stable after it.
  enum class Order { Friendship, EventPoint, Login };
  struct Sort {
    std::string labelKey;
    Order order;
  };
  std::vector<Sort> sorts{{"FRIEND_LIST_SORT_FRIENDSHIP", Order::Friendship},
                          {"FRIEND_LIST_SORT_LOGIN", Order::Login}};
};

/// Registers a list under the name that its scene's template gives. Call from a static.
bool RegisterFriendListSpec(std::string name, const FriendListSpec* spec);
/// The list of that name; empty, and logged, when there is none.
const FriendListSpec* FindFriendListSpec(const std::string& name);

}  // namespace meridian

#pragma once

#include <functional>
#include <string>

#include "foundation/json/json.h"
#include "server/core/player.h"
#include "server/core/refusal.h"

namespace meridian::server {

struct World;

/// The first of `rows` (a list, or an object of rows) whose `key` is `value`.
Option<JsonObject> FindRowIn(const Json& rows, const std::string& key, const Json& value);

/// What a master action is given.
class MasterCall {
 public:
  MasterCall(World& world, JsonObject params);

  /// A required parameter; a missing or mistyped one refuses the call.
  std::string GetText(const std::string& key) const;
  int64_t GetNumber(const std::string& key) const;

  /// The built file masters/<action>.json with its placeholders filled; null when there is none.
  const Json& Master(const std::string& action) const;
  /// As `Master`, for any JSON file of the content folder: "stories/1201.json".
  const Json& ReadContent(const std::string& path) const;
  /// As `ReadContent`, for a large file that is seldom wanted, which is then not kept.
  Json ReadContentUnkept(const std::string& path) const;
  /// `FindRowIn` a master.
  Option<JsonObject> FindRow(const std::string& action, const std::string& key,
                             const Json& value) const;

  /// Whether a test has turned on "server switch NAME".
  bool IsSwitchOn(const std::string& name) const;
  /// "http://127.0.0.1:PORT/SECRET/"
  const std::string& GetAddress() const;

  World& world;
  const JsonObject params;
  /// The server's time, in Unix seconds.
  const int64_t now;
};

/// What a user action is given.
class Call : public MasterCall {
 public:
  Call(World& world, JsonObject params, Player& player)
      : MasterCall(world, std::move(params)), player(player) {}

  Player& player;
};

/// A constant of one of these types, beside its function, adds an action to the server:
/// `const UserAction kList("letter/list", ListLetters);`. The function returns the reply's data.
struct UserAction {
  UserAction(const std::string& name, std::function<Json(Call&)> run);
};

/// Needed only where the built file masters/<action>.json is not the answer as it stands.
struct MasterAction {
  MasterAction(const std::string& name, std::function<Json(MasterCall&)> run);
};

/// Adds a feature's keys to the reply of another file's user action, such as "user/gamestart".
struct ReplyExtension {
  ReplyExtension(const std::string& action, std::function<void(Call&, JsonObject& data)> extend);
};

/// The data of an action, with its extensions. An unknown action is refused.
Json RunUserAction(const std::string& name, Call& call);
Json RunMasterAction(const std::string& name, MasterCall& call);

}  // namespace meridian::server

/*
 * Collects the server's actions by name in one registry and runs them. Constants of UserAction,
 * MasterAction and ReplyExtension fill the registry as they are constructed; RunUserAction and
 * RunMasterAction look names up in it later. MasterCall carries the world, the parameters and one
 * reading of the clock to the function that runs, and turns a missing or mistyped parameter into a
 * Refusal.
 */
#include "server/core/action.h"

#include <algorithm>
#include <map>

#include "server/core/world.h"

namespace meridian::server {
namespace {

struct Registry {
  std::map<std::string, std::function<Json(Call&)>> userActions;
  std::map<std::string, std::function<Json(MasterCall&)>> masterActions;
  std::multimap<std::string, std::function<void(Call&, JsonObject&)>> extensions;
};

// Made on first use: constants that register actions are constructed in no fixed order across
// source files, so a plain global might be filled before its own constructor had run.
Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

template <class Function>
void Register(std::map<std::string, Function>& actions, const std::string& name, Function run) {
  // Thrown while a namespace-scope constant is constructed, this ends the program at its start, so
  // a second action of the same name cannot quietly replace the first.
  if (actions.contains(name)) throw std::logic_error("two server actions are named " + name);
  actions[name] = std::move(run);
}

template <class T>
T Require(Option<T> value, const std::string& key) {
  if (!value) throw Refusal::BadParameters("missing or mistyped parameter " + key);
  return *value;
}

}  // namespace

Option<JsonObject> FindRowIn(const Json& rows, const std::string& key, const Json& value) {
  for (const Json& row : rows.Elements()) {
    if (row[key] == value) return row.Members();
  }
  for (const JsonMember& member : rows.Members()) {
    if (member.value[key] == value) return member.value.Members();
  }
  return {};
}

MasterCall::MasterCall(World& world, JsonObject params)
    : world(world), params(std::move(params)), now(world.clock.Now()) {}

std::string MasterCall::GetText(const std::string& key) const {
  return Require(params.GetAsStringOption(key), key);
}

int64_t MasterCall::GetNumber(const std::string& key) const {
  return Require(params.GetAsLongOption(key), key);
}

const Json& MasterCall::Master(const std::string& action) const {
  return ReadContent("masters/" + action + ".json");
}

const Json& MasterCall::ReadContent(const std::string& path) const {
  return world.content.Read(path);
}

Json MasterCall::ReadContentUnkept(const std::string& path) const {
  return world.content.ReadUnkept(path);
}

Option<JsonObject> MasterCall::FindRow(const std::string& action, const std::string& key,
                                       const Json& value) const {
  return FindRowIn(Master(action), key, value);
}

bool MasterCall::IsSwitchOn(const std::string& name) const { return world.switches.contains(name); }

const std::string& MasterCall::GetAddress() const { return world.address; }

UserAction::UserAction(const std::string& name, std::function<Json(Call&)> run) {
  Register(GetRegistry().userActions, name, std::move(run));
}

MasterAction::MasterAction(const std::string& name, std::function<Json(MasterCall&)> run) {
  Register(GetRegistry().masterActions, name, std::move(run));
}

ReplyExtension::ReplyExtension(const std::string& action,
                               std::function<void(Call&, JsonObject&)> extend) {
  GetRegistry().extensions.emplace(action, std::move(extend));
}

Json RunUserAction(const std::string& name, Call& call) {
  const Registry& registry = GetRegistry();
  const auto action = registry.userActions.find(name);
  if (action == registry.userActions.end()) {
    throw Refusal::BadParameters("unknown user action " + name);
  }
  Json data = action->second(call);
  const auto [first, last] = registry.extensions.equal_range(name);
  // Extensions run after the action, in the order in which they were registered, and change its
  // data in place. They see what the action did to the player.
  std::for_each(first, last, [&](const auto& entry) { entry.second(call, data.MakeObject()); });
  return data;
}

Json RunMasterAction(const std::string& name, MasterCall& call) {
  const auto& actions = GetRegistry().masterActions;
  // A registered function goes before a built file of the same name, and can still read that file
  // through Master to build its answer.
  if (const auto action = actions.find(name); action != actions.end()) return action->second(call);
  const Json& data = call.Master(name);
  if (data.IsNull()) throw Refusal::BadParameters("unknown master action " + name);
  return data;
}

}  // namespace meridian::server

/*
 * Holds a player's state as a map from key to JSON value, filled from one object and copied out to
 * another by `ToJson`. The read methods go through `Get` and add no key, while `List` and `Table`
 * create theirs.
 */
#include "server/core/player.h"

namespace meridian::server {

Player::Player(int64_t id, const JsonObject& state) : _id(id) {
  for (const auto& [key, value] : state) _state[key] = value;
}

const Json& Player::Get(const std::string& key) const {
  static const Json kAbsent;
  const auto found = _state.find(key);
  return found == _state.end() ? kAbsent : found->second;
}

int64_t Player::GetNumber(const std::string& key) const { return Get(key).AsLong().GetOrElse(0); }

std::string Player::GetText(const std::string& key) const {
  return Get(key).AsString().GetOrElse("");
}

void Player::Set(const std::string& key, Json value) { _state[key] = std::move(value); }

// A value that does not read as a number counts as 0, so adding 5 to an absent key stores 5.
void Player::Add(const std::string& key, int64_t amount) { Set(key, GetNumber(key) + amount); }

void Player::Remove(const std::string& key) { _state.erase(key); }

// Map entries stay put when other keys come and go; removing this key ends the reference.
JsonArray& Player::List(const std::string& key) { return _state[key].MakeArray(); }

JsonObject& Player::Table(const std::string& key) { return _state[key].MakeObject(); }

void Player::Mark(const std::string& table, const std::string& code, int64_t now) {
  Table(table).Set(code, now);
}

bool Player::HasMarked(const std::string& table, const std::string& code) const {
  return Get(table).Members().Contains(code);
}

JsonObject Player::ToJson() const {
  JsonObject state;
  for (const auto& [key, value] : _state) state.Set(key, value);
  return state;
}

}  // namespace meridian::server

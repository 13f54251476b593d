#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/json/json.h"

namespace meridian::server {

constexpr int kTutorialFinished = 9999;

/// All that the server remembers of one player: a JSON document in which each feature keeps keys
/// of its own. An absent key reads as 0, "" or empty. Changes are saved when the batch succeeds.
class Player {
 public:
  Player(int64_t id, const JsonObject& state);

  int64_t GetId() const { return _id; }

  const Json& Get(const std::string& key) const;
  int64_t GetNumber(const std::string& key) const;
  std::string GetText(const std::string& key) const;
  void Set(const std::string& key, Json value);
  void Add(const std::string& key, int64_t amount);
  /// Forgets the key, as if it had never been set.
  void Remove(const std::string& key);

  /// For changing in place; made on first use. The reference stays good for the whole batch.
  JsonArray& List(const std::string& key);
  JsonObject& Table(const std::string& key);

  /// A table of things done once, such as posts read: each code with the time.
  void Mark(const std::string& table, const std::string& code, int64_t now);
  bool HasMarked(const std::string& table, const std::string& code) const;

  bool IsInTutorial() const { return GetNumber("tutorial_id") < kTutorialFinished; }

  JsonObject ToJson() const;

 private:
  int64_t _id;
  std::map<std::string, Json> _state;
};

}  // namespace meridian::server

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

namespace meridian {

/// One answered request: a parsed envelope. Copies are cheap.
class Response {
 public:
  static constexpr char ApiSuccessCode[] = "200";

  /// A placeholder that has not succeeded and holds no data.
  Response() = default;
  explicit Response(JsonObject envelope, bool isMasterApi = false);
  /// A master answer also takes those entries of `cached` that the server did not send.
  Response(JsonObject envelope, const JsonObject& cached, bool isMasterApi);

  Option<std::string> GetStatus() const;
  bool IsSucceded() const;
  bool IsMasterApi() const { return _isMasterApi; }
  Option<std::string> GetMasterHash() const;

  // A master answer may come from the cache, so it reads 0 and false for these four.
  /// The server's time, in Unix seconds.
  int64_t GetTimestamp() const { return GetUserHeader("timestamp"); }
  bool IsInTutorial() const { return GetUserHeader("in_tutorial") == 1; }
  /// Seconds until the stamina is full.
  int64_t GetStaminaMaxSchedule() const { return GetUserHeader("stamina_max_schedule"); }
  bool IsRequestAppReview() const { return GetUserHeader("is_request_app_review") == 1; }

  /// The data of the action's first entry; null when there is none or the call did not succeed.
  const Json& GetData(std::string_view action) const;
  /// The same, telling absent data from a null.
  const Json* FindData(std::string_view action) const;
  /// The data as a dictionary; an empty one for anything else.
  JsonObject GetObject(std::string_view action) const { return GetData(action).Members(); }
  /// The dictionaries among the data's elements; none unless it is a list.
  std::vector<JsonObject> GetRows(std::string_view action) const;

  static bool IsDataForAction(const Json& responseBody, std::string_view action);
  /// A top-level entry of the envelope, or null.
  const Json& GetValue(std::string_view key) const { return _response.Get(key); }

  /// Warns that a master answer carries no usable time stamp.
  void LogWarning() const;

 private:
  int64_t GetUserHeader(std::string_view key) const;
  void MergeCached(const JsonObject& cached);

  JsonObject _response;
  bool _isMasterApi = false;
};

}  // namespace meridian

/*
 * Reads a parsed envelope: status and master hash from its header, data from its list of entries,
 * each found by action name. Lookups by action go through FindData, which yields nothing unless
 * the status is a success. For master answers, the constructor first fills the list up with cached
 * entries, so readers need not know where data came from.
 */
#include "net/response.h"

#include <algorithm>

#include "foundation/log.h"

namespace meridian {
namespace {

const Json* FindEntry(const JsonArray& entries, std::string_view action) {
  const auto found = std::ranges::find_if(
      entries, [&](const Json& entry) { return Response::IsDataForAction(entry, action); });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

Response::Response(JsonObject envelope, bool isMasterApi)
    : _response(std::move(envelope)), _isMasterApi(isMasterApi) {}

// A user answer ignores `cached`.
Response::Response(JsonObject envelope, const JsonObject& cached, bool isMasterApi)
    : Response(std::move(envelope), isMasterApi) {
  if (isMasterApi) MergeCached(cached);
}

Option<std::string> Response::GetStatus() const { return GetValue("header")["status"].AsString(); }

bool Response::IsSucceded() const { return GetStatus().GetOrElse("") == ApiSuccessCode; }

Option<std::string> Response::GetMasterHash() const {
  return GetValue("header")["master_hash"].AsString();
}

// The shared null gives the returned reference something lasting to point to.
const Json& Response::GetData(std::string_view action) const {
  static const Json kAbsent;
  const Json* data = FindData(action);
  return data ? *data : kAbsent;
}

// An entry whose data is null gives a pointer to that null; a missing entry or a missing data
// member gives nullptr.
const Json* Response::FindData(std::string_view action) const {
  if (!IsSucceded()) return nullptr;
  const Json* entry = FindEntry(GetValue("response").Elements(), action);
  return entry ? entry->Members().Find("data") : nullptr;
}

std::vector<JsonObject> Response::GetRows(std::string_view action) const {
  std::vector<JsonObject> rows;
  for (const Json& element : GetData(action).Elements()) {
    // Elements of other kinds are skipped, so row numbers can differ from positions in the list.
    if (element.IsObject()) rows.push_back(element.Members());
  }
  return rows;
}

bool Response::IsDataForAction(const Json& responseBody, std::string_view action) {
  return responseBody["action"] == Json(action);
}

void Response::LogWarning() const {
  if (!_isMasterApi) return;
  const JsonArray& entries = GetValue("response").Elements();
  const JsonObject first = entries.empty() ? JsonObject() : entries.front().Members();
  meridian::LogWarning(
      "<color=red>[{}] マスターAPIのレスポンスからは正しいTimestampを取得できません</color>",
      first.GetAsString("action", "不明なアクション"));
}

int64_t Response::GetUserHeader(std::string_view key) const {
  return _isMasterApi ? 0 : GetValue("header").Members().GetAsLong(key);
}

void Response::MergeCached(const JsonObject& cached) {
  if (!GetValue("response").IsArray()) return;
  JsonArray missing;
  for (const Json& entry : cached["response"].Elements()) {
    const std::string action = entry.Members().GetAsString("action");
    // The server's entry wins: with a and b cached and b sent, only a is added.
    if (entry.IsObject() && !FindEntry(GetValue("response").Elements(), action)) {
      missing.push_back(entry);
    }
  }
  // Appended after the search, behind the server's entries.
  std::ranges::move(missing, std::back_inserter(_response["response"].MakeArray()));
}

}  // namespace meridian

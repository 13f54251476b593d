#include "net/response_cache.h"

#include <algorithm>

#include "foundation/crypto.h"
#include "foundation/storage/custom_player_prefs.h"
#include "net/net_host.h"
#include "platform/scene/engine.h"

namespace meridian::ResponseCacheManager {
namespace {

constexpr char kMetaKey[] = "masterResponseVersions1";
constexpr std::string_view kNotCacheMasterActions[] = {"manifest/resource"};

CustomPlayerPrefs& Prefs() { return Service<CustomPlayerPrefs>(); }

bool IsCacheable(const RequestParam& parameter) {
  return parameter.ApiParameters.Members().empty() &&
         std::ranges::count(kNotCacheMasterActions, parameter.ActionName) == 0;
}

/// A damaged text counts as none, so that the server is asked again. Each stored text is parsed
/// once: a master read again, in the same version, costs a copy of shared members.
Option<Json> ReadCached(const RequestParam& parameter) {
  return Prefs().GetParsedMasterAPICache(ActionCacheKeyGen(parameter));
}

/// Whether `versions` marks the action's entry as made with `hash`.
bool IsCurrent(const JsonObject& versions, const RequestParam& parameter, const std::string& hash) {
  const std::string key = Meta::KeyGen(parameter);
  return versions.Contains(key) && versions.GetAsString(key) == hash;
}

}  // namespace

Option<JsonObject> GetData(const RequestData& request) {
  if (!request.IsMasterApi) return {};
  const std::string hash = GetNetHost().GetMasterAPIHash();
  const JsonObject versions = Meta::Versions();
  JsonArray entries;
  for (const RequestParam& parameter : request.RequestParams) {
    if (!IsCurrent(versions, parameter, hash)) continue;
    if (auto data = ReadCached(parameter)) {
      entries.push_back(JsonObject{{"action", parameter.ActionName}, {"data", std::move(*data)}});
    }
  }
  return JsonObject{{"header", JsonObject{{"status", Response::ApiSuccessCode}}},
                    {"response", std::move(entries)}};
}

void Save(const Response& response, const RequestParams& parameters) {
  const auto hash = response.GetMasterHash();
  if (!response.IsMasterApi() || !hash || !std::ranges::all_of(parameters, IsCacheable)) return;
  JsonObject versions = Meta::Versions();
  bool isChanged = false;
  for (const RequestParam& parameter : parameters) {
    const Json* data = response.FindData(parameter.ActionName);
    if (!data) continue;
    versions.Set(Meta::KeyGen(parameter), *hash);
    isChanged = true;
    Prefs().SetMasterAPICache(ActionCacheKeyGen(parameter), data->Serialize());
  }
  if (isChanged) Prefs().SetString(kMetaKey, versions.Serialize());
  // The data first: stopping between the two must not leave old data marked as new.
  Prefs().FlushMasterAPICache();
  Prefs().Flush();
}

void DeleteCacheAll() {
  Meta::CleanVersion();
  // At once, so that no crash brings the forgotten entries back.
  Prefs().Flush();
}

std::string ActionCacheKeyGen(const RequestParam& parameter) {
  return "action_cache_20170612" +
         Hash::MakeSHA1(parameter.ActionName + parameter.ApiParameters.Serialize());
}

namespace Meta {

std::string KeyGen(const RequestParam& parameter) {
  return parameter.ActionName + "__" + parameter.ApiParameters.Serialize();
}

JsonObject Versions() {
  return Json::TryParseObject(Prefs().GetString(kMetaKey)).GetOrElse(JsonObject());
}

void Save(const RequestParam& parameter, const std::string& hash) {
  JsonObject versions = Versions();
  versions.Set(KeyGen(parameter), hash);
  Prefs().SetString(kMetaKey, versions.Serialize());
}

bool Diff(const RequestParam& parameter, const std::string& hash) {
  return !IsCurrent(Versions(), parameter, hash);
}

void CleanVersion() { Prefs().DeleteKey(kMetaKey); }

}  // namespace Meta
}  // namespace meridian::ResponseCacheManager

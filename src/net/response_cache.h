#pragma once

#include <string>

#include "net/request_data.h"
#include "net/response.h"

/// Keeps the data of master actions without parameters, each marked with the master hash that it
/// came with. An entry is good while that is the newest hash that the client has seen.
namespace meridian::ResponseCacheManager {

/// For a master request, a successful envelope with those of its actions that the cache can
/// answer, which may be none. Empty for a user request.
Option<JsonObject> GetData(const RequestData& request);
/// Stores the data that a master answer holds for the actions that were sent.
void Save(const Response& response, const RequestParams& parameters);
/// Makes every entry stale.
void DeleteCacheAll();
std::string ActionCacheKeyGen(const RequestParam& parameter);

/// The validity map: the master hash of each cached action.
namespace Meta {

std::string KeyGen(const RequestParam& parameter);
JsonObject Versions();
void Save(const RequestParam& parameter, const std::string& hash);
/// Whether the action's entry is stale.
bool Diff(const RequestParam& parameter, const std::string& hash);
void CleanVersion();

}  // namespace Meta
}  // namespace meridian::ResponseCacheManager

/*
 * Requests the user status and the resource index together and builds a map of manifests from the
 * two replies.
 */
#include "resources/manifest_fetch.h"

#include "net/request.h"

namespace meridian {

Task<std::optional<std::map<std::string, Manifest>>> FetchManifests() {
  constexpr const char* kAction = "manifest/resource";
  const auto replies = co_await RequestUserAndMaster(Owner::App(), {"user/statusmin"}, {kAction});
  if (!replies) co_return std::nullopt;

  std::map<std::string, Manifest> manifests;
  for (const JsonObject& entry : replies->master.GetObject(kAction).GetAsArray("index")) {
    // The entries come from the master reply but the time from the user reply, so all are judged
    // at one moment.
    const Manifest manifest(entry, replies->user.GetTimestamp());
    // Of a repeated code, the first holds.
    manifests.emplace(manifest.code, manifest);
  }
  co_return manifests;
}

}  // namespace meridian

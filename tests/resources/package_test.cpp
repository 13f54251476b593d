/*
 * Keeps a model of the published manifests in memory and writes it to the test server whenever a
 * package is published. Publishing stores the content first and then lists it, so a later load
 * finds both. Loads and reads wait for their routines to end, and player notices are turned into
 * words in the host's list.
 */
#include "tests/resources/package_test.h"

#include <fmt/core.h>

#include "resources/resource_notices.h"
#include "tests/support/zip_bytes.h"

namespace meridian {

PackageTest::PackageTest() { HearNotices(); }

void PackageTest::Publish(const std::string& code, int number, const Files& files,
                          const JsonObject& overrides) {
  const std::string path = fmt::format("{}/{}.zip", code, number);
  const std::string archive = MakeZip(files);
  WriteContent(path, archive);
  // The address keeps the ${server} placeholder in the written manifest, so no fixed address is
  // stored there.
  JsonObject partition{
      {"number", number}, {"url", "${server}" + path}, {"version", 1}, {"size", archive.size()}};
  // Comes after the defaults, so that an override such as a false size or another address wins.
  for (const auto& [key, value] : overrides) partition.Set(key, value);
  List(code, "pak", partition);
}

void PackageTest::PublishDirectory(const std::string& code, const Files& files, int version) {
  for (const auto& [path, bytes] : files) WriteContent(code + "/" + path, bytes);
  List(code, "dir", {{"number", 1}, {"url", "${server}" + code + "/"}, {"version", version}});
}

void PackageTest::Restart() {
  ServerTest::Restart();
  // The notice handlers have to be set again for the restarted services.
  HearNotices();
}

bool PackageTest::Load(ResourceDataManager::Requests requests) {
  const auto note = [this](float percentage) { progress.push_back(percentage); };
  return Await(LoadPackage(std::move(requests), {Owner::App(), note}));
}

std::string PackageTest::Read(const PackageDataRequest& request, const std::string& path) {
  return Await(request.LoadString(path)).value_or("(none)");
}

PackageTest::Texts PackageTest::TakeDownloads() {
  Texts paths;
  for (const auto& request : server->GetRequests()) {
    // Package files are the requests that begin with a slash; pages under /site/ are left out. The
    // whole list is cleared afterwards, including what was left out.
    const std::string& path = request.action;
    if (path.starts_with('/') && !path.starts_with("/site/")) paths.push_back(path);
  }
  server->ClearRequests();
  return paths;
}

void PackageTest::List(const std::string& code, const char* filesystem, JsonObject partition) {
  JsonArray partitions = _manifests.Get(code)["partitions"].Elements();
  // A partition with the same number is replaced in its place, and a new one goes to the end, so
  // positions stay steady when a test publishes again.
  const auto old = std::ranges::find(partitions, partition.Get("number"),
                                     [](const Json& listed) { return listed["number"]; });
  (old == partitions.end() ? partitions.emplace_back() : *old) = partition;
  _manifests.Set(
      code, JsonObject{{"code", code}, {"filesystem", filesystem}, {"partitions", partitions}});

  // The index is written anew from all manifests listed so far, replacing the file that was there.
  JsonArray index;
  for (const auto& [key, manifest] : _manifests) index.push_back(manifest);
  WriteContent("masters/manifest/resource.json", JsonObject{{"index", index}}.Serialize());
}

void PackageTest::HearNotices() {
  Service<ResourceNotices>() = {{Owner::App(), [this] { host->notices.push_back("error"); }},
                                {Owner::App(), [this] { host->notices.push_back("unreadable"); }}};
}

}  // namespace meridian

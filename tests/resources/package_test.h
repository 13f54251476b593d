#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "resources/resource_data_manager.h"
#include "tests/support/server_test.h"

namespace meridian {

/// A server whose packages the test publishes.
class PackageTest : public ServerTest {
 protected:
  using Files = std::map<std::string, std::string>;
  using Texts = std::vector<std::string>;

  PackageTest();

  /// Serves "/CODE/NUMBER.zip" as a partition; `overrides` go into its manifest entry.
  void Publish(const std::string& code, int number, const Files& files,
               const JsonObject& overrides = {});
  /// Serves the files under "/CODE/".
  void PublishDirectory(const std::string& code, const Files& files, int version = 1);
  void Restart();

  bool Load(ResourceDataManager::Requests requests);
  /// "(none)" when nothing is read.
  std::string Read(const PackageDataRequest& request, const std::string& path);
  /// The package files asked for since the last call.
  Texts TakeDownloads();
  static ResourceDataManager& Manager() { return ResourceDataManager::Instance(); }

  std::vector<float> progress;

 private:
  void List(const std::string& code, const char* filesystem, JsonObject partition);
  void HearNotices();

  JsonObject _manifests;
};

}  // namespace meridian

/*
 * Fills a scroll list with one text row per entry of the fetched manifests, each time the object
 * is enabled. The coroutine clears the old rows, waits for the manifests, then clones the cell for
 * each entry. DescribePackage writes the row's text from the partitions' sizes and the installer's
 * cache checks.
 */
#include "core/debug/controllers/cells.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "resources/manifest_fetch.h"
#include "resources/storage/installers.h"
#include "ui/localize.h"

namespace meridian::debug {
namespace {

std::string DescribePackage(const Manifest& manifest) {
  // Directory packages leave before an installer is looked up, so their row has the code but no
  // counts.
  if (manifest.filesystem == FileSystemType::Directory) {
    return Localize("DEBUG_RESOURCE_ON_DEMAND", manifest.code);
  }
  const BaseInstaller& installer = BaseInstaller::For(manifest.filesystem);
  int installed = 0;
  std::int64_t bytes = 0;
  for (const Partition& partition : manifest.partitions) {
    if (installer.ExistsCache(partition)) ++installed;
    // Adds up installed and missing partitions alike: the row shows the package's full size, not
    // the space it takes on the device.
    bytes += partition.size;
  }
  return Localize("DEBUG_RESOURCE_ROW", manifest.code, installed,
                  static_cast<int>(manifest.partitions.size()), bytes / 1024);
}

/// Lists the server's packages, and how much of each is on the device.
class ResourceListModeController : public Component {
 public:
  static void Describe(Schema<ResourceListModeController>& schema) {
    schema.Field("_scrollViewContent", &ResourceListModeController::_scrollViewContent);
    schema.Field("_cell", &ResourceListModeController::_cell);
  }

 private:
  void OnEnable() override { StartRoutine(List()); }

  Routine List() {
    // The old rows go before the wait, so a fetch that yields nothing leaves the list empty, not
    // stale.
    DestroyImmediateChildObject(_scrollViewContent);
    const auto manifests = co_await FetchManifests();
    if (!manifests) co_return;
    for (const auto& [code, manifest] : *manifests) {
      const Ref<GameObject> row = _cell->Object().Clone(_scrollViewContent);
      row->GetComponent<Text>()->SetText(DescribePackage(manifest));
      row->SetActive(true);
    }
  }

  Ref<GameObject> _scrollViewContent;
  Ref<Text> _cell;
};

MERIDIAN_COMPONENT(ResourceListModeController);

}  // namespace
}  // namespace meridian::debug

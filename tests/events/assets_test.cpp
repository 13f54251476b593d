#include "events/collect/collect_mst.h"
#include "events/common/assets_loader.h"
#include "events/elect/request_wrappers.h"
#include "events/elect/ss_animation_loader.h"
#include "resources/package_catalogue.h"
#include "tests/support/core_test.h"

namespace meridian {
namespace {

using EventAssetsTest = CoreTest;
using elect_event::SSAnimationLoader;

TEST_F(EventAssetsTest, FilesAreReadFromTheEventsOwnFolder) {
  ElectEventRequestLoadPackageCoroutineWrapper packages;
  packages.AddKey(PackageTextureCollectevent());
  EXPECT_FALSE(packages.GetValue<PackageTextureCollectevent>());
  ASSERT_TRUE(Await(packages.Coroutine()));
  const PackageDataRequest package = *packages.GetValue<PackageTextureCollectevent>();

  const CollectMst::CollectEvent event(JsonObject{{"event_cd", "rose_garden"}});
  using namespace events::AssetsLoader;
  EXPECT_TRUE(Await(LoadSpriteSync(package, event, "common/fever_appiel.png")));
  EXPECT_FALSE(Await(LoadVoteModalMetaData(package, event)));
}

TEST_F(EventAssetsTest, AFailedAnimationLoadIsReportedAndThenFinished) {
  std::vector<std::string> calls;
  const auto loader = GameObject::Create("Loader")->AddComponent<SSAnimationLoader>();
  loader->SetLoadFailedCallback({loader, [&](auto) { calls.push_back("failed"); }});
  loader->SetLoadFinishedCallback({loader, [&] { calls.push_back("finished"); }});
  Await(loader->LoadAsync(PackagePrefabElectEventEffect(), "/none", "effect"));
  EXPECT_EQ(calls, (std::vector<std::string>{"failed", "finished"}));
}

}  // namespace
}  // namespace meridian

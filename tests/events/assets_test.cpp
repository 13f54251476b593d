/*
 * Checks how event screens get their files: packages are requested by key and awaited, and the
 * loaded package is then passed, with the event, to whatever reads pictures from it. The event's
 * code decides whether a picture is found, so the tests use a code that has pictures and one that
 * has none. Failures are expected results here: a false return, a logged error with the theme's
 * icon kept, or a callback.
 */
#include "events/collect/collect_mst.h"
#include "events/collect/mypage/collect_event_mypage_controller.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/request_caches.h"
#include "events/elect/ss_animation_loader.h"
#include "platform/graphics/image.h"
#include "resources/package_catalogue.h"
#include "tests/support/core_test.h"
#include "tests/support/expected_errors.h"

namespace meridian {
namespace {

using EventAssetsTest = CoreTest;
using elect_event::SSAnimationLoader;

TEST_F(EventAssetsTest, FilesAreReadFromTheEventsOwnFolder) {
  ElectEventRequestLoadPackageCoroutineWrapper packages;
  packages.AddKey(PackageTextureCollectevent());
  // A key that was added has no value until the coroutine has run, so the package may be
  // dereferenced only after the await.
  EXPECT_FALSE(packages.GetValue<PackageTextureCollectevent>());
  ASSERT_TRUE(Await(packages.Coroutine()));
  const PackageDataRequest package = *packages.GetValue<PackageTextureCollectevent>();

  const CollectMst::CollectEvent event(JsonObject{{"event_cd", "rose_garden"}});
  using namespace events::AssetsLoader;
  EXPECT_TRUE(Await(LoadSpriteSync(package, event, "common/fever_appiel.png")));
  // A file that the event's folder lacks gives false from the awaited load.
  EXPECT_FALSE(Await(LoadVoteModalMetaData(package, event)));
}

TEST_F(EventAssetsTest, TheHowToCollectDialogDrawsTheEventsPicturesOrKeepsTheThemesIcons) {
  ElectEventRequestLoadPackageCoroutineWrapper packages;
  packages.AddKey(PackageTextureCollectevent());
  ASSERT_TRUE(Await(packages.Coroutine()));
  const PackageDataRequest package = *packages.GetValue<PackageTextureCollectevent>();
  const auto host = GameObject::Create("Host")->AddComponent<Component>();
  // The sprite's name tells where the picture came from, so one lookup can distinguish an event's
  // picture from a theme icon.
  const auto spriteOf = [](const char* button) {
    return Shown(button, "Icon")->GetComponent<Image>()->GetSprite().GetName();
  };

  for (const std::string code : {"rose_garden", "no_such_event"}) {
    const bool drawn = code == "rose_garden";
    // The missing picture logs an error, which has to be announced before the dialog is made.
    if (!drawn) ExpectError("There is no picture");
    using Modal = collect_event::CollectEventMypageCollectItemModal;
    const auto modal = Instantiate<Modal>("Prefabs/CollectEventMypageCollectItemModal");
    modal->Init({}, package,
                std::make_shared<CollectMst::CollectEvent>(JsonObject{{"event_cd", code}}), *host,
                0);
    modal->Show();
    // The pictures and the opening take some frames, so the sprites are read after thirty.
    Step(30);
    EXPECT_EQ(
        spriteOf("CollectStoryButton").find("scenes/mypage/collect/story.png") != std::string::npos,
        drawn);
    EXPECT_EQ(spriteOf("CollectSaleButton").find("Theme/Icon/gem") != std::string::npos, !drawn);
    EXPECT_EQ(!!Shown("CollectDescription"), drawn);
    // Both rounds look buttons up by the same names, so the first dialog must be gone before the
    // second is made.
    modal->Object().Destroy();
    Step();
  }
}

TEST_F(EventAssetsTest, AFailedAnimationLoadIsReportedAndThenFinished) {
  std::vector<std::string> calls;
  const auto loader = GameObject::Create("Loader")->AddComponent<SSAnimationLoader>();
  loader->SetLoadFailedCallback({loader, [&](auto) { calls.push_back("failed"); }});
  loader->SetLoadFinishedCallback({loader, [&] { calls.push_back("finished"); }});
  // The path does not exist. The result of the await is ignored because the order of the callbacks
  // is what counts: a caller that waits for the finish is released after a failure too.
  Await(loader->LoadAsync(PackagePrefabElectEventEffect(), "/none", "effect"));
  EXPECT_EQ(calls, (std::vector<std::string>{"failed", "finished"}));
}

}  // namespace
}  // namespace meridian

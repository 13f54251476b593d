#include "story/content/playback/download_resources.h"

#include "story/content/playback/images/image_loader_factories.h"
#include "story/content/playback/story_ticket.h"
#include "story/content/scene/story_scene.h"
#include "story/driver/stage/images/novel_image.h"
#include "tests/resources/package_test.h"
#include "tests/support/expected_errors.h"
#include "tests/support/zip_bytes.h"

namespace meridian::story {
namespace {

class DownloadResourcesTest : public PackageTest {
 protected:
  DownloadResourcesTest() {
    PublishDirectory(StoryBg().Code(), {{"bg.jpg", "picture"}});
    scene.Code = "a";
    scene.Background.ImageName = "/bg.jpg";
  }

  bool Download() {
    const auto ticket =
        std::make_shared<StoryTicket>("t", "c", "", false, false, std::vector{scene});
    const auto factory = GameObject::Create("Player")->AddComponent<RawImageLoaderFactory>();
    return Await(downloads.Download(ticket, factory));
  }

  StoryScene scene;
  DownloadResources downloads;
};

TEST_F(DownloadResourcesTest, LoadsOnlyWhatTheTicketNeeds) {
  EXPECT_TRUE(Download());
  EXPECT_TRUE(downloads.Find<StoryBg>());
  EXPECT_FALSE(downloads.Find<StoryCutIn>());
}

TEST_F(DownloadResourcesTest, FailsWhenAPackageCannotBeLoaded) {
  scene.CutIn = scenes::CutIn{"key.png"};
  ExpectError("ResourceDataManager Error");
  EXPECT_FALSE(Download());
  EXPECT_FALSE(downloads.Find<StoryBg>());
}

TEST_F(DownloadResourcesTest, TheLoadOfABrokenCharacterEnds) {
  const CharaPrefab figures;
  Publish(figures.Code(), 1, {{"ghost", MakeZip({{"ghost.xml", "<Object><Nonsense/></Object>"}})}});
  ASSERT_TRUE(Load({figures}));
  const auto factory = GameObject::Create("Player")->AddComponent<CharacterImageLoaderFactory>();
  factory->SetPackateDataRequest(figures);

  ExpectError("is broken");
  const Ref<ImageLoader> loader = factory->Create("", "ghost", 0);
  loader->Load();
  EXPECT_TRUE(StepUntil([&] { return !loader->IsLoading(); }));
  EXPECT_FALSE(loader->Loaded());
}

}  // namespace
}  // namespace meridian::story

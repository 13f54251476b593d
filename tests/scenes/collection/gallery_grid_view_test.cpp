/*
 * Checks that the still grid shows the right thumbnails when the keeper changes while pictures are
 * still loading. The fixture publishes 40 tiny pictures, and each test starts overlapping
 * LoadThumbnails routines while the test server holds back chosen responses. The widths of the
 * visible sprites then tell which picture each cell received.
 */
#include "scenes/collection/stills/collection_still_scene_controller.h"

#include <set>

#include "platform/graphics/image.h"
#include "tests/resources/package_test.h"

namespace meridian::collection {
namespace {

/// The thumbnails are told apart by their widths: 1 to 20 for the first keeper, 21 to 40 for
/// the second.
class GalleryGridViewTest : public PackageTest {
 protected:
  GalleryGridViewTest() {
    Files files;
    for (const char* chara : {"1", "2"}) {
      for (int i = 0; i < 20; ++i) {
        const std::string code = std::string(chara) + "_" + std::to_string(i);
        stills.push_back(std::make_shared<Still>(
            JsonObject{{"still_cd", code}, {"chara_cd", chara}}, std::vector<JsonObject>()));
        // The size is read after the still was added, so widths start at 1 and the second keeper's
        // first still gets 21.
        files["thumbnail/" + code + ".png"] = Png(static_cast<int>(stills.size()));
      }
    }
    PublishDirectory("PackageTextureStill", files);
  }

  static std::string Png(int width) {
    Bitmap picture{width, 1};
    // One row of pixels with every channel at 255; only the width matters to the tests.
    picture.pixels.assign(width * Bitmap::kChannels, 255);
    return picture.EncodePng();
  }

  std::vector<float> ShownWidths() const {
    std::vector<float> widths;
    for (const Ref<ItemView>& cell : view->GetCells()) {
      // Cells without a still on the current page are inactive and may keep an old picture, so
      // they are left out.
      if (!cell->Object().IsActive()) continue;
      const Ref<GameObject> picture = cell->Object().Find("Picture");
      widths.push_back(picture->GetComponent<Image>()->GetSprite().GetSize().x);
    }
    return widths;
  }

  std::vector<std::shared_ptr<Still>> stills;
  Ref<StillPagingGridViewController> view = Build(R"(<Object>
                 <StillPagingGridViewController _cellBase="#Cell" _textCount="#Count"/>
                 <Text id="Count"/>
                 <Button id="Cell">
                   <StillGridViewInPagingViewCell _iconImage="#Picture" _newImage="#New"/>
                   <Image id="Picture"/>
                   <Image id="New"/>
                 </Button>
               </Object>)")
                                                ->GetComponent<StillPagingGridViewController>();
};

TEST_F(GalleryGridViewTest, AKeeperChosenWhileTheFirstPicturesLoadGetsAllOfHisOwn) {
  const PackageTextureStill package;
  ASSERT_TRUE(Load({package}));
  Step();
  view->SetData(stills, "1");
  view->Refresh();
  // The second keeper's pictures come only after all of the first's have arrived.
  server->Control("server hold /PackageTextureStill/thumbnail/2_");
  view->StartRoutine(view->LoadThumbnails(&package, "1"));
  // Confirms that the first load is still under way, otherwise the change of keeper below would
  // not overlap it.
  ASSERT_FALSE(stills.front()->ThumbnailLoadFlag);
  view->OnSelectChara("2");
  view->StartRoutine(view->LoadThumbnails(&package, "2"));
  // The first still belongs to keeper "1", so his pictures arrive while those of "2" are held
  // back. They must not land in the cells now showing "2".
  ASSERT_TRUE(StepUntil([&] { return stills.front()->ThumbnailLoadFlag; }));
  Step(3);
  server->Control("server release");
  ASSERT_TRUE(StepUntil([&] {
    return std::ranges::all_of(stills, [](const auto& still) { return still->ThumbnailLoadFlag; });
  }));
  Step(3);

  // The page holds 16 of the second keeper's 20 stills, in their order.
  EXPECT_EQ(ShownWidths(),
            (std::vector<float>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}));
  // The cells are bound again on the next page, each to its own still's picture.
  view->OnClickNext();
  // The four stills left over fill the last page.
  EXPECT_EQ(ShownWidths(), (std::vector<float>{37, 38, 39, 40}));
}

// A keeper chosen while every keeper's pictures load waits for those already on their way and
// asks for none of them twice.
TEST_F(GalleryGridViewTest, AKeeperChosenWhileAllPicturesLoadAsksForEachPictureOnce) {
  const PackageTextureStill package;
  ASSERT_TRUE(Load({package}));
  Step();
  view->SetData(stills, SelectAll);
  view->Refresh();
  // Drops the downloads made so far, so the count at the end covers the thumbnails alone.
  TakeDownloads();
  server->Control("server always hold /PackageTextureStill/thumbnail/");
  view->StartRoutine(view->LoadThumbnails(&package, SelectAll));
  // Gives the first routine time to send its requests before the second one starts.
  Step(3);
  view->OnSelectChara("2");
  view->StartRoutine(view->LoadThumbnails(&package, "2"));
  Step(3);
  // Nothing has arrived yet, so the second routine met requests that were still pending.
  ASSERT_TRUE(
      std::ranges::none_of(stills, [](const auto& still) { return still->ThumbnailLoadFlag; }));
  server->Control("server clear");
  ASSERT_TRUE(StepUntil([&] {
    return std::ranges::all_of(stills, [](const auto& still) { return still->ThumbnailLoadFlag; });
  }));
  Step(3);
  const Texts downloads = TakeDownloads();
  EXPECT_EQ(downloads.size(), stills.size());
  // The total of 40 alone could hide one picture fetched twice and another missed; 40 distinct
  // addresses rule that out.
  EXPECT_EQ(std::set(downloads.begin(), downloads.end()).size(), stills.size());
  EXPECT_EQ(ShownWidths(),
            (std::vector<float>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}));
}

}  // namespace
}  // namespace meridian::collection

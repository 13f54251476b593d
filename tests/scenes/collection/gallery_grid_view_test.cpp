#include "scenes/collection/stills/collection_still_scene_controller.h"

#include "platform/graphics/image.h"
#include "tests/resources/package_test.h"

namespace meridian::collection {
namespace {

/// Each keeper's thumbnails are told apart by their widths.
class GalleryGridViewTest : public PackageTest {
 protected:
  GalleryGridViewTest() {
    Files files;
    for (const char* chara : {"1", "2"}) {
      for (int i = 0; i < 20; ++i) {
        const std::string code = std::string(chara) + "_" + std::to_string(i);
        stills.push_back(std::make_shared<Still>(
            JsonObject{{"still_cd", code}, {"chara_cd", chara}}, std::vector<JsonObject>()));
        files["thumbnail/" + code + ".png"] = Png(std::stoi(chara));
      }
    }
    PublishDirectory("PackageTextureStill", files);
  }

  static std::string Png(int width) {
    Bitmap picture{width, 1};
    picture.pixels.assign(width * Bitmap::kChannels, 255);
    return picture.EncodePng();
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
  ASSERT_FALSE(stills.front()->ThumbnailLoadFlag);
  view->OnSelectChara("2");
  view->StartRoutine(view->LoadThumbnails(&package, "2"));
  ASSERT_TRUE(StepUntil([&] { return stills.front()->ThumbnailLoadFlag; }));
  Step(3);
  server->Control("server release");
  ASSERT_TRUE(StepUntil([&] {
    return std::ranges::all_of(stills, [](const auto& still) { return still->ThumbnailLoadFlag; });
  }));
  Step(3);

  int drawn = 0;
  for (const Ref<ItemView>& cell : view->GetCells()) {
    if (!cell->Object().IsActive()) continue;
    const Ref<Image> picture = cell->Object().Find("Picture")->GetComponent<Image>();
    EXPECT_EQ(picture->GetSprite().GetSize().x, 2);
    ++drawn;
  }
  EXPECT_EQ(drawn, kGalleryPageSize);
}

}  // namespace
}  // namespace meridian::collection

/*
 * Checks that a picture arriving late never replaces a newer choice, and that the character
 * pickers show and return the right characters. Pictures come either from a published package or,
 * for the thumbnail loader, from content files. Loads start at once but finish over later frames,
 * so the tests issue competing requests first and step afterwards. The picker tests wait until the
 * dialogs are showing before they press anything.
 */
#include "ui/pictures.h"

#include "net/client_conf.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/io/http.h"
#include "platform/scene/world.h"
#include "scenes/collection/gallery/chara_filter.h"
#include "tests/resources/package_test.h"
#include "ui/dialogs.h"
#include "ui/pickers/chara_picker_grid_view.h"
#include "ui/thumbnail_loader.h"

namespace meridian {
namespace {

/// The pictures are told apart by their widths.
class PicturesTest : public PackageTest {
 protected:
  static std::string Png(int width) {
    Bitmap picture{width, 1};
    picture.pixels.assign(width * Bitmap::kChannels, 255);
    return picture.EncodePng();
  }
  static float WidthOf(const Ref<Image>& image) { return image->GetSprite().GetSize().x; }

  // Starts the load without waiting for it. The callback count lets a test see that overtaken and
  // failed loads report back too.
  void LoadThumbnail(const std::string& code) {
    loader->StartRoutine(loader->LoadSprite(code, image, {loader, [this] { ++calledBack; }}));
  }

  // Must stay declared before the loader, whose initialiser reads it.
  Ref<Image> image = Build("<Image><ThumbnailLoader/></Image>")->GetComponent<Image>();
  Ref<ThumbnailLoader> loader = image->GetComponent<ThumbnailLoader>();
  int calledBack = 0;
};

TEST_F(PicturesTest, TheNewestPictureOfARowWins) {
  Publish("PackageTextureCard", 1, {{"a.png", Png(2)}, {"b.png", Png(3)}});
  const PackageTextureCard cards;
  ASSERT_TRUE(Load({cards}));
  image = Build("<Image/>")->GetComponent<Image>();
  // Both loads are under way before a frame passes, so whichever ends last, the width must be that
  // of the second, 3.
  LoadPicture(image, cards, "a.png");
  LoadPicture(image, cards, "b.png");
  Step(5);
  EXPECT_EQ(WidthOf(image), 3);
  EXPECT_TRUE(image->IsEnabled());

  LoadPicture(image, cards, "a.png");
  // Clearing counts as the newest choice: the load of a.png still pending must not switch the
  // image on again.
  SetPicture(image, {});
  Step(5);
  EXPECT_FALSE(image->IsEnabled());
}

TEST_F(PicturesTest, ASlowThumbnailDoesNotReplaceANewerOne) {
  WriteContent("750/thumbnail/7/A7_s.png", Png(2));
  WriteContent("750/thumbnail/8/B8_s.png", Png(3));
  LoadThumbnail("A7");
  Step(3);
  EXPECT_EQ(WidthOf(image), 2);

  // A7 is already on show and is asked for again after B8, so B8 must not appear. All three
  // requests so far call back.
  LoadThumbnail("B8");
  LoadThumbnail("A7");
  Step(3);
  EXPECT_EQ(WidthOf(image), 2);
  EXPECT_EQ(calledBack, 3);
  // No step follows: B8 was overtaken above, yet its picture was kept and appears at once, without
  // a new request.
  LoadThumbnail("B8");
  EXPECT_EQ(WidthOf(image), 3);
  EXPECT_FALSE(Service<HttpClient>().IsBusy());
}

TEST_F(PicturesTest, AThumbnailThatCannotBeHadShowsTheDummy) {
  WriteContent("750/thumbnail/1/junk1_s.png", "no picture");
  // A real picture one folder above the numbered ones, which the code with "../" would reach if it
  // were followed as a path.
  WriteContent("750/thumbnail/secret2_s.png", Png(2));
  ExpectError("junk1");
  for (const char* code : {"junk1", "missing", "../secret2", ""}) {
    LoadThumbnail(code);
    Step(3);
    EXPECT_EQ(image->GetSprite().GetName(), "Theme/portrait_dummy") << code;
  }
  EXPECT_EQ(calledBack, 4);
}

TEST_F(PicturesTest, TwoCharacterPickersShareTheThumbnails) {
  Files thumbnails;
  for (int code = 1; code <= 12; ++code) {
    thumbnails[std::to_string(code) + "/thumbnail/common.png"] = Png(code);
  }
  Publish("PackageTextureChara", 1, thumbnails);
  const auto host = Build("<Image/>")->GetComponent<Image>();
  const auto first = CreateDialog<CharaPickerController>("Prefabs/CharaPicker");
  const auto second = CreateDialog<CharaPickerController>("Prefabs/CharaPicker");
  // The two overloads take codes as text or as numbers. The first picker starts on 7, which it
  // offers; the second starts on 5, which it doesn't, so it answers -1.
  first->Show(host, {"3", "7", "0"}, "7", false);
  second->Show(host, {3, 7, 0}, 5);
  ASSERT_TRUE(StepUntil([&] { return first->IsShowing() && second->IsShowing(); }));

  std::string answers;
  for (const auto& picker : {first, second}) {
    picker->OnClickSelect.AddListener(host,
                                      [&](const std::string& code) { answers += code + " "; });
    picker->OnSelect();
  }
  const auto cells = first->Object().GetComponentsInChildren<CharaPickerGridViewCell>();
  ASSERT_EQ(cells.size(), 12u);
  // Cells come in the order of their codes, so cell 2 is character 3. All twelve are shown, but
  // only the offered 3 and 7 can be pressed.
  for (int code = 1; const auto& cell : cells) {
    EXPECT_EQ(WidthOf(cell->GetComponent<Image>()), code);
    EXPECT_EQ(cell->GetButton()->IsInteractable(), code == 3 || code == 7);
    ++code;
  }
  cells[2]->GetButton()->Click();
  first->OnSelect();
  EXPECT_EQ(answers, "7 -1 3 ");
}

// A gallery whose keeper is not among those the picker offers keeps its keeper when the player
// chooses without picking one.
TEST_F(PicturesTest, AGalleryTakesNoAnswerFromAPickerWithNothingChosen) {
  Files thumbnails;
  for (int code = 1; code <= 12; ++code) {
    thumbnails[std::to_string(code) + "/thumbnail/common.png"] = Png(code);
  }
  Publish("PackageTextureChara", 1, thumbnails);
  const auto host = Build("<Image/>")->GetComponent<Image>();
  std::string answers;
  collection::OpenCharaPicker(host, {"3", "7"}, "5", false,
                              {host, [&](const std::string& code) { answers += code + " "; }});
  const auto picker = meridian::World::Get().FindObjectOfType<CharaPickerController>(true);
  ASSERT_TRUE(picker);
  ASSERT_TRUE(StepUntil([&] { return picker->IsShowing(); }));
  // With 5 not on offer nothing is chosen, so this press must add nothing; only the press after
  // choosing 7 does.
  picker->OnSelect();
  picker->OnSelectedToggleExclusion(7);
  picker->OnSelect();
  EXPECT_EQ(answers, "7 ");
}

}  // namespace
}  // namespace meridian

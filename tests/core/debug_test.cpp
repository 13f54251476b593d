/*
 * Checks helpers of the debug tools with small tables of inputs and with empty files laid out in
 * the engine's data directory. The tests of plain text need no engine; the others take the fixture
 * for its screen and its data directory.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/debug/controllers/story_mode_controller.h"
#include "core/debug/controllers/story_player_controller.h"
#include "core/debug/tools/gui_style_factory.h"
#include "core/tools/asset_bundle_viewer_view_controller.h"
#include "story/driver/stage/authoring/chara_authroing_select_view.h"
#include "tests/support/engine_test.h"

namespace meridian::debug {
namespace {

using DebugToolsTest = EngineTest;

// The number is padded to three digits and the sign is not counted, so -5 gives -005. Text that is
// empty or runs on after the digits, as 7a does, gives an empty code.
TEST(DebugStory, MakesSceneCodesOfWholeNumbersOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"7", "abc_007"}, {"1234", "abc_1234"}, {"-5", "abc_-005"}, {"", ""}, {"7a", ""}};
  for (const auto& [number, code] : cases) EXPECT_EQ(MakeSceneCode("abc", number), code) << number;
}

// A 403 is reworded with what follows the last slash of the address, without the colon that may
// come after it. A 404, or a message that merely has a slash, comes back unchanged.
TEST(DebugStory, NamesTheFileThatADownloadWasRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"DirectoryBinder Error: 403 Forbidden http://host/bg/hall.jpg",
       "hall.jpg は、存在しません。"},
      {"DirectoryBinder Error: http://host/packages/Bg/1/hall.jpg: HTTP 403",
       "hall.jpg は、存在しません。"},
      {"DirectoryBinder Error: http://host/packages/Bg/1/hall.jpg: HTTP 404",
       "DirectoryBinder Error: http://host/packages/Bg/1/hall.jpg: HTTP 404"},
      {"no a/b", "no a/b"}};
  for (const auto& [message, shown] : cases) EXPECT_EQ(DescribeError(message), shown) << message;
}

TEST_F(DebugToolsTest, FontSizesFollowTheScreensWidth) {
  Engine::Get().SetScreen({1080, 1920});
  EXPECT_EQ(GuiStyleFactory::Create(40, Color::White()).fontSize, 27);
  // 1080 / 50 is 21.6 and loses its fraction. The first argument divides the width, so a larger
  // one makes smaller text.
  EXPECT_EQ(GuiStyleFactory::Create(50, Color::White()).fontSize, 21);
}

TEST_F(DebugToolsTest, APackageAndItsCompanionsAreListedOnce) {
  const auto folder = Engine::Get().GetDataDir() / "packages";
  std::filesystem::create_directories(folder / "inner");
  // The package and its two companions give one name. The lone .meta file, the hidden file and the
  // inner directory give none.
  for (const char* file : {"card", "card.manifest", "card.manifest.meta", "gone.meta", ".hidden"}) {
    std::ofstream{folder / file};
  }
  EXPECT_THAT(ListPackageNames(folder), testing::ElementsAre("card"));
  EXPECT_THAT(ListPackageNames(folder / "missing"), testing::IsEmpty());
}

TEST_F(DebugToolsTest, CharacterTemplatesGoByTheNumbersOfTheirCategoriesAndNames) {
  const auto assets = Engine::Get().GetDataDir() / "authoring";
  std::filesystem::create_directories(assets / "Data/Prefab/inner");
  // The first part of a name is the inner key and the third the category: 10_p_2_x.xml is entry 10
  // of category 2. 7_s_2.xml has no fourth part and is left out.
  for (const char* file : {"10_p_2_x.xml", "inner/3_q_2_y.xml", "5_r_10_z.xml", "7_s_2.xml"}) {
    std::ofstream{assets / "Data/Prefab" / file};
  }
  const story::CharaTemplates templates = story::ListCharaTemplates(assets);
  // Keys sort as numbers; as text, 10 would come before both 2 and 3.
  EXPECT_THAT(templates, testing::ElementsAre(testing::Key(2), testing::Key(10)));
  EXPECT_THAT(templates.at(2),
              testing::ElementsAre(testing::Pair(3, "Data/Prefab/inner/3_q_2_y.xml"),
                                   testing::Pair(10, "Data/Prefab/10_p_2_x.xml")));
}

}  // namespace
}  // namespace meridian::debug

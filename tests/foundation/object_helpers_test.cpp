/*
 * Exercises the helpers around scene objects, together with colours, sampling and the mapping of
 * JSON files to types. The scene tests build a small tree from markup, act on it and then step the
 * frames, because some effects show only after a step. Unusable input is expected to give an empty
 * result or a clear colour, not an exception.
 */
#include <gmock/gmock.h>

#include "foundation/engine/bulk_fader.h"
#include "foundation/engine/byte_to_sprite.h"
#include "foundation/engine/color_util.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/json/json_mapper.h"
#include "foundation/sampling.h"
#include "platform/graphics/image.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using ObjectHelpersTest = EngineTest;

TEST_F(ObjectHelpersTest, ACopyWithoutTheComponentIsNotLeftBehind) {
  const Template picture = Template::Parse("<Image/>");
  EXPECT_FALSE(InstantiateComponent<Image>(Template()));
  EXPECT_FALSE(InstantiateComponent<Text>(picture));
  Step();
  // This check has to come before the last call, which does leave an Image in the scene.
  EXPECT_FALSE(World::Get().FindObjectOfType<Image>());
  EXPECT_TRUE(InstantiateComponent<Image>(picture));
}

TEST_F(ObjectHelpersTest, LayersReachDownAndChildrenGoAtOnce) {
  const auto root = Build(R"(<Object><Object><Object id="Leaf"/></Object><Object/></Object>)");
  const auto leaf = root->FindDescendant("Leaf");
  SetLayer(root, 4, false);
  EXPECT_EQ(leaf->GetLayer(), 0);
  // The last argument decides whether the descendants change too: with false the leaf kept layer
  // 0.
  SetLayer(root, 5, true);
  EXPECT_EQ(leaf->GetLayer(), 5);

  DestroyAllChildren(root);
  // The child count drops without a step, while the handle to the leaf is checked after one.
  EXPECT_EQ(root->GetChildCount(), 0);
  Step();
  EXPECT_FALSE(leaf);
}

// Label is not named by the fader but sits inside the button, so it has to fade along with it.
TEST_F(ObjectHelpersTest, ABulkFadeCatchesEachElementWhenItsCurveGetsThere) {
  const auto root = Build(R"(<Object>
      <BulkFader Buttons="- #Ok" Images="#Faint" Duration="0.3"/>
      <Button id="Ok"><Image attach="true"/><Text id="Label"/></Button>
      <Image id="Faint" color="#ffffff/0.2"/></Object>)");
  const auto alpha = [&](const char* name) {
    return root->FindDescendant(name)->GetComponent<Graphic>()->GetAlpha();
  };
  const auto fader = root->GetComponent<BulkFader>();
  fader->StartFadeOut();
  Step(3);
  EXPECT_NEAR(alpha("Ok"), 0.75, 1e-3);
  EXPECT_EQ(alpha("Label"), alpha("Ok"));
  // The curve is at 0.75 and Faint began at 0.2, so it is left alone until the curve comes down to
  // its own alpha. Scaling it at once, or lifting it to 0.75, would fail here.
  EXPECT_FLOAT_EQ(alpha("Faint"), 0.2f);
  Step(7);
  EXPECT_FALSE(fader->IsBusy());
  EXPECT_EQ(alpha("Faint"), 0);

  fader->Duration = 0;
  fader->StartFadeIn();
  Step();
  EXPECT_EQ(alpha("Label"), 1);
}

TEST_F(ObjectHelpersTest, UnreadableColoursAndPicturesAreEmpty) {
  EXPECT_EQ(ColorUtil::GetColorFromHex("#ffffff80"), Color::FromBytes(255, 255, 255, 128));
  EXPECT_EQ(ColorUtil::GetColorFromHex("#ggg"), Color::Clear());
  ExpectError("picture");
  EXPECT_FALSE(ByteToSprite::Convert("no picture"));
}

TEST_F(ObjectHelpersTest, SamplingReachesEveryElement) {
  const std::vector numbers{1, 2, 3};
  std::set<int> drawn;
  // With even draws, the chance that 100 rounds miss one of the three numbers is below one in
  // 10^17.
  for (int i = 0; i < 100; ++i) drawn.insert(*Sample(numbers));
  EXPECT_EQ(drawn.size(), 3u);
  // Asking for more than there is gives each element once, and a negative count gives none.
  EXPECT_THAT(Sample(numbers, 5), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_TRUE(Sample(numbers, -1).empty());
  // The steps go up by 1 from the lower end, and 4 would lie beyond 3.5.
  EXPECT_THAT((Range{1, 3.5f}.Steps()), testing::ElementsAre(1, 2, 3));
}

TEST_F(ObjectHelpersTest, AMapperFindsOnlyWellFormedFiles) {
  struct Row {
    static Option<Row> Create(const JsonObject& data) { return Row{data.GetAsInt("n")}; }
    int n;
  };
  const std::string name = config.dataDir / "row";
  EXPECT_FALSE(JsonMapper<Row>().Find(name));
  ASSERT_TRUE(WriteFileAtomically(name + ".json", "{"));
  // A file that does not parse gives the same empty result as a missing one.
  EXPECT_FALSE(JsonMapper<Row>().Find(name));
  ASSERT_TRUE(WriteFileAtomically(name + ".json", R"({"n": 4})"));
  EXPECT_EQ(JsonMapper<Row>().Find(name)->n, 4);
  // The resource mapper wants the extension in the name, whereas JsonMapper appends .json itself.
  EXPECT_TRUE(ResourceJsonMapper<Row>().Find("sprites.json"));
  EXPECT_FALSE(ResourceJsonMapper<Row>().Find("sprites"));
}

}  // namespace
}  // namespace meridian

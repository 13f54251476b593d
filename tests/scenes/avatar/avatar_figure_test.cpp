/*
 * Dresses a layered avatar figure and checks the result by the pixels a camera sees and by the
 * item each layer reports. Items are made from a small atlas of plain coloured squares and
 * registered with the data manager, and the figure's routines are then run to their end. Since a
 * square's place and colour are known, one pixel tells which layer is in front. Other tests cover
 * the atlas cutter, photographs, room figures and the timing of the blink.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "foundation/encoding.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/camera_capture.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/figure/avatar_status.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/screens/avatar_scene_base_controller.h"
#include "scenes/avatar/services/avatar_capture.h"
#include "tests/support/engine_test.h"

namespace meridian::avatar {
namespace {

// Colours are written as red, green, blue and alpha, a byte each. This one is the camera's opaque
// black background, not a transparent pixel.
constexpr uint32_t kClear = 0x000000ffu;
constexpr uint32_t kRed = 0xff0000ffu;
constexpr uint32_t kGreen = 0x00ff00ffu;
constexpr uint32_t kBlue = 0x0000ffffu;
constexpr uint32_t kWhite = 0xffffffffu;
constexpr int kSide = 40;

/// One square of `kSide` pixels for each colour, in a row.
std::shared_ptr<Texture> MakeAtlas(const std::vector<uint32_t>& colors) {
  Bitmap bitmap{kSide * static_cast<int>(colors.size()), kSide};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const uint32_t color = colors[x / kSide];
      // Takes the bytes from the highest down, so that they land in the bitmap in the order red,
      // green, blue, alpha.
      for (const int shift : {24, 16, 8, 0}) bitmap.pixels.push_back(color >> shift & 0xff);
    }
  }
  return Texture::Create(std::move(bitmap));
}

/// A frame list that cuts square `index` for the layer `name`, centred at (x, y) of the canvas.
JsonObject Frame(int index, float x, float y) {
  // The source rectangle starts half a side before the centre: for x = 50 it runs from 30 to 70.
  // The canvas counts y downwards, so a positive y lies below the figure's origin in the world.
  return JsonObject{
      {"frame", JsonObject{{"x", index * kSide}, {"y", 0}, {"w", kSide}, {"h", kSide}}},
      {"spriteSourceSize",
       JsonObject{{"x", x - kSide / 2.f}, {"y", y - kSide / 2.f}, {"w", kSide}, {"h", kSide}}}};
}

// The lens and the shared result are passed by value, so that both stay valid in the coroutine
// while the pictures are encoded.
Routine Photograph(Ref<ThumbnailCapture> lens,
                   std::shared_ptr<std::optional<CapturedImages>> into) {
  *into = co_await lens->CreateImages();
}

/// Exposes the copy that hides a figure while it is dressed.
class TestScene : public AvatarSceneBaseController {
 public:
  using AvatarSceneBaseController::exchangeToTempAvatar;
  using AvatarSceneBaseController::restoreToOriginAvatar;
};

/// A figure of four layers on the capture layer, seen by a camera that shows one unit a pixel:
/// world (x, y) is pixel (100 + x, 100 - y).
class AvatarFigureTest : public EngineTest {
 protected:
  void SetUp() override {
    // An orthographic size of 100 is half the height seen, so 200 units fill the 200 pixels that
    // At captures. The depths of the layers differ so that overlapping squares have a definite
    // order.
    root = Build(R"(<Object>
      <AvatarDataManager/>
      <Camera id="Eye" layers="20" orthographicSize="100" clear="true" background="#000000"/>
      <Object id="Figure" layer="20">
        <QuorlAvatarController/>
        <Object name="effect" z="5"><AvatarStatus _spritePath="effect"/></Object>
        <Object name="tops" z="30"><AvatarStatus _spritePath="tops"/></Object>
        <Object name="bottoms" z="40"><AvatarStatus _spritePath="bottoms"/></Object>
        <Object name="body" z="90"><AvatarStatus _spritePath="body"/></Object>
      </Object>
    </Object>)");
    data = root->GetComponent<AvatarDataManager>();
    figure = root->Find("Figure")->GetComponent<AvatarController>();
    figure->SetServices({}, data, {});
    atlas = MakeAtlas({kRed, kGreen, kBlue, kWhite});
  }

  // Adds the item to the current list and sets that list both as the user's and as the temporary
  // one. The returned pointer shares the item with the manager, so a test can watch its EquipFlg
  // change.
  UserAvatarItemRef AddItem(int64_t id, JsonObject frames, bool isDefault = false) {
    auto item = std::make_shared<UserAvatarItem>();
    item->UserItemId = id;
    item->AvatarItemCd = "item_" + std::to_string(id);
    item->AvatarType = "mav";
    item->InitEquipFlg = isDefault;
    item->CreateAvatarSprites(atlas, {{"frames", std::move(frames)}});
    UserAvatarList list = data->GetTempAvatarList();
    list.push_back(item);
    data->SetUserAvatarList(list);
    data->SetTempAvatarList(list);
    return item;
  }

  void Run(Routine routine) {
    // Started on the figure and stepped until done. A failed assertion here returns from this
    // helper but does not stop the calling test.
    const RoutineHandle handle = figure->StartRoutine(std::move(routine));
    ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
  }

  uint32_t At(float x, float y) {
    const Bitmap pixels = CaptureCamera(*root->Find("Eye")->GetComponent<Camera>(), 200, 200);
    // World y goes up and pixel y goes down, hence the minus: At(5, -40) reads pixel (105, 140).
    return pixels.GetPixel(static_cast<int>(100 + x), static_cast<int>(100 - y));
  }

  // Empty when the layer wears nothing. The layer must exist, since the result of FindLayer is
  // used unchecked.
  std::string WornOn(const char* layer) { return figure->FindLayer(layer)->EquipItemCode(); }

  Ref<GameObject> root;
  Ref<AvatarDataManager> data;
  Ref<AvatarController> figure;
  std::shared_ptr<Texture> atlas;
};

TEST(AvatarAtlas, CutsEachFrameUprightAroundItsCentre) {
  Bitmap bitmap{200, 300};
  bitmap.pixels.resize(200 * 300 * 4);
  const auto texture = Texture::Create(bitmap);
  // Two of the four frames are dropped: one has no source rectangle, and one ends at 190 + 20 =
  // 210, beyond the width of 200.
  const auto atlas = Json::Parse(R"({"frames": {
      "hair_back.png": {"frame": {"x": 10, "y": 20, "w": 30, "h": 40},
                        "spriteSourceSize": {"x": 5, "y": 6, "w": 100, "h": 200}},
      "a.b.png": {"frame": {"x": 0, "y": 0, "w": 1, "h": 1},
                  "spriteSourceSize": {"x": 0, "y": 0, "w": 1, "h": 1}},
      "no_source.png": {"frame": {"x": 0, "y": 0, "w": 1, "h": 1}},
      "outside.png": {"frame": {"x": 190, "y": 0, "w": 20, "h": 1},
                      "spriteSourceSize": {"x": 0, "y": 0, "w": 1, "h": 1}}}})")
                         .Members();
  const auto sprites = CreateSprites(texture, atlas);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0].SpriteName, "hair_back");
  // The centre of the source rectangle: 5 + 100 / 2 = 55 across and 6 + 200 / 2 = 106 down. The
  // picture's size comes from the frame instead.
  EXPECT_EQ(sprites[0].TransX, 55);
  EXPECT_EQ(sprites[0].TransY, 106);
  EXPECT_EQ(sprites[0].Picture.GetSize(), Vec2(30, 40));
  // The name ends at the first dot, not at the extension.
  EXPECT_EQ(sprites[1].SpriteName, "a");
  EXPECT_TRUE(CreateSprites(texture, JsonObject{{"frames", JsonObject()}}).empty());
}

TEST_F(AvatarFigureTest, TheSmallerDepthIsDrawnInFront) {
  // The squares are 40 wide and centred at 0, 20 and 40, so they cover -20 to 20, 0 to 40 and 20
  // to 60. The back one is put on first, but depth decides and not the order of dressing.
  Run(figure->EquipAvatarItem(AddItem(1, {{"body.png", Frame(0, 0, 0)}}), false, true));
  Run(figure->EquipAvatarItem(AddItem(2, {{"tops.png", Frame(1, 20, 0)}}), false, true));
  Run(figure->EquipAvatarItem(AddItem(3, {{"effect.png", Frame(2, 40, 0)}}), false, true));
  // The canvas's top left is the figure's origin, and y goes down there.
  EXPECT_EQ(At(-10, 0), kRed);
  // At 5 the body and the top overlap and the top, at depth 30 against 90, wins. At 25 the effect,
  // at depth 5, covers the top.
  EXPECT_EQ(At(5, 0), kGreen);
  EXPECT_EQ(At(25, 0), kBlue);
  EXPECT_EQ(At(45, 0), kBlue);
  EXPECT_EQ(At(65, 0), kClear);
  EXPECT_EQ(At(5, -30), kClear);
}

TEST_F(AvatarFigureTest, AMirroredOrTurnedFigureCarriesItsLayers) {
  Run(figure->EquipAvatarItem(AddItem(1, {{"body.png", Frame(0, 50, 0)}}), false, true));
  // Its canvas y of 30 is world y -30, which is where the mirrored square is looked for below.
  Run(figure->EquipAvatarItem(AddItem(2, {{"tops.png", Frame(1, 50, 30)}}), false, true));
  EXPECT_EQ(At(50, 0), kRed);
  EXPECT_EQ(At(-50, 0), kClear);

  figure->ReverseAvatar();
  EXPECT_EQ(At(-50, 0), kRed);
  EXPECT_EQ(At(-50, -30), kGreen);
  EXPECT_EQ(At(50, 0), kClear);

  figure->ReverseAvatar();
  EXPECT_EQ(figure->Object().GetLocalScale(), Vec3(1, 1, 1));
  // A turn is 15 degrees clockwise, so six make 90, and the angle reads 360 - 90 = 270.
  for (int turn = 0; turn < 6; ++turn) figure->RotateAvatar();
  EXPECT_FLOAT_EQ(figure->Object().GetLocalEulerAngles().z, 270);  // 90 degrees clockwise.
  // A clockwise quarter turn takes (x, y) to (y, -x): the body goes from (50, 0) to (0, -50) and
  // the top from (50, -30) to (-30, -50).
  EXPECT_EQ(At(0, -50), kRed);
  EXPECT_EQ(At(-30, -50), kGreen);
}

TEST_F(AvatarFigureTest, AFigureDressedAnewIsHiddenBehindItsCopy) {
  const auto scene = root->AddComponent<TestScene>();
  Run(figure->EquipAvatarItem(AddItem(1, {{"tops.png", Frame(0, 0, 0)}}), false, true));
  const Ref<AvatarController> copy = scene->exchangeToTempAvatar(figure);
  ASSERT_TRUE(copy);
  // While the copy stands in, a second exchange of the same figure gives nothing.
  EXPECT_FALSE(scene->exchangeToTempAvatar(figure));
  Run(figure->EquipAvatar(AddItem(2, {{"tops.png", Frame(1, 0, 0)}})));
  // The figure is pushed far back while it wears the new green top, so the camera still shows the
  // copy in red.
  EXPECT_EQ(figure->Object().GetLocalPosition().z, 10000);
  EXPECT_EQ(At(5, 0), kRed);

  // Brings the figure back to depth 0 and takes the copy away; after one frame the new clothes are
  // what the camera sees.
  scene->restoreToOriginAvatar(figure, copy);
  Step();
  EXPECT_EQ(figure->Object().GetLocalPosition().z, 0);
  EXPECT_EQ(At(5, 0), kGreen);
}

TEST_F(AvatarFigureTest, APhotographDecodesToTheFigure) {
  Run(figure->EquipAvatarItem(AddItem(1, {{"body.png", Frame(0, 0, 0)}}), false, true));
  Run(figure->EquipAvatarItem(AddItem(2, {{"tops.png", Frame(2, 40, 0)}}), false, true));
  const Ref<GameObject> rig = Build(R"(<Object>
      <Camera id="Lens" layers="20" orthographicSize="100" clear="true" background="#000000"/>
      <ThumbnailCapture _camera="#Lens" Width="200" Height="200"/>
    </Object>)");
  const auto lens = rig->GetComponent<ThumbnailCapture>();
  // Shared between the test and the routine, and empty until the photograph is done.
  const auto images = std::make_shared<std::optional<CapturedImages>>();
  lens->StartRoutine(Photograph(lens, images));
  // The encoding runs on another thread, by the wall's clock.
  for (int wait = 0; wait < 1000 && !*images; ++wait) {
    Step();
    // Stepping alone could run through a thousand frames before the other thread has finished, so
    // each round also gives it five milliseconds of real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(*images);

  const Bitmap full = *Bitmap::Decode(*Base64Decode((*images)->full));
  const Bitmap half = *Bitmap::Decode(*Base64Decode((*images)->half));
  EXPECT_EQ(full.width, 200);
  EXPECT_EQ(half.width, 100);
  EXPECT_EQ(half.height, 100);
  // Pixel (105, 100) is world (5, 0), on the body; (145, 100) is world (45, 0), on the top that
  // covers 20 to 60. In the half picture the same places are near 52 and 72.
  EXPECT_EQ(full.GetPixel(105, 100), kRed);
  EXPECT_EQ(full.GetPixel(145, 100), kBlue);
  EXPECT_EQ(full.GetPixel(10, 10), kClear);
  EXPECT_EQ(half.GetPixel(52, 50), kRed);
  EXPECT_EQ(half.GetPixel(72, 50), kBlue);
}

/// The same in a journey, which must repeat frame for frame.
class RepeatableAvatarFigureTest : public AvatarFigureTest {
 protected:
  void SetUp() override {
    // Set before the restart, so that the engine starts with it. The scene is built afterwards, as
    // the base fixture's figure has to belong to the new engine.
    config.isRepeatable = true;
    Restart();
    AvatarFigureTest::SetUp();
  }
};

TEST_F(RepeatableAvatarFigureTest, APhotographComesInTheNextFrame) {
  Run(figure->EquipAvatarItem(AddItem(1, {{"body.png", Frame(0, 0, 0)}}), false, true));
  const Ref<GameObject> rig = Build(R"(<Object>
      <Camera id="Lens" layers="20" orthographicSize="100" clear="true" background="#000000"/>
      <ThumbnailCapture _camera="#Lens" Width="200" Height="200"/>
    </Object>)");
  const auto lens = rig->GetComponent<ThumbnailCapture>();
  const auto images = std::make_shared<std::optional<CapturedImages>>();
  lens->StartRoutine(Photograph(lens, images));
  EXPECT_FALSE(*images);
  // One frame is enough here, with no sleep, unlike the wait in the test above.
  Step();
  ASSERT_TRUE(*images);
  EXPECT_EQ(Bitmap::Decode(*Base64Decode((*images)->full))->GetPixel(105, 100), kRed);
}

TEST_F(AvatarFigureTest, AnItemPutOnTakesOffWholeWhatItCovers) {
  const auto top = AddItem(1, {{"tops.png", Frame(0, 0, 0)}});
  // The dress has sprites for two layers, which makes it an item that can be covered in part. The
  // skirt is marked as a default and is what the lower layer falls back to.
  const auto dress = AddItem(2, {{"tops.png", Frame(1, 0, 0)}, {"bottoms.png", Frame(1, 0, 40)}});
  const auto skirt = AddItem(3, {{"bottoms.png", Frame(2, 0, 40)}}, true);
  Run(figure->InitAvatarStatus({skirt}, true));
  Run(figure->SetAvatarItemAll({top}));
  EXPECT_EQ(WornOn("tops"), "item_1");
  EXPECT_EQ(WornOn("bottoms"), "item_3");

  // A one-piece over the top and the default skirt.
  Run(figure->EquipAvatar(dress));
  EXPECT_FALSE(top->EquipFlg);
  EXPECT_TRUE(dress->EquipFlg);
  EXPECT_EQ(WornOn("tops"), "item_2");
  EXPECT_EQ(WornOn("bottoms"), "item_2");

  // A top covers one of the dress's layers: the dress comes off whole, the default skirt returns.
  Run(figure->EquipAvatar(top));
  EXPECT_FALSE(dress->EquipFlg);
  EXPECT_EQ(WornOn("tops"), "item_1");
  EXPECT_EQ(WornOn("bottoms"), "item_3");
  // Canvas y 40 is world y -40, and blue is the skirt's square, so the default is drawn again and
  // not just recorded.
  EXPECT_EQ(At(5, -40), kBlue);

  // Taken off, a worn item leaves its layer to its default, if it has one.
  Run(figure->PutOffAvatar(top));
  // The top layer has no default, so it stays empty and the background shows.
  EXPECT_EQ(WornOn("tops"), "");
  EXPECT_EQ(At(5, 0), kClear);
  EXPECT_TRUE(skirt->EquipFlg);

  // An item whose sprites name no layer takes nothing off.
  Run(figure->EquipAvatar(AddItem(4, {{"wings.png", Frame(3, 0, 0)}})));
  EXPECT_EQ(WornOn("bottoms"), "item_3");
}

TEST_F(AvatarFigureTest, AChangeWhoseAtlasIsKeptShowsWithinTwoFrames) {
  Run(figure->EquipAvatarItem(AddItem(1, {{"tops.png", Frame(0, 0, 0)}}), false, true));
  // Started without Run, which would wait as long as it takes; here the change has to be done
  // after exactly two frames.
  const RoutineHandle change =
      figure->StartRoutine(figure->EquipAvatar(AddItem(2, {{"tops.png", Frame(1, 0, 0)}})));
  Step(2);
  EXPECT_FALSE(change.IsRunning());
  EXPECT_EQ(At(5, 0), kGreen);
}

TEST_F(AvatarFigureTest, NewDefaultsReplaceTheOldOnesWhole) {
  const auto oldTop = AddItem(1, {{"tops.png", Frame(0, 0, 0)}}, true);
  const auto oldSkirt = AddItem(2, {{"bottoms.png", Frame(1, 0, 40)}}, true);
  const auto newTop = AddItem(3, {{"tops.png", Frame(2, 0, 0)}}, true);
  Run(figure->InitAvatarStatus({oldTop, oldSkirt}, true));
  // The second set has no skirt. The old one must not survive in the lower layer when the defaults
  // are applied.
  Run(figure->InitAvatarStatus({newTop}, true));
  Run(figure->ApplyDefaultAvatar(true));
  EXPECT_EQ(WornOn("tops"), "item_3");
  EXPECT_EQ(WornOn("bottoms"), "");
  EXPECT_EQ(At(5, -40), kClear);
}

TEST_F(AvatarFigureTest, AnItemWithoutAnAtlasIsSkipped) {
  auto item = std::make_shared<UserAvatarItem>();
  item->UserItemId = 7;
  item->AvatarItemCd = "missing";
  // Both ways of dressing must come to an end for an item that never had sprites made, without
  // marking it as worn.
  Run(figure->EquipAvatar(item));
  Run(figure->EquipAvatarItem(item, false, true));
  EXPECT_FALSE(item->EquipFlg);
  EXPECT_EQ(At(5, 0), kClear);
}

TEST_F(AvatarFigureTest, RoomFiguresKeepTheirPlaceTurnAndDepth) {
  UserAvatarItem placed;
  placed.UserItemId = 5;
  placed.AvatarType = "rav";
  placed.ItemCategoryCd = "rav_02";
  figure->EquipRoomAvatar(placed);
  EXPECT_EQ(figure->Object().GetLocalPosition(), Vec3(0, 667, 30));
  for (int turn = 0; turn < 5; ++turn) figure->RotateAvatar();
  figure->FixCoordinate(placed, false, false);
  // Five turns of 15 degrees clockwise make the angle 360 - 75 = 285, and the item keeps it with
  // the sign reversed.
  EXPECT_FLOAT_EQ(placed.Angle, -285);
  EXPECT_FALSE(placed.ReverseFlg);

  const auto room = [&](float z) {
    auto item = std::make_shared<UserAvatarItem>();
    item->AvatarType = "rav";
    item->ItemCategoryCd = "rav_03";
    item->EquipFlg = true;
    item->Z = z;
    return item;
  };
  const UserAvatarList items{room(10000), room(30), room(100), room(100)};
  data->SetTempAvatarList(items);
  figure->SortAvatarByZ();
  std::vector<float> depths;
  for (const auto& item : items) depths.push_back(item->Z);
  // Depths are dealt out anew in steps of 50 from the front: 30 becomes 50, the two at 100 become
  // 100 and 150 in their list order, and 10000 becomes 200. The list itself keeps its order.
  EXPECT_THAT(depths, testing::ElementsAre(200, 50, 100, 150));
}

// The blink comes on the same frame as it always did when every frame runs, and a loop that
// sleeps between blinks wakes for the next one.
using AvatarBlinkTest = EngineTest;

TEST_F(AvatarBlinkTest, BetweenBlinksTheLoopSleepsUntilTheNextIsDue) {
  engine->Display.targetFrameRate = 30;
  const Ref<GameObject> eyes = Build(R"(<Object>
      <AvatarAnimeContoroller _animation="#."/>
      <Animator autoPlay="false"><Field name="clips"><Clip name="Blink" length="0.2">
        <Track target="m_eyes_close" color="0: #ffffff | 0.16: #ffffff00 Step"/>
        <Track target="m_eyes_open" color="0: #ffffff00 | 0.16: #ffffff Step"/>
      </Clip></Field></Animator>
      <Image id="m_eyes_open"/><Image id="m_eyes_close"/>
    </Object>)");
  const Ref<AvatarAnimeContoroller> blink = eyes->GetComponent<AvatarAnimeContoroller>();
  const Ref<Animator> clip = eyes->GetComponent<Animator>();
  const auto blinkEnds = [&] {
    // Waits for a start and then for an end. If the clip is already playing, as after the first
    // count, the first wait ends at once.
    ASSERT_TRUE(StepUntil([&] { return clip->IsPlaying(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return !clip->IsPlaying(); }, 1));
    Step();  // The frame after shows the eyes open.
  };

  blinkEnds();
  const int frames = blink->RemainingFrames();
  EXPECT_GE(frames, 270);
  EXPECT_TRUE(engine->IsAtRest());
  // Runs every counted frame, though the loop could rest. The blink must not start within them but
  // in the one after.
  Step(frames);
  EXPECT_FALSE(clip->IsPlaying());
  Step();
  EXPECT_TRUE(clip->IsPlaying()) << "the frame after the last counted";

  blinkEnds();
  ASSERT_TRUE(engine->IsAtRest());
  const std::optional<double> wake = engine->GetWakeTime();
  ASSERT_TRUE(wake);
  // One more than the remaining frames, because the blink starts on the frame after the last
  // counted. The second half of the test reaches it by letting time pass instead of running the
  // frames.
  EXPECT_NEAR(*wake - Time::Now(), (blink->RemainingFrames() + 1) * kFrame, 1e-3);
  // The loop sleeps until then, and the frame after the sleep lasts one frame.
  engine->PassTime(static_cast<float>(*wake - Time::Now() - kFrame));
  // The sleep ended one frame short of the wake time, so this single step must land on the blink.
  Step();
  EXPECT_TRUE(clip->IsPlaying());
}

}  // namespace
}  // namespace meridian::avatar

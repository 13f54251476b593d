#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <map>
#include <random>

#include "foundation/json/json.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/camera_capture.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/graphics/mask.h"
#include "platform/graphics/render/batcher.h"
#include "platform/graphics/render/draw_list.h"
#include "platform/graphics/render/renderer.h"
#include "platform/graphics/screen_space.h"
#include "platform/scene/world.h"
#include "platform/text/text.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

constexpr uint32_t kBlack = 0x000000ff;
constexpr uint32_t kRed = 0xff0000ff;
constexpr uint32_t kGreen = 0x00ff00ff;
constexpr uint32_t kBlue = 0x0000ffff;

MATCHER_P(IsAbout, expected, fmt::format("is about {:08x}", expected)) {
  *result_listener << fmt::format("which is {:08x}", arg);
  return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
    return std::abs(int(arg >> shift & 0xff) - int(expected >> shift & 0xff)) <= 2;
  });
}

/// Squares of eight pixels, one for each colour, row by row.
Bitmap MakeBlocks(int columns, std::vector<uint32_t> colors) {
  constexpr int kSide = 8;
  Bitmap bitmap{columns * kSide, static_cast<int>(colors.size()) / columns * kSide};
  for (int i = 0; i < bitmap.width * bitmap.height; ++i) {
    const uint32_t color = colors[i / bitmap.width / kSide * columns + i % bitmap.width / kSide];
    for (const int shift : {24, 16, 8, 0}) bitmap.pixels.push_back(color >> shift & 0xff);
  }
  return bitmap;
}

/// The files of a bundle. It counts the reads of whole pictures, which may come from any thread.
class CountingSource : public AssetSource {
 public:
  explicit CountingSource(std::map<std::string, std::string> files) : _files(std::move(files)) {}

  std::optional<std::string> Read(std::string_view path) const override {
    if (path.ends_with(".png")) ++pictureReads;
    return ReadStart(path, std::string::npos);
  }

  std::optional<std::string> ReadStart(std::string_view path, std::size_t count) const override {
    const auto found = _files.find(std::string(path));
    if (found == _files.end()) return std::nullopt;
    return found->second.substr(0, count);
  }

  mutable std::atomic<int> pictureReads = 0;

 private:
  std::map<std::string, std::string> _files;
};

/// Draws on a screen a fifth of the reference's size.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { engine->SetScreen({150, 268}); }

  void Show(std::string_view xml) {
    root = Build(xml);
    Draw();
  }

  void Draw() {
    Step();
    screen = Service<Renderer>().Capture();
  }

  /// The pixel at a point given in units from the screen's centre.
  uint32_t At(int x, int y) const {
    return screen.GetPixel(screen.width / 2 + x / 5, screen.height / 2 - y / 5);
  }

  template <class T>
  Ref<T> Get(std::string_view name) const {
    return root->FindDescendant(name)->GetComponent<T>();
  }

  Ref<GameObject> root;
  Bitmap screen;
};

TEST_F(DrawingTest, NestedMasksClipPixelsAndPresses) {
  Show(R"(<Canvas><Mask size="200" y="100"><Object clip="true" size="400 100">
            <Image color="#f00" size="700"/>
          </Object></Mask></Canvas>)");
  EXPECT_EQ(At(90, 140), kRed);
  EXPECT_EQ(At(110, 100), kBlack);
  EXPECT_EQ(At(0, 160), kBlack);
  EXPECT_EQ(At(0, -100), kBlack);

  const DrawItem item = GetDrawList().GetItems().at(0);
  EXPECT_TRUE(item.Contains(LocalToScreen(*root, {90, 140})));
  EXPECT_FALSE(item.Contains(LocalToScreen(*root, {110, 100})));
}

TEST_F(DrawingTest, ASpriteShapesAMask) {
  Show(R"(<Canvas><Mask id="Mask" size="400"><Image color="#f00" size="700"/></Mask></Canvas>)");
  Get<Mask>("Mask")->SetSprite(Sprite(Texture::Create(MakeBlocks(2, {kBlue, 0, 0, 0}))));
  Draw();
  EXPECT_EQ(At(-100, 100), kRed);
  EXPECT_EQ(At(100, 100), kBlack);
  EXPECT_EQ(At(-100, -100), kBlack);
}

TEST_F(DrawingTest, CamerasDrawByDepthAndSpritesByZ) {
  Show(R"(<Object>
    <Camera id="Front" depth="5"/>
    <Camera depth="-1" layers="3" clear="true" background="#808080"/>
    <Canvas camera="#Front"><Image color="#fff" size="100"/></Canvas>
    <Canvas><Image color="#00f" size="200"/></Canvas>
    <Image layer="3" color="#0f0" size="300" z="-1"/>
    <Image id="Red" layer="3" color="#f00" size="400" z="2"/>
    <Image layer="4" color="#ff0" size="700" z="-9"/>
  </Object>)");
  EXPECT_THAT((std::array{At(0, 0), At(75, 0), At(125, 0), At(175, 0), At(300, 0)}),
              testing::ElementsAre(0xffffffff, kBlue, kGreen, kRed, 0x808080ff));

  Get<Camera>("Front")->SetDepth(-0.5f);
  Draw();
  EXPECT_EQ(At(0, 0), kBlue);

  Get<Camera>("Front")->SetDepth(1);
  Get<Camera>("Front")->SetEnabled(false);
  Draw();
  EXPECT_EQ(At(0, 0), kBlue);

  Get<Image>("Red")->Object().SetLocalPosition({0, 0, -2});
  Draw();
  EXPECT_EQ(At(125, 0), kRed);
}

TEST_F(DrawingTest, ANestedCanvasWithAnOrderLeavesItsPlaceAndClip) {
  Show(R"(<Canvas>
    <Mask size="50"><Canvas sortingOrder="1" size="200"><Image color="#0f0" fill="0"/></Canvas></Mask>
    <Image color="#f00" size="400"/>
  </Canvas>)");
  EXPECT_EQ(At(80, 0), kGreen);
  EXPECT_EQ(At(150, 0), kRed);
}

TEST_F(DrawingTest, ANestedCanvasThatSortsByZOrdersOnlyItsOwnInItsPlace) {
  Show(R"(<Canvas>
    <Image color="#00f" size="600" z="-50"/>
    <Object><Canvas attach="true" sortByZ="true"/>
      <Image id="Near" color="#f00" size="200" z="10"/>
      <Object z="500"><Image color="#0f0" size="400"/></Object>
    </Object>
    <Image color="#fff" size="100" z="900"/>
  </Canvas>)");
  // The farther one is drawn first whatever its place among its siblings; what lies before and
  // after the canvas stays behind and in front of all of it.
  EXPECT_THAT((std::array{At(0, 0), At(75, 0), At(150, 0), At(250, 0)}),
              testing::ElementsAre(0xffffffff, kRed, kGreen, kBlue));

  Get<Image>("Near")->Object().SetLocalPosition({0, 0, 600});
  Draw();
  EXPECT_EQ(At(75, 0), kGreen);
}

TEST_F(DrawingTest, MaterialsAndGroupsBlendAsTheySay) {
  Show(R"(<Canvas>
    <Image color="#800000" fill="0"/>
    <Image color="#00ff0080" size="100" x="-300"/>
    <Image color="#00ff0080" size="100" x="-150" material="Additive"/>
    <Image color="#00ff00" size="100" material="Grey"/>
    <Image id="Own" color="#00ff00" size="100" x="150" material="Grey"/>
    <Object alpha="0.5"><Image alpha="0.5" color="#00ff00" size="100" x="300"/></Object>
  </Canvas>)");
  Get<Image>("Own")->GetMaterial()->SetFloat("_Grayscale", 0);
  Draw();
  EXPECT_THAT(At(-300, 0), IsAbout(0x408000ffu));
  EXPECT_THAT(At(-150, 0), IsAbout(0x808000ffu));
  EXPECT_THAT(At(0, 0), IsAbout(0x969696ffu));
  EXPECT_THAT(At(150, 0), IsAbout(kGreen));
  EXPECT_THAT(At(300, 0), IsAbout(0x604000ffu));
}

TEST_F(DrawingTest, ACameraRendersIntoATextureThatCanBeReadAndShown) {
  Show(R"(<Object>
    <Camera id="Eye" layers="1" orthographicSize="100" x="1000"/>
    <Image layer="1" color="#f00" size="200 100" pos="1000 50"/>
    <Canvas><Image color="#00f" fill="0"/><RawImage id="View" size="400"/></Canvas>
  </Object>)");
  const auto target = RenderTexture::Create(16, 16);
  // Clear until something is drawn into it.
  Get<RawImage>("View")->SetTexture(target);
  Draw();
  EXPECT_EQ(At(0, 100), kBlue);
  Get<Camera>("Eye")->SetTarget(target);
  Get<Camera>("Eye")->Render();
  const Bitmap pixels = Bitmap::Decode(target->ReadPixels().EncodePng(true)).value();
  EXPECT_EQ(pixels.GetPixel(8, 2), kRed);
  EXPECT_EQ(pixels.GetPixel(8, 13), 0u);

  Draw();
  EXPECT_EQ(At(0, 100), kRed);
  EXPECT_EQ(At(0, -100), kBlue);
}

TEST_F(DrawingTest, PhotographsIntoAKeptPictureShowWhatTheCameraSeesEachTime) {
  Show(R"(<Object>
    <Camera id="Eye" layers="1" orthographicSize="100" x="1000"/>
    <Image id="Seen" layer="1" color="#f00" size="200 100" pos="1000 50"/>
  </Object>)");
  const auto own = RenderTexture::Create(4, 4);
  Get<Camera>("Eye")->SetTarget(own);
  const auto kept = RenderTexture::Create(16, 16);
  Bitmap pixels;
  CaptureCameraInto(*Get<Camera>("Eye"), kept, pixels);
  const uint8_t* memory = pixels.pixels.data();
  EXPECT_EQ(pixels.GetPixel(8, 2), kRed);
  EXPECT_EQ(pixels.GetPixel(8, 13), 0u);

  Get<Image>("Seen")->SetColor(Color::FromBytes(0, 0, 255));
  Get<Image>("Seen")->Object().SetLocalPosition({1000, -50, 0});
  CaptureCameraInto(*Get<Camera>("Eye"), kept, pixels);
  EXPECT_EQ(pixels.pixels.data(), memory);
  EXPECT_EQ(pixels.GetPixel(8, 2), 0u);
  EXPECT_EQ(pixels.GetPixel(8, 13), kBlue);
  EXPECT_EQ(Get<Camera>("Eye")->GetTarget(), own);
}

TEST_F(DrawingTest, ImagesSliceTileFitAndFill) {
  Show(R"(<Canvas><Image id="Image" size="600 300"/></Canvas>)");
  const Ref<Image> image = Get<Image>("Image");
  const auto texture = Texture::Decode(MakeBlocks(3, {kRed, kGreen, kBlue}).EncodePng());
  image->SetSprite({texture, {0, 0, 24, 8}, 0.16f, {50, 0, 50, 0}});

  struct Case {
    ImageType type;
    ImageFit fit;
    FillMethod method;
    std::map<std::pair<int, int>, uint32_t> pixels;
  };
  using enum ImageType;
  const Case cases[] = {
      {Simple, {}, {}, {{{-150, 0}, kRed}, {{150, 0}, kBlue}}},
      {Sliced, {}, {}, {{{-280, 0}, kRed}, {{-150, 0}, kGreen}, {{280, 0}, kBlue}}},
      {Tiled, {}, {}, {{{-175, 0}, kBlue}, {{-125, 0}, kRed}}},
      {Simple, ImageFit::Contain, {}, {{{0, 80}, kGreen}, {{0, 120}, kBlack}}},
      {Simple, ImageFit::Cover, {}, {{{120, 0}, kGreen}, {{280, 0}, kBlue}, {{320, 0}, kBlack}}},
      {Filled, {}, FillMethod::Right, {{{130, 0}, kBlack}, {{170, 0}, kGreen}}},
      {Filled, {}, FillMethod::Radial, {{{200, 50}, kBlue}, {{200, -50}, kBlack}}},
  };
  image->SetFillAmount(0.25f);
  for (const Case& each : cases) {
    image->SetType(each.type);
    image->SetFit(each.fit);
    image->SetFillMethod(each.method);
    Draw();
    for (const auto& [point, color] : each.pixels) {
      EXPECT_THAT(At(point.first, point.second), IsAbout(color)) << "case " << &each - cases;
    }
  }
}

TEST_F(DrawingTest, ClearPixelsLeaveNoDarkFringe) {
  Show(R"(<Canvas><Image color="#f00" fill="0"/><RawImage id="Edge" size="600"/></Canvas>)");
  const auto texture = Texture::Create(MakeBlocks(2, {kRed, 0}));
  Get<RawImage>("Edge")->SetTexture(texture);
  Draw();
  EXPECT_THAT(At(0, 0), IsAbout(kRed));

  texture->SetPixels(MakeBlocks(1, {kGreen}));
  Draw();
  EXPECT_EQ(At(0, 0), kGreen);
}

/// A picture of ten cells of 16 pixels on each side: clear at its rim, then a ring that lets half
/// of what lies behind through, around an opaque square of many colours.
Bitmap MakeFigure() {
  constexpr int kSide = 192;
  Bitmap bitmap{kSide, kSide};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int ring = std::max(std::abs(2 * x + 1 - kSide), std::abs(2 * y + 1 - kSide)) / 32;
      const auto alpha = static_cast<uint8_t>(ring >= 4 ? 0 : ring == 3 ? 128 : 255);
      bitmap.pixels.insert(bitmap.pixels.end(),
                           {static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 5), 90, alpha});
    }
  }
  return bitmap;
}

// A picture from a file is drawn only in its cells that are not clear, those that are opaque
// without blending, and it looks as the same pixels drawn whole do, turned, mirrored and scaled.
TEST_F(DrawingTest, APictureIsDrawnOnlyWhereItShowsAndLooksTheSame) {
  Show(R"(<Canvas><Image color="#468" fill="0"/>
    <Image id="Figure" size="600" rotation="20" scale="-1 1.2"/></Canvas>)");
  const Bitmap figure = MakeFigure();
  const Sprite cut = Sprite::Decode(figure.EncodePng(/*withAlpha=*/true), "figure");
  Get<Image>("Figure")->SetSprite(cut);
  Draw();
  const Bitmap drawnCut = screen;
  Get<Image>("Figure")->SetSprite(Sprite(Texture::Create(figure)));
  Draw();
  ASSERT_EQ(drawnCut.pixels.size(), screen.pixels.size());
  int worst = 0;
  for (size_t i = 0; i < screen.pixels.size(); ++i) {
    worst = std::max(worst, std::abs(screen.pixels[i] - drawnCut.pixels[i]));
  }
  EXPECT_LE(worst, 1);
  EXPECT_THAT(At(0, 0), testing::Not(IsAbout(0x446688ff)));

  const Box area{{0, 0}, {192, 192}};
  Batcher batcher;
  batcher.Begin(area);
  batcher.Add({.texture = cut.GetTexture().get(), .clip = area},
              Mesh::MakeQuad(area.ToRect(), {0, 0, 1, 1}, Color::White()), {}, Color::White());
  batcher.Finish();
  // The outer ring of cells, whose neighbours are all clear, is left out; the cells whose
  // neighbours are all opaque need no blending.
  std::map<bool, float> areas;
  for (const Batcher::Batch& batch : batcher.GetBatches()) {
    for (size_t i = 0; i < batch.vertices.size(); i += 4) {
      const Batcher::PackedVertex& low = batch.vertices[i];
      const Batcher::PackedVertex& high = batch.vertices[i + 2];
      areas[batch.isOpaque] += std::abs((high.x - low.x) * (high.y - low.y));
    }
  }
  EXPECT_NEAR(areas[true], 4 * 4 * 16 * 16, 1);
  EXPECT_NEAR(areas[false], (12 * 12 - 11 * 4 - 4 * 4) * 16 * 16, 1);
}

// A nine-sliced picture is cut in the same way, slice by slice, and its opaque cells go into a
// batch of their own.
TEST_F(DrawingTest, ASlicedPictureIsDrawnInCellsToo) {
  Show(R"(<Canvas><Image color="#468" fill="0"/>
    <Image id="Frame" type="Sliced" size="1000 1400"/></Canvas>)");
  const Bitmap figure = MakeFigure();
  // Shown no smaller than its pixels, so that it needs no mipmaps.
  const auto slice = [](std::shared_ptr<Texture> texture) {
    return Sprite(std::move(texture), {0, 0, 192, 192}, 0.2f, {200, 200, 200, 200});
  };
  Get<Image>("Frame")->SetSprite(
      slice(Sprite::Decode(figure.EncodePng(/*withAlpha=*/true), "frame").GetTexture()));
  Draw();
  const Bitmap drawnCut = screen;
  EXPECT_EQ(Service<Renderer>().BuildBatches(GetDrawList()), 3u);
  Get<Image>("Frame")->SetSprite(slice(Texture::Create(figure)));
  Draw();
  EXPECT_EQ(Service<Renderer>().BuildBatches(GetDrawList()), 2u);
  ASSERT_EQ(drawnCut.pixels.size(), screen.pixels.size());
  int worst = 0;
  for (size_t i = 0; i < screen.pixels.size(); ++i) {
    worst = std::max(worst, std::abs(screen.pixels[i] - drawnCut.pixels[i]));
  }
  EXPECT_LE(worst, 1);
}

TEST_F(DrawingTest, TextIsDrawnInTheColoursOfItsTagsAndOutline) {
  Show(R"(<Canvas><Text id="Label" size="700 400" fontSize="300" color="#f00" outlineColor="#00f"
            outlineWidth="30" text="■&lt;color=#0f0>■"/></Canvas>)");
  EXPECT_EQ(At(-150, 0), kRed);
  EXPECT_EQ(At(150, 0), kGreen);
  EXPECT_EQ(At(150, 140), kBlue);

  Get<Text>("Label")->SetVisibleCharacters(1);
  Draw();
  EXPECT_EQ(At(-150, 0), kRed);
  EXPECT_EQ(At(150, 0), kBlack);
}

TEST_F(DrawingTest, BatchesMergeOnlyWhereNothingLiesBetween) {
  root = Build(R"(<Canvas>
    <Image color="#f00" size="100" x="-200"/><Text text="■" size="100" x="-200" fontSize="90"/>
    <Image color="#f00" size="100" x="200"/><Text text="■" size="100" x="200" fontSize="90"/>
    <Image id="Cover" color="#0f0" size="100"/>
  </Canvas>)");
  EXPECT_EQ(Service<Renderer>().BuildBatches(GetDrawList()), 2u);

  root->Find("Cover")->SetAnchoredPosition({200, 0});
  EXPECT_EQ(Service<Renderer>().BuildBatches(GetDrawList()), 3u);
  Draw();
  EXPECT_EQ(At(200, 0), kGreen);
}

// The screen's list repeats its last walk over the hierarchy until the hierarchy changes.
TEST_F(DrawingTest, TheListFollowsEveryChangeOfTheHierarchy) {
  root = Build(R"(<Canvas>
    <Image id="A" color="#f00" size="100"/>
    <Object id="Faded" alpha="0.5"><Image id="B" color="#0f0" size="100"/></Object>
    <Object id="Clip" clip="true" size="100"><Image id="C" color="#00f" size="300"/></Object>
    <Object id="Bare"/>
  </Canvas>)");
  const auto drawn = [] {
    std::string names;
    for (const DrawItem& item : GetDrawList().GetItems()) names += item.graphic->Object().GetName();
    return names;
  };
  const auto find = [this](std::string_view name) { return root->FindDescendant(name); };
  const struct {
    std::string_view change;
    std::function<void()> apply;
    std::string_view drawn;
  } cases[] = {
      {"deactivating", [&] { find("Faded")->SetActive(false); }, "AC"},
      {"activating", [&] { find("Faded")->SetActive(true); }, "ABC"},
      {"disabling", [&] { Get<Image>("A")->SetEnabled(false); }, "BC"},
      {"enabling", [&] { Get<Image>("A")->SetEnabled(true); }, "ABC"},
      {"reordering", [&] { find("A")->SetAsLastSibling(); }, "BCA"},
      {"reparenting", [&] { find("A")->SetParent(find("Clip")); }, "BCA"},
      {"adding", [&] { find("Bare")->AddComponent<Image>(); }, "BCABare"},
      {"moving", [&] { find("Clip")->SetAnchoredPosition({30, 0}); }, "BCABare"},
      {"removing a mask", [&] { Get<Mask>("Clip")->DestroyComponent(); }, "BCABare"},
      {"destroying", [&] { find("Clip")->Destroy(); }, "BBare"},
      {"fading", [&] { Get<CanvasGroup>("Faded")->SetAlpha(0.25f); }, "BBare"},
      {"nesting a canvas", [&] { find("Bare")->AddComponent<Canvas>(); }, "BBare"},
      {"sorting", [&] { Get<Canvas>("Bare")->SetSortingOrder(-1); }, "BareB"},
  };
  for (const auto& [change, apply, expected] : cases) {
    SCOPED_TRACE(change);
    apply();
    Step();
    EXPECT_EQ(drawn(), expected);
    EXPECT_EQ(GetDrawList().GetItems(), DrawList::ForScreen().GetItems());
  }
  EXPECT_EQ(GetDrawList().GetItems().back().alpha, 0.25f);
}

TEST_F(DrawingTest, AMeshEffectChangesTheVertices) {
  struct Greening : MeshEffect {
    void ModifyMesh(Mesh& mesh) const override {
      for (Vertex& vertex : mesh.GetVertices()) vertex.color = {0, 1, 0, 1};
    }
  };
  Show(R"(<Canvas><Image id="Image" color="#f00" size="100"/></Canvas>)");
  root->Find("Image")->AddComponent<Greening>();
  Draw();
  EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(DrawingTest, TheCanvasGrowsSoThatTheReferenceFits) {
  root = Build("<Canvas><CanvasScaler/></Canvas>");
  engine->SetScreen({375, 812});
  EXPECT_EQ(root->GetSize(), Vec2(750, 1624));
  engine->SetScreen({1000, 667});
  EXPECT_EQ(root->GetSize(), Vec2(2000, 1334));

  root->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(0);
  EXPECT_NEAR(root->GetSize().x, 750, 0.01);
  EXPECT_NEAR(GetScreenRect(*root).width, 1000, 0.01);

  const uint64_t changes = Engine::GetChangeCount();
  Step(3);
  EXPECT_EQ(Engine::GetChangeCount(), changes);
}

TEST_F(DrawingTest, BadPicturesGiveOnlyAnError) {
  const std::string good = MakeBlocks(1, {kRed}).EncodePng();
  std::string huge = good;
  huge.replace(16, 8, "\x7f\xff\xff\xff\x7f\xff\xff\xff");
  ExpectError("Cannot decode the picture");
  for (const std::string& file : {std::string(), std::string("\xff\xd8\xff\xe0 no picture"), huge,
                                  good.substr(0, good.size() / 2)}) {
    EXPECT_FALSE(Sprite::Decode(file));
  }
  ExpectError("cannot be 0 x 0");
  EXPECT_FALSE(Texture::Create({}));
  EXPECT_FALSE(RenderTexture::Create(0, 0));

  // Damage behind a sound header shows only when the picture is drawn.
  std::string damaged = good;
  damaged.replace(damaged.find("IDAT") + 4, 8, 8, '!');
  Show(R"(<Canvas><Image id="Image" color="#f00" size="100"/></Canvas>)");
  Get<Image>("Image")->SetSprite(Sprite::Decode(damaged, "damaged"));
  ExpectError("\"damaged\"");
  Draw();
  EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(DrawingTest, TheThemeComesFromTheSmallerCopyOfItsPagesOnScreensThatItFillsPixelForPixel) {
  const JsonObject index = Json::Parse(engine->ReadAsset("sprites.json").value()).Members();
  const auto expectCut = [&](const std::string& name, int pageWidth) {
    const JsonObject entry = index.GetAsDictionary(name);
    const auto rect = entry.GetAsArray<float>("rect");
    const Sprite sprite = Sprite::Find(name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite.GetTexture()->GetWidth(), pageWidth) << name;
    // Where it is cut from and how large it is do not depend on the copy.
    EXPECT_NEAR(sprite.GetUv().x, rect.at(0) / 2048, 1e-6) << name;
    EXPECT_NEAR(sprite.GetUv().width, rect.at(2) / 2048, 1e-6) << name;
    EXPECT_NEAR(sprite.GetSize().x, rect.at(2) / entry.GetAsFloat("scale"), 1e-3) << name;
  };
  const std::pair<Vec2, int> pageWidthByScreen[] = {{{750, 1334}, 1536},  {{640, 1136}, 1536},
                                                    {{1125, 2436}, 2048}, {{1334, 750}, 2048},
                                                    {{840, 1500}, 1536},  {{844, 1500}, 2048}};
  const char* const names[] = {"Theme/sparkle", "Theme/glow", "Theme/blank", "Theme/ring"};
  int next = 0;
  for (const auto& [screen, pageWidth] : pageWidthByScreen) {
    engine->SetScreen(screen);
    // A sprite cut before the screen changed moves to the other copy with its page.
    expectCut(names[next++ % std::size(names)], pageWidth);
    expectCut(names[next++ % std::size(names)], pageWidth);
  }
}

TEST_F(DrawingTest, APictureOfItsOwnWithASmallerCopyIsLetGoAndFoundAgainAcrossScreenChanges) {
  const std::string name = "Textures/Collection/card";
  engine->SetScreen({750, 1334});
  const int smallWidth = Sprite::Find(name).GetTexture()->GetWidth();
  // No sprite holds it once the next scene is in, so the library lets it go with its copy.
  World::Get().OnSceneLoaded.Invoke("Next");
  engine->SetScreen({1125, 2436});
  const Sprite large = Sprite::Find(name);
  ASSERT_TRUE(large);
  EXPECT_GT(large.GetTexture()->GetWidth(), smallWidth);
  engine->SetScreen({750, 1334});
  EXPECT_EQ(large.GetTexture()->GetWidth(), smallWidth);
}

TEST_F(DrawingTest, ABundlesLargePictureComesFromItsSmallerCopyOnScreensThatItFillsPixelForPixel) {
  const std::string entry = R"("rect": [0, 0, 256, 256], "border": [0, 0, 0, 0], "scale": 2)";
  // Its lowest bits at random, so that its file is longer than the start that gives its size.
  Bitmap small = MakeBlocks(24, std::vector<uint32_t>(576, kGreen));
  std::mt19937 random(7);
  for (uint8_t& channel : small.pixels) channel ^= random() & 1;
  auto source = std::make_shared<CountingSource>(std::map<std::string, std::string>{
      {"sprites.json",
       fmt::format(R"({{"card": {{"file": "card.png", {0}, "small": "card_small.png",
                                       "smallScale": 1.2}},
                                       "flat": {{"file": "flat.png", {0}, "small": "flat_small.png",
                                       "smallScale": 1.2}}}})",
                   entry)},
      {"card.png", MakeBlocks(32, std::vector<uint32_t>(1024, kRed)).EncodePng()},
      {"card_small.png", small.EncodePng()},
      // A copy that is no smaller is not one.
      {"flat.png", MakeBlocks(32, std::vector<uint32_t>(1024, kBlue)).EncodePng()},
      {"flat_small.png", MakeBlocks(32, std::vector<uint32_t>(1024, kGreen)).EncodePng()}});
  Show(R"(<Canvas><Image id="Image" size="100"/></Canvas>)");
  Sprite cutFirst = Sprite::Find("card", source);
  Sprite flat = Sprite::Find("flat", source);
  const std::pair<Vec2, uint32_t> colorByScreen[] = {{{150, 268}, kGreen},  {{1125, 2436}, kRed},
                                                     {{750, 1334}, kGreen}, {{900, 1600}, kGreen},
                                                     {{1536, 2048}, kRed},  {{640, 1136}, kGreen}};
  for (const auto& [screen, color] : colorByScreen) {
    engine->SetScreen(screen);
    // A sprite cut before the screen changed moves to the other copy with its picture.
    Get<Image>("Image")->SetSprite(cutFirst);
    Draw();
    EXPECT_THAT(this->screen.GetPixel(this->screen.width / 2, this->screen.height / 2),
                IsAbout(color))
        << screen.x;
    Get<Image>("Image")->SetSprite(flat);
    Draw();
    EXPECT_THAT(this->screen.GetPixel(this->screen.width / 2, this->screen.height / 2),
                IsAbout(kBlue))
        << screen.x;
    // A sprite cut after the change is cut as the one before it, from the copy shown.
    const Sprite card = Sprite::Find("card", source);
    EXPECT_EQ(card.GetTexture()->GetWidth(), color == kGreen ? 192 : 256) << screen.x;
    EXPECT_EQ(card.GetUv(), Rect(0, 0, 1, 1)) << screen.x;
    EXPECT_EQ(card.GetSize(), Vec2(128)) << screen.x;
  }

  // Once its pictures are let go, so is the bundle.
  const std::weak_ptr<const AssetSource> held = source;
  cutFirst = flat = {};
  source = nullptr;
  Get<Image>("Image")->SetSprite({});
  Draw();
  EXPECT_TRUE(held.expired());
}

/// A glow of one colour, opaque at its centre and clear at its rim, `side` pixels on each side.
Bitmap MakeGlow(int side, std::array<uint8_t, 3> color) {
  Bitmap bitmap{side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float distance = std::hypot(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f);
      const float alpha = std::clamp(1.5f - 2 * distance / side * 1.5f, 0.0f, 1.0f);
      bitmap.pixels.insert(bitmap.pixels.end(),
                           {color[0], color[1], color[2], static_cast<uint8_t>(alpha * 255)});
    }
  }
  return bitmap;
}

// A picture that its entry says is of one colour is kept as its opacity alone and drawn in that
// colour: the same pixels as its colours give, within rounding, whether it is decoded whole, with
// its smaller copies, or a band at a time, over a background and in a half-clear group.
TEST_F(DrawingTest, APictureKeptAsCoverageLooksAsItsColoursDo) {
  const std::string entry = R"("border": [0, 0, 0, 0], "scale": 1)";
  auto source = std::make_shared<CountingSource>(std::map<std::string, std::string>{
      {"sprites.json", fmt::format(R"({{"glow": {{"file": "glow.png", "rect": [0, 0, 96, 96], {0},
                                  "coverage": [255, 200, 40]}},
                        "plain_glow": {{"file": "plain_glow.png", "rect": [0, 0, 96, 96], {0}}},
                        "large": {{"file": "large.png", "rect": [0, 0, 640, 640], {0},
                                  "coverage": [120, 220, 255]}},
                        "plain_large": {{"file": "plain_large.png", "rect": [0, 0, 640, 640],
                                        {0}}}}})",
                                   entry)},
      {"glow.png", MakeGlow(96, {255, 200, 40}).EncodePng(/*withAlpha=*/true)},
      {"plain_glow.png", MakeGlow(96, {255, 200, 40}).EncodePng(/*withAlpha=*/true)},
      {"large.png", MakeGlow(640, {120, 220, 255}).EncodePng(/*withAlpha=*/true)},
      {"plain_large.png", MakeGlow(640, {120, 220, 255}).EncodePng(/*withAlpha=*/true)}});
  // The large one is shown at a pixel a pixel, as it is when it comes a band at a time.
  for (const auto& [name, size] : {std::pair<std::string, int>{"glow", 600}, {"large", 3300}}) {
    Show(fmt::format(R"(<Canvas><Image color="#468" fill="0"/>
      <Object alpha="0.7"><Image id="Glow" size="{}" rotation="10"/></Object></Canvas>)",
                     size));
    const Sprite kept = Sprite::Find(name, source);
    ASSERT_TRUE(kept.GetTexture()->IsKeptAsCoverage()) << name;
    EXPECT_FALSE(Sprite::Find("plain_" + name, source).GetTexture()->IsKeptAsCoverage()) << name;
    Get<Image>("Glow")->SetSprite(kept);
    Draw();
    const Bitmap drawnKept = screen;
    Get<Image>("Glow")->SetSprite(Sprite::Find("plain_" + name, source));
    Draw();
    ASSERT_EQ(drawnKept.pixels.size(), screen.pixels.size());
    int worst = 0;
    for (size_t i = 0; i < screen.pixels.size(); ++i) {
      worst = std::max(worst, std::abs(screen.pixels[i] - drawnKept.pixels[i]));
    }
    EXPECT_LE(worst, 2) << name;
    EXPECT_THAT(drawnKept.GetPixel(drawnKept.width / 2, drawnKept.height / 2),
                testing::Not(IsAbout(0x446688ff)))
        << name;
  }
}

// No pixel of a large picture shown at less than half its size samples its largest level, which the
// graphics card then does not hold until the picture is shown larger.
TEST_F(DrawingTest, APictureShownSmallLeavesOutItsLargestLevelUntilItIsShownLarger) {
  Bitmap noise{640, 480};
  std::mt19937 random(3);
  for (int i = 0; i < noise.width * noise.height * Bitmap::kChannels; ++i) {
    noise.pixels.push_back(i % Bitmap::kChannels == 3 ? 0xff : random() & 0xff);
  }
  const std::string file = noise.EncodePng();
  const auto copyOf = [&](std::string_view name) {
    const std::vector<PictureCopy> census = Service<Renderer>().TakePictureCensus();
    const auto found = std::ranges::find(census, name, &PictureCopy::name);
    return found == census.end() ? PictureCopy{} : *found;
  };
  Show(R"(<Canvas><Image id="Picture" size="1400 1050" rotation="10"/></Canvas>)");
  const auto small = Texture::Decode(file, "small");
  Get<Image>("Picture")->SetSprite(Sprite(small));
  Draw();
  Draw();
  EXPECT_EQ(copyOf("small").size, (PixelSize{320, 240}));
  EXPECT_EQ(copyOf("small").levels, 3);
  const Bitmap drawnSmall = screen;

  // The same picture with every level, as it was drawn before.
  const auto whole = Texture::Decode(file, "whole");
  whole->RequireMipmaps();
  whole->RequireLargest();
  Get<Image>("Picture")->SetSprite(Sprite(whole));
  Draw();
  EXPECT_EQ(copyOf("whole").levels, 4);
  EXPECT_EQ(screen.pixels, drawnSmall.pixels);

  Get<Image>("Picture")->SetSprite(Sprite(small));
  root->FindDescendant("Picture")->SetSize({3000, 2250});
  Draw();
  EXPECT_EQ(copyOf("small").size, (PixelSize{640, 480}));
  EXPECT_EQ(copyOf("small").levels, 4);
  EXPECT_FALSE(small->LacksLargest());

  // Of one frame's items that show it, the picture keeps its largest level for each: whichever
  // comes first, through a shader of its own, or turned so that a pixel may cover few texels.
  const struct {
    std::string_view name;
    std::string large;
  } kept[] = {
      {"larger first", R"(<Image id="Other" size="3000 2250"/>)"},
      {"own shader", R"(<Image id="Other" size="700 525" material="Grey"/>)"},
      {"turned", R"(<Image id="Other" size="1800 1350" rotation="45"/>)"},
  };
  for (const auto& [name, large] : kept) {
    Show(fmt::format(R"(<Canvas>{}<Image id="Picture" size="700 525"/></Canvas>)", large));
    const auto shared = Texture::Decode(file, std::string(name));
    Get<Image>("Other")->SetSprite(Sprite(shared));
    Get<Image>("Picture")->SetSprite(Sprite(shared));
    // The very frame that first draws them both.
    Draw();
    EXPECT_EQ(copyOf(name).size, (PixelSize{640, 480})) << name;
    EXPECT_FALSE(shared->LacksLargest()) << name;
  }
}

TEST_F(DrawingTest, ADownloadedPictureIsReadWholeOnlyWhereItIsDecoded) {
  const std::string red = MakeBlocks(2, {kRed, kRed}).EncodePng();
  const auto source = std::make_shared<CountingSource>(std::map<std::string, std::string>{
      {"red.png", red}, {"cut.png", red.substr(0, red.size() / 2)}, {"text.png", "no picture"}});
  const Sprite sprite = Sprite::Find("red", source);
  EXPECT_EQ(sprite.GetSize(), Vec2(16, 8));
  EXPECT_EQ(source->pictureReads, 0);
  Show(R"(<Canvas><Image id="Image" size="100"/></Canvas>)");
  Get<Image>("Image")->SetSprite(sprite);
  Draw();
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(source->pictureReads, 1);

  // Damage that the start of the file does not show is found where it is decoded.
  Get<Image>("Image")->SetSprite(Sprite::Find("cut", source));
  ExpectError("Cannot decode the picture \"cut\"");
  Draw();
  EXPECT_EQ(At(0, 0), kBlack);

  ExpectError("Cannot decode the picture \"text\"");
  EXPECT_FALSE(Sprite::Find("text", source));
  EXPECT_FALSE(Sprite::Find("absent", source));
}

}  // namespace
}  // namespace meridian

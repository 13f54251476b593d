/*
 * Reads pictures, JSON, text and asset bundles out of loaded packages, and checks what happens
 * when the content is missing, damaged or outside its package. The fixture publishes P as an
 * archive and D as a folder of plain files, loads both, and empties the download list, so a test
 * sees just the requests it causes. An archive is fetched whole at load time, while a plain file
 * is fetched when it is first read and kept for its version.
 */
#include <gmock/gmock.h>

#include "platform/graphics/image.h"
#include "resources/packed_asset_loader_base.h"
#include "tests/resources/package_test.h"
#include "tests/support/zip_bytes.h"

namespace meridian {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fills every channel with 255, an opaque white picture; the tests compare sizes and not colours.
std::string MakePng(int width, int height) {
  const std::vector<uint8_t> pixels(width * height * Bitmap::kChannels, 0xff);
  return Bitmap{width, height, pixels}.EncodePng();
}

// Writes down the loader's callbacks in the order they come, so that one string shows the outcome,
// its reason and that the finish came last.
class RecordingLoader : public PackedAssetLoaderBase {
 public:
  using PackedAssetLoaderBase::LoadPackage;

  std::string heard;

 private:
  void OnLoadSuccess(const Template&) override { heard += "success "; }
  void OnLoadFailed(Reason reason) override {
    heard += reason == Reason::CanNotLoadPackage ? "no bytes " : "no asset ";
  }
  void OnFinish() override { heard += "finish"; }
};

class PackageReadTest : public PackageTest {
 protected:
  PackageReadTest() {
    // The sprite has scale 2, so the picture of 8 by 4 pixels becomes a sprite of size 4 by 2,
    // which tells it from the raw picture.
    bundle = MakeZip({
        {"figure.xml", R"(<Image sprite="face"/>)"},
        {"face.png", MakePng(8, 4)},
        {"sprites.json", R"({"face": {"file": "face.png", "rect": [0, 0, 8, 4],
                                      "border": [0, 0, 0, 0], "scale": 2}})"},
    });
    Publish("P", 1,
            {{"a.png", MakePng(3, 2)},
             {"empty", ""},
             {"list.json", "[1]"},
             {"meta.json", R"({"count": 3})"},
             {"bundle", bundle}});
    // The space, plus and question mark have to be escaped in the address, or the server would
    // look for another file.
    PublishDirectory("D", {{"a b+c?.txt", "plain"}});
    EXPECT_TRUE(Load({packed, plain}));
    TakeDownloads();
  }

  std::string bundle;
  PackageDataRequest packed{"P"};
  PackageDataRequest plain{"D"};
};

TEST_F(PackageReadTest, ReadsPicturesEvenAfterTheRequestIsGone) {
  const auto image = Build("<Image/>")->GetComponent<Image>();
  // The routine is made but not yet awaited when the request is replaced and the binder cache
  // emptied, so it has to hold on to what it reads from.
  Routine read = packed.LoadSprite(image, "/a.png");
  packed = {};
  Manager().ResetBinderCache();
  Await(std::move(read));
  EXPECT_EQ(image->GetSprite().GetSize(), Vec2(3, 2));

  ExpectError("There is no picture");
  EXPECT_FALSE(Await(packed.LoadSprite("a.png")));
}

TEST_F(PackageReadTest, HandsOverJsonAndReportsAReceiverThatThrows) {
  std::vector<int> counts;
  // Four reads make two calls: one with the object, giving 3, and one without, giving -1. The
  // receiver is thus not called for every unreadable file.
  for (const char* path : {"meta.json", "list.json", "empty", "absent"}) {
    Await(packed.LoadJsonAsDictionary(path, [&](std::optional<JsonObject> meta) {
      counts.push_back(meta ? meta->GetAsInt("count") : -1);
    }));
  }
  EXPECT_THAT(counts, ElementsAre(3, -1));

  ExpectError("odd data");
  ExpectError("ShowCanNotReadResourceNotice");
  // The receiver's exception must not leave the awaited routine; it is logged and the player gets
  // one notice.
  Await(packed.LoadJsonAsDictionary("meta.json", [](auto) { throw JsonError("odd data"); }));
  EXPECT_THAT(host->notices, ElementsAre("unreadable"));
}

TEST_F(PackageReadTest, ATemplateBringsItsBundlesPictures) {
  const Template figure = Await(packed.LoadAssetBundle("/bundle", "figure"));
  EXPECT_EQ(figure.Instantiate<Image>()->GetSprite().GetSize(), Vec2(4, 2));

  ExpectError("[other]: not included in AssetBundle.");
  EXPECT_FALSE(Await(packed.LoadAssetBundle("bundle", "other")));
}

TEST_F(PackageReadTest, ALoaderAlwaysFinishesAndSaysWhy) {
  ExpectError("Cannot open the archive a.png");
  // A missing file and a file without the wanted asset have different reasons. The picture a.png
  // has bytes but is no archive, so it counts as the second kind.
  const std::array<const char*, 3> cases[] = {{"bundle", "figure", "success finish"},
                                              {"absent", "figure", "no bytes finish"},
                                              {"a.png", "figure", "no asset finish"},
                                              {"bundle", "other", "no asset finish"}};
  for (const auto& [path, asset, expected] : cases) {
    const auto loader = GameObject::Create("Loader")->AddComponent<RecordingLoader>();
    loader->StartRoutine(loader->LoadPackage(packed, path, asset));
    // The loader reports loading from the moment the routine starts, before any frame has run.
    EXPECT_TRUE(loader->IsLoading());
    ASSERT_TRUE(StepUntil([&] { return !loader->IsLoading(); }));
    EXPECT_EQ(loader->heard, expected);
  }
}

// An installed archive whose entry no longer reads would fail at every launch: it goes, the player
// is told, and the next load downloads it again.
TEST_F(PackageReadTest, ADamagedDownloadIsToldOfAndDownloadedAgain) {
  std::filesystem::path installed;
  // Finds the archive by its content, which works because the entry's text lies in it
  // uncompressed.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(config.dataDir)) {
    if (entry.is_regular_file() &&
        ReadFile(entry.path()).GetOrElse("").find(R"({"count": 3})") != std::string::npos) {
      installed = entry.path();
    }
  }
  ASSERT_FALSE(installed.empty());
  std::string bytes = *ReadFile(installed);
  // Turns "count" into "kount" without changing the length, so the size still matches and the
  // start accepts the file. The damage shows only when the entry is read.
  bytes[bytes.find(R"("count")") + 1] = 'k';
  ASSERT_TRUE(WriteFileAtomically(installed, bytes));
  Restart();
  ASSERT_TRUE(Load({packed}));
  EXPECT_THAT(TakeDownloads(), IsEmpty());

  ExpectError("Cannot read meta.json");
  ExpectError("is damaged; it is removed");
  EXPECT_EQ(Read(packed, "meta.json"), "(none)");
  EXPECT_THAT(host->notices, ElementsAre("unreadable"));
  EXPECT_FALSE(FileExists(installed));

  // Clearing the manifests makes the next load check the disk again and miss the removed archive.
  Manager().ClearManifestData();
  ASSERT_TRUE(Load({packed}));
  EXPECT_THAT(TakeDownloads(), ElementsAre("/P/1.zip"));
  EXPECT_EQ(Read(packed, "meta.json"), R"({"count": 3})");
}

TEST_F(PackageReadTest, APlainFileIsFetchedOncePerVersion) {
  EXPECT_EQ(Read(plain, "/a b+c?.txt"), "plain");
  Restart();
  ASSERT_TRUE(Load({plain}));
  EXPECT_EQ(Read(plain, "/a b+c?.txt"), "plain");
  EXPECT_THAT(TakeDownloads(), IsEmpty());

  // The new version number is what makes the kept copy stale; the file's path stays the same.
  PublishDirectory("D", {{"a b+c?.txt", "newer"}}, 2);
  Manager().ClearManifestData();
  ASSERT_TRUE(Load({plain}));
  EXPECT_EQ(Read(plain, "/a b+c?.txt"), "newer");
}

TEST_F(PackageReadTest, APlainPackagesBundleIsDownloadedOnceThenReadFromItsFile) {
  PublishDirectory("B", {{"bundle", bundle}});
  Manager().ClearManifestData();
  PackageDataRequest folder{"B"};
  // The first round downloads the bundle; the second follows a restart and must find it on disk,
  // with no request.
  for (int launch = 0; launch < 2; ++launch) {
    if (launch > 0) Restart();
    ASSERT_TRUE(Load({folder}));
    const Template figure = Await(folder.LoadAssetBundle("/bundle", "figure"));
    ASSERT_TRUE(figure) << launch;
    EXPECT_EQ(figure.Instantiate<Image>()->GetSprite().GetSize(), Vec2(4, 2)) << launch;
    EXPECT_EQ(TakeDownloads(), launch == 0 ? Texts{"/B/bundle"} : Texts{});
  }

  ExpectError("DirectoryBinder Error");
  EXPECT_FALSE(Await(folder.LoadAssetBundle("../P/1.zip", "figure")));
}

TEST_F(PackageReadTest, AFailedPlainFileIsNotKeptAndNoPathLeavesItsPackage) {
  ExpectError("DirectoryBinder Error");
  server->Control("server drop /D/");
  EXPECT_EQ(Read(plain, "a b+c?.txt"), "(none)");
  // The failed transfer left nothing behind that could be mistaken for the file, so the second
  // read fetches it.
  EXPECT_EQ(Read(plain, "a b+c?.txt"), "plain");
  TakeDownloads();

  // The first path is refused without a request. The encoded dots of the second are taken as a
  // plain name, so the request stays under /D/ and finds nothing.
  EXPECT_EQ(Read(plain, "../P/1.zip"), "(none)");
  EXPECT_EQ(Read(plain, "%2e%2e/P/1.zip"), "(none)");
  EXPECT_THAT(TakeDownloads(), ElementsAre("/D/%2e%2e/P/1.zip"));
}

}  // namespace
}  // namespace meridian

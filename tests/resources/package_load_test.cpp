/*
 * Loads published packages through the resource manager and checks which files are fetched, kept,
 * bound and deleted. The fixture publishes A with two partitions and B with one; a test then
 * changes the manifest, the server's behaviour or the files on disk and loads again. The server's
 * request list shows what was really downloaded, and the notices show what the player was told. A
 * changed manifest is noticed after a restart or after the manifest data is cleared, so one of
 * these comes before the second load. Expected errors are announced before the step that causes
 * them.
 */
#include <gmock/gmock.h>

#include "foundation/crypto.h"
#include "foundation/files.h"
#include "platform/scene/world.h"
#include "resources/storage/local_cache.h"
#include "sound/buildin_sheets.h"
#include "sound/mixer_sound_sub_system.h"
#include "tests/resources/package_test.h"
#include "tests/support/zip_bytes.h"

namespace meridian {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PackageLoadTest : public PackageTest {
 protected:
  PackageLoadTest() {
    Publish("A", 1, {{"one", "first"}});
    Publish("A", 2, {{"two", std::string(100'000, '2')}});
    Publish("B", 1, {{"three", "third"}});
  }

  // Takes the request by value, so the coroutine keeps its own copy after the caller's is gone.
  // The counter is only pointed to and must outlive the routine.
  static Routine LoadInto(PackageDataRequest request, int* successes) {
    *successes += co_await LoadPackage({request});
  }

  // `index` is the position in the manifest's partition list, counted from 0, not the partition
  // number: FileOf(a, 1) is A's 2.zip. The request's manifest must already be known.
  static std::filesystem::path FileOf(const PackageDataRequest& request, int index) {
    return ArchiveCache::DstPath(request.GetManifest().partitions.at(index));
  }

  PackageDataRequest a{"A"};
  PackageDataRequest b{"B"};
};

TEST(ManifestTest, ReadsDefaultsAndJudgesExpiryByTheServersTime) {
  // The last argument is the server's time. A partition that expires at 100 is still good at 100,
  // while one that expires at 99 is not. Versions given as text or number read alike, a missing
  // one becomes "0", and the checksum is put in lower case. "DIR" in capitals is not recognised
  // and falls back to PAK.
  const Manifest manifest(Json::Parse(R"({"code": "X", "filesystem": "DIR", "partitions": [
      {"version": "12", "size": 3.0}, {"version": 12, "expired_at": 100, "sha256": "AB12"},
      {"expired_at": 99}]})")
                              .Members(),
                          100);
  EXPECT_EQ(manifest.filesystem, FileSystemType::PAK);
  const auto is = [](const char* version, bool isExpired, const char* sha256 = "") {
    return testing::FieldsAre("X", 0, "", version, 0, testing::_, isExpired, sha256);
  };
  EXPECT_THAT(manifest.partitions,
              ElementsAre(is("0", false), is("12", false, "ab12"), is("0", true)));
}

TEST_F(PackageLoadTest, InstallsOnceWithProgressUpToAHundred) {
  ASSERT_TRUE(Await(Manager().UpdateManifestData()));
  // Asked before anything is installed, so it counts all three archives. The code that no manifest
  // lists adds nothing to the sum.
  const std::int64_t size = Manager().DownloadPackageSize({a, PackageDataRequest("unlisted"), b});
  ASSERT_TRUE(Load({a, b}));
  EXPECT_EQ(size, file_size(FileOf(a, 0)) + file_size(FileOf(a, 1)) + file_size(FileOf(b, 0)));
  EXPECT_THAT(TakeDownloads(), ElementsAre("/A/1.zip", "/A/2.zip", "/B/1.zip"));
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 100);
  EXPECT_EQ(Read(a, "/one"), "first");
  EXPECT_EQ(Read(a, "two").size(), 100'000u);

  // A different request object with the same code shares the binder already cached, without a
  // single request to the server, not even for the manifest.
  const PackageDataRequest again("A");
  ASSERT_TRUE(Load({again}));
  EXPECT_EQ(again.GetBinder(), a.GetBinder());
  EXPECT_THAT(server->GetRequests(), IsEmpty());
}

TEST_F(PackageLoadTest, WithoutAutoBindOnlyDownloads) {
  b.SetAutoBind(false);
  ASSERT_TRUE(Load({b}));
  // A size of 0 shows that the archive is on disk, although nothing can be read from it until it
  // is bound.
  EXPECT_EQ(Manager().DownloadPackageSize({b}), 0);
  EXPECT_EQ(Read(b, "three"), "(none)");
  EXPECT_FALSE(Manager().GetBinderCache("B"));
}

TEST_F(PackageLoadTest, ACutOffDownloadGivesOneNoticeAndIsTakenUpAtTheNextStart) {
  ExpectError("ArchiveInstaller: Error");
  ExpectError("ResourceDataManager Error!");
  server->Control("server drop /A/2.zip");
  // One broken partition fails the whole call and leaves A unbound, though its first archive
  // arrived. B does not suffer from A's failure.
  EXPECT_FALSE(Load({a, b}));
  EXPECT_THAT(host->notices, ElementsAre("error"));
  EXPECT_FALSE(Manager().GetBinderCache("A"));
  EXPECT_TRUE(Manager().GetBinderCache("B"));

  Restart();
  EXPECT_TRUE(Load({a, b}));
  // The archives that arrived before the failure are not fetched again. The first load's requests
  // are never taken, so this list also relies on Restart beginning with none recorded.
  EXPECT_THAT(TakeDownloads(), ElementsAre("/A/2.zip"));
}

TEST_F(PackageLoadTest, AHalfFileNeverCountsAsInstalledEvenWithItsOldHistory) {
  // A complete install followed by a deletion comes first, so that any record of 2.zip having been
  // installed is older than the half file made below.
  ASSERT_TRUE(Load({a}));
  Manager().DeleteAllResource();
  EXPECT_EQ(Read(a, "one"), "(none)");

  // Holding the reply keeps the transfer open for as long as the test needs to copy the folder.
  server->Control("server hold /A/2.zip");
  int successes = 0;
  StartRoutine(Owner::App(), LoadInto(a, &successes));
  ASSERT_TRUE(StepUntil([&] { return server->GetHeldCount() == 1; }));
  // What a killed process would leave: the data folder as it is in the middle of the transfer.
  const std::filesystem::path installed = GetInstallDir();
  const std::filesystem::path snapshot = config.dataDir / "snapshot";
  copy(installed, snapshot, std::filesystem::copy_options::recursive);
  // An orderly restart may tidy up, so the snapshot is taken before it and put in place of
  // whatever it leaves.
  Restart();
  remove_all(installed);
  rename(snapshot, installed);

  EXPECT_TRUE(Load({a}));
  // 1.zip was finished when the snapshot was taken and counts as installed; the held file does
  // not.
  EXPECT_THAT(TakeDownloads(), ElementsAre("/A/2.zip"));
  EXPECT_EQ(Read(a, "two").size(), 100'000u);
}

TEST_F(PackageLoadTest, ANewVersionFetchesOnlyItsPartition) {
  ASSERT_TRUE(Load({a, b}));
  // Publishing number 1 again replaces that partition's entry and its archive; number 2 keeps
  // version 1 and so is not fetched.
  Publish("A", 1, {{"one", "newer"}}, {{"version", 2}});
  Restart();
  ASSERT_TRUE(Load({a, b}));
  EXPECT_THAT(TakeDownloads(), ElementsAre("/A/1.zip"));
  EXPECT_EQ(Read(a, "one"), "newer");
}

TEST_F(PackageLoadTest, AnExpiredPartitionIsNotBoundAndIsDeleted) {
  Publish("A", 1, {{"one", "first"}}, {{"expired_at", "${today+3d}"}});
  ASSERT_TRUE(Load({a, b}));
  // Nothing has expired yet, so this call must delete nothing and leave B's binder cached.
  Manager().DeleteExpiredPartitions();
  EXPECT_TRUE(Manager().GetBinderCache("B"));

  // Four days pass the expiry set three days ahead. The manifests are then cleared, so that expiry
  // is judged again by the new time.
  server->Control("server clock advance 4d");
  Manager().ClearManifestData();
  ASSERT_TRUE(Load({a, b}));
  EXPECT_EQ(Read(a, "one"), "(none)");
  Manager().DeleteExpiredPartitions();
  EXPECT_FALSE(FileExists(FileOf(a, 0)));
  EXPECT_TRUE(FileExists(FileOf(a, 1)));
  // The call that did delete a partition leaves no binder cached even for B, which had not
  // expired.
  EXPECT_FALSE(Manager().GetBinderCache("B"));
}

TEST_F(PackageLoadTest, EachFailureShowsOneNoticeAndTheNextLoadRecovers) {
  // Announced once for all the faults below, as the six of them produce these seven messages
  // between them.
  for (const char* error :
       {"ResourceDataManager Error!", "no envelope", "ArchiveInstaller: Error", "API Call Error",
        "answered with status", "not error recovery", "an unexpected error"}) {
    ExpectError(error);
  }
  for (const char* fault :
       {"garble /B/", "fail /B/ 404", "fail manifest/resource 0108", "garble manifest/resource",
        "unsuccessful manifest/resource", "empty manifest/resource"}) {
    SCOPED_TRACE(fault);
    // Both are cleared in each round; otherwise B would come from the cache or the disk and the
    // fault would never be met.
    Manager().ClearManifestData();
    Manager().DeleteAllResource();
    server->Control(std::string("server ") + fault);
    EXPECT_FALSE(Load({b}));
    EXPECT_THAT(std::exchange(host->notices, {}), ElementsAre("error"));
    // The fault is not lifted by the test: it is spent on the failed load, so the same request now
    // succeeds.
    EXPECT_TRUE(Load({b}));
    EXPECT_EQ(Read(b, "three"), "third");
  }
}

TEST_F(PackageLoadTest, OnlyTheBytesThatTheManifestAnnouncesCountAsInstalled) {
  ExpectError("ArchiveInstaller: Error");
  ExpectError("ResourceDataManager Error!");
  // MakeZip must give equal bytes for equal files, because Publish builds its own archive and the
  // size and checksum below come from another call.
  const Files files{{"c", "see"}};
  // As a reply cut short without saying its length would be, and one of other bytes.
  Publish("C", 1, files, {{"size", MakeZip(files).size() + 1}});
  Publish("D", 1, files, {{"sha256", Hash::MakeSHA256("other")}});
  Publish("E", 1, files, {{"sha256", Hash::MakeSHA256(MakeZip(files))}});
  for (const char* code : {"C", "D"}) {
    const PackageDataRequest request(code);
    EXPECT_FALSE(Load({request})) << code;
    // A file that fails the check must not stay under its final name, where a later start could
    // take it for installed.
    EXPECT_FALSE(FileExists(FileOf(request, 0))) << code;
    EXPECT_EQ(Read(request, "c"), "(none)");
  }
  const PackageDataRequest e("E");
  EXPECT_TRUE(Load({e}));
  EXPECT_EQ(Read(e, "c"), "see");

  // An archive that has changed size since it was installed is fetched again.
  ASSERT_TRUE(Load({b}));
  // Ten bytes no longer match the announced size. The change is found at the next start, hence the
  // restart before loading.
  std::filesystem::resize_file(FileOf(b, 0), 10);
  Restart();
  server->ClearRequests();
  EXPECT_TRUE(Load({b}));
  EXPECT_THAT(TakeDownloads(), ElementsAre("/B/1.zip"));
  EXPECT_EQ(Read(b, "three"), "third");
}

TEST_F(PackageLoadTest, OnlyHttpAddressesAreFetched) {
  ExpectError("ArchiveInstaller: Error");
  ExpectError("ResourceDataManager Error!");
  ASSERT_TRUE(Load({a}));
  // The address points to an archive that does exist on disk, so the load fails because of its
  // scheme and not for want of a file.
  Publish("B", 1, {{"three", "third"}}, {{"url", "file://" + FileOf(a, 0).string()}});
  Manager().ClearManifestData();
  EXPECT_FALSE(Load({b}));
}

TEST_F(PackageLoadTest, OverlappingLoadsFetchEachFileOnce) {
  int successes = 0;
  // Three loads start before any has finished, two with the same request and one with a new
  // request of the same code. Each must succeed, while the two archives are fetched once.
  for (const PackageDataRequest& request : {a, a, PackageDataRequest("A")}) {
    StartRoutine(Owner::App(), LoadInto(request, &successes));
  }
  ASSERT_TRUE(StepUntil([&] { return successes == 3; }));
  EXPECT_THAT(TakeDownloads(), ElementsAre("/A/1.zip", "/A/2.zip"));
  EXPECT_EQ(Read(a, "one"), "first");
}

TEST_F(PackageLoadTest, DownloadedSheetsReplaceTheShippedOnesUntilTheManifestsAreCleared) {
  // The same voice data is published under other sheet names. Finding its cue under such a name
  // therefore proves that the downloaded sheet is in use and not the shipped one.
  const auto sheet = [&](const std::string& name) {
    // The shipped voices, whose cues no other sheet has.
    return Files{{name + ".acb", *engine->ReadAsset("Sounds/BUILDIN_VOICE.acb")}};
  };
  Publish("PackageSEBuildin", 1, sheet("BUILDIN_SE"));
  Publish("PackageBGMBuildin", 1, sheet("BUILDIN_BGM"));
  Publish("PackageVoiceStory", 2, sheet("VOICE_STORY_2"));
  const std::string cue = "/" + BuildinVoiceSheet::TitleCallVoice();
  const PackageVoiceStory voices;
  ASSERT_TRUE(Load({PackageSEBuildin(), PackageBGMBuildin(), voices}));
  voices.AddCueSheet();
  EXPECT_TRUE(GetSound().IsSoundAvailable("VOICE_STORY_2" + cue));
  EXPECT_TRUE(GetSound().IsSoundAvailable("BUILDIN_SE" + cue));
  // The music sheet waits until the scene named DownloadScene is unloaded, while the effects are
  // replaced at once. The event is raised by hand below.
  EXPECT_FALSE(GetSound().IsSoundAvailable("BUILDIN_BGM" + cue));
  World::Get().OnSceneUnloaded.Invoke("DownloadScene");
  EXPECT_TRUE(GetSound().IsSoundAvailable("BUILDIN_BGM" + cue));

  Manager().ClearManifestData();
  EXPECT_FALSE(GetSound().IsSoundAvailable("VOICE_STORY_2" + cue));
  // These cues belong to the shipped sheets, so finding them shows that those are back in place.
  EXPECT_TRUE(GetSound().IsSoundAvailable("BUILDIN_SE/2001"));
  EXPECT_TRUE(GetSound().IsSoundAvailable("BUILDIN_BGM/1001"));
}

TEST(PackageCatalogueTest, DerivesVoiceCodesFromSheetNames) {
  // The words between underscores are joined with a capital first letter and the rest in lower
  // case; a trailing number and an empty word drop out. VOICE_STORY_2 gives PackageVoiceStory.
  const std::pair<const char*, const char*> cases[] = {{"VOICE_STORY_2", "PackageVoiceStory"},
                                                       {"VOICE", "PackageVoice"},
                                                       {"_myPage", "PackageMypage"},
                                                       {"", "Package"}};
  for (const auto& [sheet, code] : cases) EXPECT_EQ(PackageVoiceParametric(sheet).Code(), code);
}

// Uses the base fixture because publishing anything rewrites the manifest index with the test's
// own packages alone, which would hide the sample content.
TEST_F(PackageTest, EveryPackageOfTheSampleContentLoads) {
  EXPECT_TRUE(Load({NotPackagePrefabAvatarRoom(),
                    NotPackagePrefabCard(),
                    NotPackageTextureCard(),
                    NotPackageTextureDownload(),
                    NotPackageTextureStill(),
                    NotPackageTextureStoryBg(),
                    NotPackageTextureTutorial(),
                    PackageBGMBuildin(),
                    PackagePrefabElectEventEffect(),
                    PackagePrefabStoryChara(),
                    PackagePrefabStoryEffect(),
                    PackageSEBuildin(),
                    PackageTextureAvatar(),
                    PackageTextureBanner(),
                    PackageTextureBarterstamp(),
                    PackageTextureCard(),
                    PackageTextureChara(),
                    PackageTextureCharaSelection(),
                    PackageTextureCollectevent(),
                    PackageTextureCollection(),
                    PackageTextureElectEvent(),
                    PackageTextureGacha(),
                    PackageTextureItem(),
                    PackageTextureLoginstamp(),
                    PackageTextureMinigame(),
                    PackageTextureMission(),
                    PackageTexturePanelmission(),
                    PackageTextureScenarioevent(),
                    PackageTextureShopBilling(),
                    PackageTextureShopCombinedsale(),
                    PackageTextureShopScenariosale(),
                    PackageTextureStill(),
                    PackageTextureStoryCutin(),
                    PackageTextureStorySpecial(),
                    PackageVoiceAvatar(),
                    PackageVoiceCommon(),
                    PackageVoiceEvent(),
                    PackageVoiceGacha(),
                    PackageVoiceMinigame(),
                    PackageVoiceMypage(),
                    PackageVoiceStory()}));
}

}  // namespace
}  // namespace meridian

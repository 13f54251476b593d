/*
 * Tests the preference store and its master cache through the files they leave on disk. Values
 * change in memory and reach the disk by separate flushes, one for each file, and opening another
 * store on the same folder shows what was really saved. The openssl command serves as an
 * independent reader and writer of the encrypted format. Further cases cover damaged files,
 * changed keys and failed writes.
 */
#include "foundation/storage/custom_player_prefs.h"

#include <cstdlib>

#include "foundation/encoding.h"
#include "foundation/files.h"
#include "foundation/log.h"
#include "foundation/settings.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

constexpr const char* kSecureFile = "AdvancedPlayerPrefs.txt";
constexpr const char* kPlainFile = "PlayerPrefs.txt";
constexpr const char* kCacheFile = "Cache000";

class CustomPlayerPrefsTest : public EngineTest {
 protected:
  // Each call builds a store anew from the disk, so changes another store has not flushed are not
  // visible in it.
  CustomPlayerPrefs Open(std::string_view device = "ab12ffff") { return {config.dataDir, device}; }

  void Write(const char* name, std::string_view text) {
    ASSERT_TRUE(WriteFileAtomically(config.dataDir / name, text));
  }

  /// Runs the openssl command over a file and answers what it wrote.
  std::string Openssl(const char* direction, const char* from, const char* to) {
    // DES takes eight bytes for both key and vector, and the same text serves as both; it ends in
    // ab12, the start of the default device. OpenSSL 3 keeps single DES in its legacy provider,
    // and naming that one means the default has to be named as well.
    const std::string command = fmt::format(
        "openssl enc {0} -des-cbc -provider legacy -provider default -a -A -K {1} -iv {1} "
        "-in '{2}/{3}' -out '{2}/{4}'",
        direction, ToHex("mrdnab12"), config.dataDir.string(), from, to);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(config.dataDir / to).GetOrElse("");
  }
};

TEST_F(CustomPlayerPrefsTest, EveryKindAndAwkwardTextSurvivesARestart) {
  // Separators, backslashes and outer blanks have meaning in the file format, so each text is used
  // as key and as value to catch a missing escape. A backslash at the end could otherwise swallow
  // the separator that follows it.
  const std::vector<std::string> texts{"", " ", "a ; b : c", "\\;\\", "\\:", " 子\n"};
  auto& prefs = Service<CustomPlayerPrefs>();
  for (const std::string& text : texts) {
    prefs.SetString(text, text);
    prefs.SetMasterAPICache(text, text);
  }
  prefs.SetInt("int", -3);
  prefs.SetLong("long", INT64_MAX);
  prefs.SetFloat("float", 0.1f);
  prefs.SetBool("bool", true);
  prefs.Flush();
  prefs.FlushMasterAPICache();

  Restart();
  const auto& read = Service<CustomPlayerPrefs>();
  for (const std::string& text : texts) {
    EXPECT_TRUE(read.HasKey(text));
    EXPECT_EQ(read.GetString(text), text);
    EXPECT_EQ(read.GetMasterAPICache(text), text);
  }
  EXPECT_EQ(read.GetInt("int"), -3);
  EXPECT_EQ(read.GetLong("long"), INT64_MAX);
  EXPECT_EQ(read.GetFloat("float"), 0.1f);
  // A bool can be read as text, in its stored spelling.
  EXPECT_EQ(read.GetString("bool"), "True");
  // Reading a long as an int throws instead of cutting the value down.
  EXPECT_THROW(read.GetInt("long"), std::logic_error);
  EXPECT_FALSE(read.GetMasterAPICache("absent"));
}

TEST_F(CustomPlayerPrefsTest, AParsedMasterFollowsItsStoredText) {
  auto prefs = Open();
  EXPECT_FALSE(prefs.GetParsedMasterAPICache("key"));
  prefs.SetMasterAPICache("key", R"({"n": 1})");
  EXPECT_EQ(prefs.GetParsedMasterAPICache("key"), Json(JsonObject{{"n", 1}}));
  // Asked again with the text unchanged, the answer must be the same.
  EXPECT_EQ(prefs.GetParsedMasterAPICache("key"), Json(JsonObject{{"n", 1}}));
  prefs.SetMasterAPICache("key", "[1,");
  // The parse of the earlier text must not outlive it, even when the new text cannot be parsed.
  EXPECT_FALSE(prefs.GetParsedMasterAPICache("key")) << "a damaged text is none";
  prefs.SetMasterAPICache("key", "2");
  EXPECT_EQ(prefs.GetParsedMasterAPICache("key"), Json(2));
  prefs.FlushMasterAPICache();
  EXPECT_EQ(Open().GetParsedMasterAPICache("key"), Json(2));
}

TEST_F(CustomPlayerPrefsTest, TheOpensslCommandReadsOurFiles) {
  auto prefs = Open();
  prefs.SetString("a::b", "v");
  prefs.SetInt("n", 2);
  prefs.SetMasterAPICache("key", "reply");
  prefs.Flush();
  prefs.FlushMasterAPICache();
  // An entry is key, value and type joined by " : ", and entries are joined by " ; ". Colons
  // inside a key are escaped, so a::b is written as a\:\:b.
  EXPECT_EQ(Openssl("-d", kSecureFile, "out"),
            R"(a\:\:b : v : System.String ; n : 2 : System.Int32)");
  // A cache line holds the key in Base64, a colon, and the gzipped text in Base64.
  EXPECT_EQ(Openssl("-d", kCacheFile, "out"),
            "a2V5:" + Base64Encode(GZipCompressor::Compress("reply")) + "\n");
}

TEST_F(CustomPlayerPrefsTest, WeReadFilesOfTheOpensslCommand) {
  // The second entry is well formed, yet loading drops it, as the last check shows.
  Write("in", "n : 2 : System.Int64 ; x_action_cache_20170612 : old : System.String");
  Openssl("-e", "in", kSecureFile);
  Write("in", "a2V5:H4sIAAAAAAAAAytKLcipBADgxqj9BQAAAA==\n");
  Openssl("-e", "in", kCacheFile);
  // The plain file is ignored here because an encrypted one exists.
  Write(kPlainFile, "unread : 1 : System.Int32");

  const auto prefs = Open();
  EXPECT_EQ(prefs.GetLong("n"), 2);
  EXPECT_EQ(prefs.GetMasterAPICache("key"), "reply");
  EXPECT_FALSE(prefs.HasKey("unread") || prefs.HasKey("x_action_cache_20170612"));
}

TEST_F(CustomPlayerPrefsTest, ReadsWhatItCanOfAPlainFile) {
  ExpectError("Unsupported type: Mystery");
  ExpectError("has 1 elements");
  ExpectError("is not a System.Int32");
  // Each bad entry costs only itself: "stray" has one element, a has an unknown type and b is no
  // number. The last entry still loads, whatever the case of TRUE and despite the line end.
  Write(kPlainFile,
        "stray ; a : 1 : Mystery ; b : x : System.Int32 ; c : TRUE : System.Boolean\r\n");
  const auto prefs = Open();
  EXPECT_FALSE(prefs.WasReadPlayerPrefsFileEncrypted() || prefs.HasKey("a") || prefs.HasKey("b"));
  EXPECT_TRUE(prefs.GetBool("c"));
}

TEST_F(CustomPlayerPrefsTest, DamagedFilesGiveAUsableStore) {
  ExpectError("start empty");
  ExpectError("DictionaryFileCache.Load(): ");
  // Each text fails at a later stage: the first is not Base64, the second decodes to three bytes,
  // short of an eight-byte DES block, and the third decodes to exactly one block and so reaches
  // the decryption.
  for (const char* damage : {"not base64!", "AAAA", "AAAAAAAAAAA="}) {
    Write(kSecureFile, damage);
    Write(kCacheFile, damage);
    auto prefs = Open();
    EXPECT_FALSE(prefs.HasKey("n"));
    prefs.SetInt("n", 1);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(Open().GetInt("n"), 1);
  }
}

TEST_F(CustomPlayerPrefsTest, TheKeyDependsOnTheDeviceAndTheSetting) {
  ExpectError("start empty");
  auto prefs = Open();
  prefs.SetInt("n", 1);
  prefs.Flush();
  // Another device gives another key, so the file cannot be read and the store starts empty.
  EXPECT_FALSE(Open("z").HasKey("n"));
  OverrideSetting("preference_key_prefix", "else");
  EXPECT_FALSE(Open().HasKey("n"));
  ResetSettings();
}

TEST_F(CustomPlayerPrefsTest, ACacheThatCannotBeSavedLeavesNoOlderEntries) {
  auto prefs = Open();
  prefs.SetMasterAPICache("k", "old");
  prefs.FlushMasterAPICache();

  ExpectError("DictionaryFileCache.Save()");
  // Neither text has the eight bytes DES needs, so Save fails when it encrypts.
  DictionaryFileCache failing(config.dataDir / kCacheFile, "no key", "no vector");
  failing.SetData("k", "new");
  failing.Save();
  // The old entry is gone too: a reader finds nothing rather than an outdated reply.
  EXPECT_FALSE(Open().GetMasterAPICache("k"));
}

TEST_F(CustomPlayerPrefsTest, WritesOnlyChangesAndRetriesAFailure) {
  ExpectError("The preferences were not saved");
  auto prefs = Open();
  prefs.SetString("k", "v");
  // A folder in the file's place makes the write fail whatever the user's permissions.
  std::filesystem::create_directories(config.dataDir / kSecureFile);
  EXPECT_FALSE(prefs.Flush());
  std::filesystem::remove(config.dataDir / kSecureFile);
  // Nothing was set since the failure, so the store must have kept the change as unsaved.
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(Open().GetString("k"), "v");

  // Setting an equal value leaves nothing to write, and the flush logs that instead.
  prefs.SetString("k", "v");
  prefs.Flush();
  EXPECT_EQ(CountLogLines("HashTable No Diff"), 1);
  prefs.DeleteAll();
  prefs.Flush();
  EXPECT_EQ(ReadFile(config.dataDir / kSecureFile), "");
}

TEST_F(CustomPlayerPrefsTest, AFlushAtTheEndOfTheFrameIsWrittenOrReportedByTheNext) {
  ExpectError("The preferences were not saved");
  auto prefs = Open();
  prefs.SetString("k", "v");
  prefs.FlushAtEndOfFrame();
  Step(2);
  EXPECT_EQ(Open().GetString("k"), "v");

  std::filesystem::remove(config.dataDir / kSecureFile);
  std::filesystem::create_directories(config.dataDir / kSecureFile);
  prefs.SetString("k", "w");
  prefs.FlushAtEndOfFrame();
  Step(2);
  // The failure happens after FlushAtEndOfFrame has returned, so it is kept here until a later
  // flush succeeds.
  EXPECT_TRUE(prefs.HasFlushFailed());
  EXPECT_EQ(CountLogLines("were not saved"), 1);
  std::filesystem::remove(config.dataDir / kSecureFile);
  EXPECT_TRUE(prefs.Flush());
  EXPECT_FALSE(prefs.HasFlushFailed());
  EXPECT_EQ(Open().GetString("k"), "w");
}

// A flush asked for after the store's turn in a frame, as a routine at the frame's end or a later
// listener asks, is the next frame's work: that frame must come by itself, on a still screen too.
TEST_F(CustomPlayerPrefsTest, AFlushAskedAfterTheStoresTurnBringsTheNextFrame) {
  auto prefs = Open();
  Step(2);
  // The engine must be at rest first, or a frame that was coming anyway would hide a missing
  // request.
  ASSERT_TRUE(engine->IsAtRest());
  bool asked = false;
  Lifetime listening;
  engine->On(Phase::EndOfFrame).AddListener(listening, [&] {
    // Asks once only; asking in every frame would keep the engine from ever coming to rest.
    if (std::exchange(asked, true)) return;
    prefs.SetString("k", "v");
    prefs.FlushAtEndOfFrame();
  });
  Step();
  // The flush is still pending, and that alone must keep the engine awake.
  EXPECT_FALSE(engine->IsAtRest());
  Step(2);
  EXPECT_EQ(Open().GetString("k"), "v");
  EXPECT_TRUE(engine->IsAtRest());
}

}  // namespace
}  // namespace meridian

#include "server/core/database.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "foundation/files.h"
#include "server/core/testing/garbled_reads.h"
#include "tests/support/engine_test.h"

namespace meridian::server {
namespace {

namespace fs = std::filesystem;

class DatabaseTest : public EngineTest {
 protected:
  fs::path Folder() const { return config.dataDir / "server"; }
  fs::path File() const { return Folder() / "players.sqlite"; }

  /// A few players who friends can find by their codes, closed as a game closes it.
  void Play() {
    Database database(Folder());
    for (const char* code : {"111", "222", "333"}) {
      database.CreateHeldPlayer(code, {{"friend_search_code", code}});
    }
    database.SetSetting("made_at", 7);
  }

  /// The first page of the table or index that SQLite keeps under `name`.
  int64_t FindRootPage(const std::string& name) const {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(File().c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> guard(connection, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT rootpage FROM sqlite_schema WHERE name = ?", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    const int64_t page =
        sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return page;
  }
};

// A damaged database would stop every launch, or be played on and damaged further: it is moved
// aside as it stands, and a sound one begins in its place, with every row that still reads.
TEST_F(DatabaseTest, ADamagedOneIsSetAsideUnchangedAndANewOneTakesWhatReads) {
  constexpr int kPageSize = 4096;
  const struct {
    const char* what;
    std::function<void(std::string&, int64_t indexPage)> damage;
    std::vector<std::string> kept;  // The codes of the players carried over.
    bool isWhole;
  } cases[] = {
      {"header", [](std::string& bytes, int64_t) { bytes.replace(0, 16, 16, 'x'); }, {}, false},
      {"schema",
       [](std::string& bytes, int64_t) {
         const size_t at = bytes.find("CREATE INDEX players_by_code");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 11] = 'Z';
       },
       {"111", "222", "333"},
       true},
      // Either passes the full check, and every query of the table by its columns would fail.
      {"a column of the players",
       [](std::string& bytes, int64_t) {
         const size_t at = bytes.find("device TEXT NOT NULL UNIQUE");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 5] = 'f';
       },
       {"111", "222", "333"},
       true},
      {"a column of the kept replies",
       [](std::string& bytes, int64_t) {
         const size_t at = bytes.find("requests TEXT");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 5] = 'z';
       },
       {"111", "222", "333"},
       true},
      {"a player's state",
       [](std::string& bytes, int64_t) {
         const size_t at = bytes.find("222\"}");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 4] = ' ';
       },
       {"111", "333"},
       false},
      {"index",
       [](std::string& bytes, int64_t indexPage) {
         ASSERT_GT(indexPage, 1);
         bytes.replace((indexPage - 1) * kPageSize, kPageSize, kPageSize, '\0');
       },
       {"111", "222", "333"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Folder());
    Play();
    std::string bytes = ReadFile(File()).GetOrElse("");
    ASSERT_EQ(bytes.size() % kPageSize, 0u);
    c.damage(bytes, FindRootPage("players_by_code"));
    ASSERT_TRUE(WriteFileAtomically(File(), bytes));

    ExpectError("The players' database is damaged");
    {
      Database database(Folder());
      EXPECT_EQ(database.GetDamagedCopy(), Folder() / "players.sqlite.damaged");
      EXPECT_EQ(database.GetSalvage().isWhole, c.isWhole);
      EXPECT_EQ(database.GetSetting("made_at"), c.kept.empty() ? 0 : 7);
      for (const char* code : {"111", "222", "333"}) {
        EXPECT_EQ(static_cast<bool>(database.LoadPlayerByCode(code)),
                  std::ranges::count(c.kept, code) > 0)
            << code;
      }
      database.CreateHeldPlayer("new", {{"friend_search_code", "444"}});
    }
    EXPECT_EQ(ReadFile(Folder() / "players.sqlite.damaged").GetOrElse(""), bytes);
    for (const char* copy : {"players.sqlite.reading", "players.sqlite.damaged.reading"}) {
      EXPECT_FALSE(FileExists(Folder() / copy)) << copy;
    }
    Database reopened(Folder());
    EXPECT_TRUE(reopened.GetDamagedCopy().empty());
    EXPECT_TRUE(reopened.LoadPlayerByCode("444"));
  }
}

// Her row is carried over first and whole, with what she did, wherever the damage lies among the
// others; the server's own players on the damaged page are gone, and made again from its content.
TEST_F(DatabaseTest, ADamagedPageOutsideHerRecordKeepsHerAccount) {
  constexpr int kPageSize = 4096;
  const std::string filler(1500, 'f');  // About two players to a page.
  int64_t herId = 0;
  {
    Database database(Folder());
    for (int n = 0; n < 40; ++n) {
      database.CreateHeldPlayer(std::to_string(n),
                                {{"friend_search_code", std::to_string(n)}, {"room", filler}});
    }
    Player her = database.CreatePlayer("HER-DEVICE");
    her.Set("nickname", "艾琳");
    her.Set("friend_search_code", "777");
    database.SavePlayer(her);
    herId = her.GetId();
    database.SetSetting("sample_players", 40);
    database.SetSetting("made_at", 7);
  }
  std::string bytes = ReadFile(File()).GetOrElse("");
  // A page that holds the sample players' rows, far from hers and from the table's root.
  const size_t at = bytes.find("\"friend_search_code\":\"12\"");
  ASSERT_NE(at, std::string::npos);
  const size_t page = at / kPageSize;
  ASSERT_EQ(bytes.find("HER-DEVICE") / kPageSize == page, false);
  bytes.replace(page * kPageSize, kPageSize, kPageSize, '\0');
  ASSERT_TRUE(WriteFileAtomically(File(), bytes));

  ExpectError("The players' database is damaged");
  Database database(Folder());
  const SaveSalvage& salvage = database.GetSalvage();
  EXPECT_FALSE(salvage.damagedCopy.empty());
  EXPECT_EQ(salvage.keptDevices, std::vector<std::string>{"HER-DEVICE"});
  EXPECT_FALSE(salvage.isWhole);
  const Option<Player> her = database.LoadPlayer("HER-DEVICE");
  ASSERT_TRUE(her);
  EXPECT_EQ(her->GetId(), herId);
  EXPECT_EQ(her->GetText("nickname"), "艾琳");
  EXPECT_EQ(database.LoadLatestPlayer()->GetId(), herId);
  EXPECT_EQ(database.GetSetting("made_at"), 7);
  // The count of the sample is left behind, so that the missing ones are made again.
  EXPECT_EQ(database.GetSetting("sample_players"), 0);
  EXPECT_FALSE(database.LoadPlayerByCode("12"));
  EXPECT_TRUE(database.LoadPlayerByCode("39"));
  // A new player takes no number of a lost one.
  EXPECT_GT(database.CreatePlayer("NEW-DEVICE").GetId(), herId);
}

// A read that goes wrong once on its way from the disk leaves the file as it is.
TEST_F(DatabaseTest, AReadThatFailsOnceSetsNothingAside) {
  Play();
  const std::string before = ReadFile(File()).GetOrElse("");
  const auto stop = [](void*) { GarbleFirstRead("", 0); };
  const std::unique_ptr<void, decltype(stop)> stopping(this, stop);
  for (uint32_t seed = 0; seed < 4; ++seed) {
    SCOPED_TRACE(seed);
    GarbleFirstRead("players.sqlite", seed);
    Database database(Folder());
    EXPECT_TRUE(database.GetDamagedCopy().empty());
    EXPECT_TRUE(database.LoadPlayerByCode("222"));
    EXPECT_EQ(database.GetSetting("made_at"), 7);
  }
  EXPECT_FALSE(FileExists(Folder() / "players.sqlite.damaged"));
}

// A launch killed as it carries the rows over, or before the new save takes the damaged one's
// place, loses nothing: the next launch finds the damaged save where it was, or the new one
// beside it, whole.
TEST_F(DatabaseTest, ALaunchKilledAsItSalvagesLosesNoAccount) {
  constexpr int kKilled = 42;
  Play();
  ASSERT_TRUE(WriteFileAtomically(Folder() / "players.sqlite.salvaged", "left by another kill"));
  std::string bytes = ReadFile(File()).GetOrElse("");
  const int64_t index = FindRootPage("players_by_code");
  ASSERT_GT(index, 1);
  bytes.replace((index - 1) * 4096, 4096, 4096, '\0');
  ASSERT_TRUE(WriteFileAtomically(File(), bytes));
  const pid_t child = fork();
  if (child == 0) {
    alarm(60);  // Rather than leave the test waiting.
    // Killed as the damaged rows are first read.
    static sqlite3_vfs killing = *sqlite3_vfs_find(nullptr);
    killing.zName = "killing";
    killing.pAppData = sqlite3_vfs_find(nullptr);
    killing.xOpen = [](sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                       int* outFlags) {
      if (name && std::string_view(name).ends_with(".reading")) _exit(kKilled);
      auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
      return real->xOpen(real, name, file, flags, outFlags);
    };
    sqlite3_vfs_register(&killing, /*makeDflt=*/1);
    try {
      Database database(Folder());
    } catch (...) {
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilled);

  ExpectError("The players' database is damaged");
  {
    Database database(Folder());
    EXPECT_EQ(database.GetDamagedCopy(), Folder() / "players.sqlite.damaged");
    EXPECT_TRUE(database.GetSalvage().isWhole);
    EXPECT_TRUE(database.LoadPlayerByCode("222"));
  }
  EXPECT_EQ(ReadFile(Folder() / "players.sqlite.damaged").GetOrElse(""), bytes);
  for (const char* left : {"players.sqlite.salvaged", "players.sqlite.reading"}) {
    EXPECT_FALSE(FileExists(Folder() / left)) << left;
  }

  // Killed once the damaged save is set aside, before the new one takes its name.
  fs::rename(File(), Folder() / "players.sqlite.salvaged");
  Database database(Folder());
  EXPECT_TRUE(database.GetDamagedCopy().empty());
  EXPECT_TRUE(database.LoadPlayerByCode("222"));
  EXPECT_EQ(database.GetSetting("made_at"), 7);
}

TEST_F(DatabaseTest, EachDamageIsKeptUnderANameOfItsOwn) {
  ExpectError("The players' database is damaged");
  for (const char* kept : {"players.sqlite.damaged", "players.sqlite.damaged2"}) {
    Play();
    ASSERT_TRUE(WriteFileAtomically(File(), std::string(8192, 'x')));
    EXPECT_EQ(Database(Folder()).GetDamagedCopy(), Folder() / kept);
  }
  EXPECT_EQ(ReadFile(Folder() / "players.sqlite.damaged").GetOrElse(""), std::string(8192, 'x'));
}

// A game killed in play leaves its last batches in the journal, which the check reads with the
// rest: the save is sound, and whole.
TEST_F(DatabaseTest, ASaveLeftByAKilledGameIsSound) {
  const fs::path copy = config.dataDir / "copy";
  {
    Database database(Folder());
    database.CreateHeldPlayer("mei", {{"friend_search_code", "444"}});
    ASSERT_TRUE(FileExists(Folder() / "players.sqlite-wal"));
    fs::create_directories(copy);
    for (const char* name : {"players.sqlite", "players.sqlite-wal"}) {
      fs::copy_file(Folder() / name, copy / name);
    }
  }
  Database database(copy);
  EXPECT_TRUE(database.GetDamagedCopy().empty());
  EXPECT_TRUE(database.LoadPlayerByCode("444"));
}

}  // namespace
}  // namespace meridian::server

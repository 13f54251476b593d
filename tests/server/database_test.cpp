#include "server/core/database.h"

#include <sqlite3.h>

#include <functional>

#include "foundation/files.h"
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
// aside as it stands, and a sound one begins in its place.
TEST_F(DatabaseTest, ADamagedOneIsSetAsideUnchangedAndANewOneBegins) {
  constexpr int kPageSize = 4096;
  const struct {
    const char* what;
    std::function<void(std::string&, int64_t indexPage)> damage;
  } cases[] = {
      {"header", [](std::string& bytes, int64_t) { bytes.replace(0, 16, 16, 'x'); }},
      {"schema",
       [](std::string& bytes, int64_t) {
         const size_t at = bytes.find("CREATE INDEX players_by_code");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 11] = 'Z';
       }},
      // Either passes the full check, and every query of the table would fail.
      {"a column of the players",
       [](std::string& bytes, int64_t) {
         const size_t at = bytes.find("device TEXT NOT NULL UNIQUE");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 5] = 'f';
       }},
      {"a column of the kept replies",
       [](std::string& bytes, int64_t) {
         const size_t at = bytes.find("requests TEXT");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 5] = 'z';
       }},
      {"a player's state",
       [](std::string& bytes, int64_t) {
         const size_t at = bytes.find("222\"}");
         ASSERT_NE(at, std::string::npos);
         bytes[at + 4] = ' ';
       }},
      {"index",
       [](std::string& bytes, int64_t indexPage) {
         ASSERT_GT(indexPage, 1);
         bytes.replace((indexPage - 1) * kPageSize, kPageSize, kPageSize, '\0');
       }},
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
      EXPECT_EQ(database.GetSetting("made_at"), 0);
      EXPECT_FALSE(database.LoadPlayerByCode("111"));
      database.CreateHeldPlayer("new", {{"friend_search_code", "111"}});
    }
    EXPECT_EQ(ReadFile(Folder() / "players.sqlite.damaged").GetOrElse(""), bytes);
    const Database reopened(Folder());
    EXPECT_TRUE(reopened.GetDamagedCopy().empty());
  }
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

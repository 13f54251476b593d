#include "server/core/save_salvage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "foundation/json/json.h"
#include "foundation/log.h"

namespace meridian::server {
namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// The journals that hold the last batches of a game that was killed.
constexpr const char* kCompanions[] = {"-wal", "-journal"};
/// A stretch of rowids past the last one read, and past the highest one that the file names, in
/// which a lookup may still find a row behind a damaged page.
constexpr int64_t kSearchedGap = 4096;
/// Lookups of single rowids, at most, in one table: damage cannot make the opening last.
constexpr int64_t kMostLookups = 200000;
/// The count of sample players made: without it, the server makes again those that are missing.
constexpr char kSampleCountSetting[] = "sample_players";
/// The devices of players that the server holds itself begin so.
constexpr char kHeldDevice[] = " held ";

/// One value of a row as SQLite read it.
struct Value {
  int type = SQLITE_NULL;
  int64_t number = 0;
  std::string text;
};
using Row = std::vector<Value>;

Statement Prepare(sqlite3* connection, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return {nullptr, sqlite3_finalize};
  }
  return {statement, sqlite3_finalize};
}

/// The row where the statement stands; its first column is the rowid.
Row TakeRow(sqlite3_stmt* statement) {
  Row row(sqlite3_column_count(statement));
  for (int column = 0; column < static_cast<int>(row.size()); ++column) {
    Value& value = row[column];
    value.type = sqlite3_column_type(statement, column);
    if (value.type == SQLITE_INTEGER) value.number = sqlite3_column_int64(statement, column);
    if (value.type == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      value.text.assign(text, sqlite3_column_bytes(statement, column));
    }
  }
  return row;
}

std::optional<int64_t> ReadNumber(sqlite3* connection, const std::string& sql) {
  const Statement statement = Prepare(connection, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return std::nullopt;
  if (sqlite3_column_type(statement.get(), 0) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(statement.get(), 0);
}

/// What could be read of one table.
struct TableRows {
  std::vector<Row> rows;
  bool isWhole = true;
};

/// Every row that a lookup reaches, in the order of their rowids. A scan stops at a damaged page;
/// each rowid after the last one read is then looked up alone, which reaches the rows of the
/// pages beyond it, and the scan goes on from the first that reads.
TableRows ReadTable(sqlite3* connection, const std::string& table, int columns) {
  TableRows found;
  const Statement scan =
      Prepare(connection,
              fmt::format("SELECT rowid, * FROM \"{}\" WHERE rowid >= ? ORDER BY rowid", table));
  const Statement lookup =
      Prepare(connection, fmt::format("SELECT rowid, * FROM \"{}\" WHERE rowid = ?", table));
  if (!scan || !lookup || sqlite3_column_count(scan.get()) != columns + 1) {
    found.isWhole = false;
    return found;
  }
  // The highest rowid that the file still names, where it can tell.
  int64_t highest = 0;
  for (const std::string& sql :
       {fmt::format("SELECT max(rowid) FROM \"{}\"", table),
        fmt::format("SELECT seq FROM sqlite_sequence WHERE name = '{}'", table)}) {
    highest = std::max(highest, ReadNumber(connection, sql).value_or(0));
  }
  int64_t next = 1;
  int64_t lookups = 0;
  for (;;) {
    sqlite3_reset(scan.get());
    sqlite3_bind_int64(scan.get(), 1, next);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(scan.get())) == SQLITE_ROW) {
      const int64_t rowid = sqlite3_column_int64(scan.get(), 0);
      if (rowid < next) {  // A damaged page that leads back.
        result = SQLITE_CORRUPT;
        break;
      }
      found.rows.push_back(TakeRow(scan.get()));
      next = rowid + 1;
    }
    if (result == SQLITE_DONE) return found;
    found.isWhole = false;
    bool isFound = false;
    const int64_t last = std::max(highest, next - 1) + kSearchedGap;
    for (; next <= last && lookups < kMostLookups && !isFound; ++next, ++lookups) {
      sqlite3_reset(lookup.get());
      sqlite3_bind_int64(lookup.get(), 1, next);
      if (sqlite3_step(lookup.get()) != SQLITE_ROW) continue;
      found.rows.push_back(TakeRow(lookup.get()));
      isFound = true;
    }
    if (!isFound) return found;
  }
}

bool IsText(const Value& value) { return value.type == SQLITE_TEXT; }
bool IsNumber(const Value& value) { return value.type == SQLITE_INTEGER; }
bool IsObject(const Value& value) { return IsText(value) && Json::TryParseObject(value.text); }

/// A table of the server's, with the test that each of its rows must pass to be carried over. A
/// row holds the rowid, and then the table's columns in their order.
struct TableRule {
  const char* name;
  const char* columns;
  int count;
  std::function<bool(const Row&)> isSound;
};

const TableRule kRules[] = {
    {"players", "id, device, state", 3,
     [](const Row& row) {
       return IsNumber(row[1]) && row[1].number == row[0].number && IsText(row[2]) &&
              !row[2].text.empty() && IsObject(row[3]);
     }},
    {"replies", "device, batch, requests, body, at", 5,
     [](const Row& row) {
       return IsText(row[1]) && IsText(row[2]) && IsText(row[3]) && IsObject(row[4]) &&
              IsNumber(row[5]);
     }},
    {"settings", "name, value", 2,
     [](const Row& row) { return IsText(row[1]) && IsNumber(row[2]); }},
    {"texts", "name, value", 2, [](const Row& row) { return IsText(row[1]) && IsText(row[2]); }},
};

/// Left behind, so that the server makes again the sample players that are missing.
bool IsSampleCount(const TableRule& rule, const Row& row) {
  return std::string_view(rule.name) == "settings" && row.size() > 1 &&
         row[1].text == kSampleCountSetting;
}

bool IsHeld(const Row& player) { return player[2].text.starts_with(kHeldDevice); }

/// Answers whether the row went in: one that takes a place already taken does not.
bool Insert(sqlite3* fresh, sqlite3_stmt* insert, const Row& row) {
  sqlite3_reset(insert);
  for (size_t column = 1; column < row.size(); ++column) {
    const Value& value = row[column];
    const int position = static_cast<int>(column);
    if (IsNumber(value)) {
      sqlite3_bind_int64(insert, position, value.number);
    } else {
      sqlite3_bind_text64(insert, position, value.text.data(), value.text.size(), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
    }
  }
  return sqlite3_step(insert) == SQLITE_DONE && sqlite3_changes(fresh) > 0;
}

bool Run(sqlite3* connection, const char* sql) {
  return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// A copy of the damaged file with its journals, to be read, which SQLite may write to.
class ReadingCopy {
 public:
  explicit ReadingCopy(const fs::path& damaged) : _file(damaged.string() + ".reading") {
    Remove();
    std::error_code error;
    fs::copy_file(damaged, _file, error);
    for (const char* companion : kCompanions) {
      const fs::path journal = damaged.string() + companion;
      std::error_code absent;
      if (fs::exists(journal, absent)) fs::copy_file(journal, _file.string() + companion, error);
    }
    if (error)
      LogError("The damaged players' database could not be copied to be read: {}", error.message());
  }
  ReadingCopy(const ReadingCopy&) = delete;
  ~ReadingCopy() { Remove(); }

  const fs::path& GetFile() const { return _file; }

 private:
  void Remove() {
    std::error_code ignored;
    for (const char* companion : {"", "-wal", "-journal", "-shm"}) {
      fs::remove(_file.string() + companion, ignored);
    }
  }

  fs::path _file;
};

}  // namespace

SaveSalvage SalvageSave(const fs::path& damaged, sqlite3* fresh) {
  SaveSalvage salvage;
  const ReadingCopy copy(damaged);
  sqlite3* opened = nullptr;
  sqlite3_open_v2(copy.GetFile().c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  const Connection reading(opened, sqlite3_close);
  // A schema that fails to parse in part still names the tables that parse; cells whose sizes
  // are wrong fail as they are read, rather than passing on what lies beside them.
  Run(reading.get(), "PRAGMA writable_schema = ON");
  Run(reading.get(), "PRAGMA cell_size_check = ON");

  bool isWhole = true;
  if (!Run(fresh, "BEGIN IMMEDIATE")) return salvage;
  for (const TableRule& rule : kRules) {
    TableRows read = ReadTable(reading.get(), rule.name, rule.count);
    isWhole = isWhole && read.isWhole;
    std::erase_if(read.rows, [&](const Row& row) {
      if (IsSampleCount(rule, row)) return true;
      const bool isSound = row.size() == static_cast<size_t>(rule.count + 1) && rule.isSound(row);
      isWhole = isWhole && isSound;
      return !isSound;
    });
    // The players that devices answer to take their places first.
    if (std::string_view(rule.name) == "players") {
      std::ranges::stable_partition(read.rows, [](const Row& row) { return !IsHeld(row); });
    }
    const std::string placeholders =
        fmt::format("{}", fmt::join(std::vector<std::string>(rule.count, "?"), ", "));
    const Statement insert = Prepare(fresh, fmt::format("INSERT OR IGNORE INTO {} ({}) VALUES ({})",
                                                        rule.name, rule.columns, placeholders));
    if (!insert) continue;
    for (const Row& row : read.rows) {
      if (!Insert(fresh, insert.get(), row)) {
        isWhole = false;
        continue;
      }
      ++salvage.keptRows;
      if (std::string_view(rule.name) == "players" && !IsHeld(row)) {
        salvage.keptDevices.push_back(row[2].text);
      }
    }
  }
  // A player made later takes no number that a lost one had.
  if (const auto sequence =
          ReadNumber(reading.get(), "SELECT seq FROM sqlite_sequence WHERE name = 'players'")) {
    for (const char* sql : {"UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = 'players'",
                            "INSERT INTO sqlite_sequence (name, seq) SELECT 'players', ? WHERE NOT"
                            " EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'players')"}) {
      const Statement keep = Prepare(fresh, sql);
      if (!keep) continue;
      sqlite3_bind_int64(keep.get(), 1, *sequence);
      sqlite3_step(keep.get());
    }
  }
  if (!Run(fresh, "COMMIT")) {
    Run(fresh, "ROLLBACK");
    LogError("What the damaged players' database still held could not be saved: {}",
             sqlite3_errmsg(fresh));
    return {};
  }
  salvage.isWhole = isWhole;
  LogWarning("From the damaged players' database, {} rows were carried over{}", salvage.keptRows,
             isWhole ? ", all that it held" : "; the rest could not be read");
  return salvage;
}

}  // namespace meridian::server

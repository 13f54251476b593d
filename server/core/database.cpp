#include "server/core/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "foundation/files.h"
#include "foundation/log.h"
#include "server/core/save_salvage.h"

namespace meridian::server {
namespace {

constexpr char kFileName[] = "players.sqlite";
/// Beside it, the new save made from a damaged one, until it takes its place.
constexpr char kSalvagedSuffix[] = ".salvaged";
constexpr char kLatestPlayerSetting[] = "latest_player";
constexpr int kBusyMilliseconds = 5000;
// The replies that a device's retries may still ask for.
constexpr int kKeptRepliesPerDevice = 20;

void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw std::runtime_error(fmt::format("players' database: {}", sqlite3_errmsg(connection)));
}

int BindValue(sqlite3_stmt* statement, int position, const Json& value) {
  if (value.IsInteger()) return sqlite3_bind_int64(statement, position, *value.AsLong());
  const std::string text = *value.AsString();
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) != SQLITE_TEXT) {
    return sqlite3_column_int64(statement, column);
  }
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

/// What SQLite says, as it checks a file, of one that is damaged rather than unreadable for another
/// reason: a plain error comes of what it holds, such as a player's state that is no JSON in the
/// index by friend code.
bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

/// The server's tables with the columns that it reads and writes. A table that an older save
/// lacks is made as the database opens.
constexpr struct {
  const char* name;
  const char* columns;
} kTables[] = {
    {"players", "id, device, state"},
    {"replies", "device, batch, requests, body, at"},
    {"settings", "name, value"},
    {"texts", "name, value"},
};

bool HasTable(sqlite3* connection, const char* name) {
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(
                        connection, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?",
                        -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
  sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
  const int result = sqlite3_step(statement);
  Check(connection, result);
  return result == SQLITE_ROW;
}

/// A column's name damaged in the schema's text passes the full check, and then every query of its
/// table fails: each table of the server's must hold all of its columns.
Option<std::string> FindSchemaDamage(sqlite3* connection) {
  for (const auto& table : kTables) {
    if (!HasTable(connection, table.name)) continue;
    const std::string query = fmt::format("SELECT {} FROM {} LIMIT 0", table.columns, table.name);
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(connection, query.c_str(), -1, &statement, nullptr);
    sqlite3_finalize(statement);
    if (IsDamage(result)) return std::string(sqlite3_errmsg(connection));
    Check(connection, result);
  }
  return {};
}

/// The first fault that a full check of the file finds; nothing when it is sound. Throws when the
/// file cannot be read for another reason than damage.
Option<std::string> FindDamage(sqlite3* connection) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
  std::string first;
  while (result == SQLITE_OK || result == SQLITE_ROW) {
    result = sqlite3_step(statement);
    if (result != SQLITE_ROW) continue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (first.empty() && text && std::string_view(text) != "ok") first = text;
  }
  if (IsDamage(result)) return std::string(sqlite3_errmsg(connection));
  Check(connection, result);
  if (first.empty()) return FindSchemaDamage(connection);
  return first;
}

/// So that the next reading comes from the disk itself, and not from what the system kept of the
/// last one.
void ForgetCachedPages(const std::filesystem::path& file) {
  const int opened = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (opened < 0) return;
  posix_fadvise(opened, 0, 0, POSIX_FADV_DONTNEED);
  close(opened);
}

/// With the journals that SQLite may have left beside it.
void RemoveWithJournals(const std::filesystem::path& file) {
  std::error_code ignored;
  for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
    std::filesystem::remove(file.string() + companion, ignored);
  }
}

Option<Player> ToPlayer(const JsonArray& row) {
  if (row.empty()) return {};
  return Player(*row[0].AsLong(), Json::Parse(*row[1].AsString()).Members());
}

}  // namespace

Database::Database(const std::filesystem::path& folder) : _connection(nullptr, sqlite3_close) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / kFileName;
  const std::filesystem::path salvaged = file.string() + kSalvagedSuffix;
  std::error_code absent;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, absent)) &&
      FileExists(salvaged)) {
    // A launch killed after it set the damaged save aside left the new one whole beside it.
    LogWarning("The players' database begins with the rows carried over from the damaged one");
    std::filesystem::rename(salvaged, file);
  }
  RemoveWithJournals(salvaged);
  Open(file);
  // The save is checked before anything is written to it: played on, damage spreads, and a
  // damaged header or schema would stop every launch.
  Option<std::string> damage = FindDamage(_connection.get());
  // A read that went wrong on its way from the disk would cost a sound save: it is read again.
  if (damage) {
    LogWarning("The players' database reads as damaged ({}); it is read again from the disk",
               *damage);
    Close();
    ForgetCachedPages(file);
    Open(file);
    damage = FindDamage(_connection.get());
  }
  if (damage) {
    Close();
    // The new save is made whole beside the damaged one before either moves, so that a launch
    // killed meanwhile finds one of the two in its place.
    Open(salvaged);
    MakeTables();
    _salvage = SalvageSave(file, _connection.get());
    _connection.reset();
    std::string error;
    _salvage.damagedCopy = SetAsideDamaged(file, {"-wal", "-journal"}, &error);
    if (!error.empty()) throw std::runtime_error(fmt::format("players' database: {}", error));
    std::error_code ignored;
    std::filesystem::remove(file.string() + "-shm", ignored);
    LogError("The players' database is damaged ({}). It is kept as {}, and a new one begins",
             *damage, _salvage.damagedCopy.string());
    std::filesystem::rename(salvaged, file);
    Open(file);
  }
  sqlite3* connection = _connection.get();
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
  Run("PRAGMA journal_mode = WAL");
  // Each batch reaches the disk before its reply goes out, so a power cut loses no account that a
  // game has been told of.
  Run("PRAGMA synchronous = FULL");
  // The system keeps the file's pages in its cache already; a copy of 2 MB more in the process,
  // which is the game's own when the server runs inside it, makes no query of a player quicker.
  Run("PRAGMA cache_size = -256");
  MakeTables();
}

void Database::MakeTables() {
  Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT,"
      " device TEXT NOT NULL UNIQUE, state TEXT NOT NULL)");
  Run("CREATE INDEX IF NOT EXISTS players_by_code"
      " ON players (json_extract(state, '$.friend_search_code'))");
  Run("CREATE TABLE IF NOT EXISTS replies (device TEXT NOT NULL, batch TEXT NOT NULL,"
      " requests TEXT NOT NULL, body TEXT NOT NULL, at INTEGER NOT NULL,"
      " PRIMARY KEY (device, batch))");
  Run("CREATE INDEX IF NOT EXISTS replies_by_time ON replies (at)");
  Run("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL)");
  Run("CREATE TABLE IF NOT EXISTS texts (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

void Database::Close() {
  // Closing would otherwise move its journal into it.
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  _connection.reset();
}

Database::Database() : _connection(nullptr, sqlite3_close) {}

bool Database::IsMissing(const std::filesystem::path& folder) {
  // A link counts as there, so that opening refuses it as it starts; so does a new save made
  // from a damaged one that has yet to take its place.
  const std::filesystem::path file = folder / kFileName;
  std::error_code error;
  const auto status = std::filesystem::symlink_status(file, error);
  return status.type() == std::filesystem::file_type::not_found &&
         !FileExists(file.string() + kSalvagedSuffix);
}

void Database::Open(const std::filesystem::path& file) {
  // Made for its user alone before SQLite opens it; the journals take the same mode.
  // Never through a link, which would lead the players' database elsewhere.
  const int made = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (made < 0 && errno == ELOOP) {
    throw std::runtime_error(fmt::format("{} is a symbolic link", file.string()));
  }
  if (made >= 0) {
    fchmod(made, 0600);
    close(made);
  }
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  _connection.reset(connection);
  Check(connection, result);
}

void Database::InTransaction(const std::function<void()>& work) {
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Some failures have rolled back by themselves.
    if (!sqlite3_get_autocommit(_connection.get())) Run("ROLLBACK");
    throw;
  }
}

Option<Player> Database::LoadPlayer(const std::string& device) {
  return ToPlayer(Run("SELECT id, state FROM players WHERE device = ?", {device}));
}

Option<Player> Database::LoadLatestPlayer() {
  const int64_t id = GetSetting(kLatestPlayerSetting);
  return ToPlayer(Run("SELECT id, state FROM players WHERE id = ?", {Json(id)}));
}

Player Database::CreatePlayer(const std::string& device) {
  Run("INSERT OR REPLACE INTO players (device, state) VALUES (?, '{}')", {device});
  return *LoadPlayer(device);
}

void Database::SavePlayer(const Player& player) {
  Run("UPDATE players SET state = ? WHERE id = ?", {player.ToJson().Serialize(), player.GetId()});
  // A player who gave the device away to another in this batch is gone.
  if (sqlite3_changes(_connection.get()) > 0) SetSetting(kLatestPlayerSetting, player.GetId());
}

Option<Player> Database::LoadPlayerByCode(const std::string& friendSearchCode) {
  if (friendSearchCode.empty()) return {};
  return ToPlayer(
      Run("SELECT id, state FROM players"
          " WHERE json_extract(state, '$.friend_search_code') = ?",
          {friendSearchCode}));
}

std::vector<Player> Database::LoadPlayersWithCode() {
  sqlite3* connection = _connection.get();
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(connection,
                                       "SELECT id, state FROM players WHERE"
                                       " json_extract(state, '$.friend_search_code') <> ''"
                                       " ORDER BY id",
                                       -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
  std::vector<Player> players;
  for (int result = sqlite3_step(statement); result != SQLITE_DONE;
       result = sqlite3_step(statement)) {
    Check(connection, result);
    players.emplace_back(
        sqlite3_column_int64(statement, 0),
        Json::Parse(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))).Members());
  }
  return players;
}

std::vector<std::pair<std::string, Player>> Database::LoadCallingPlayers() {
  sqlite3* connection = _connection.get();
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(connection,
                                       "SELECT id, device, state FROM players"
                                       " WHERE device NOT LIKE ' held %' ORDER BY id",
                                       -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
  std::vector<std::pair<std::string, Player>> players;
  for (int result = sqlite3_step(statement); result != SQLITE_DONE;
       result = sqlite3_step(statement)) {
    Check(connection, result);
    const auto* state = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
    players.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                         Player(sqlite3_column_int64(statement, 0), Json::Parse(state).Members()));
  }
  return players;
}

void Database::SaveOtherPlayer(const Player& player) {
  Run("UPDATE players SET state = ? WHERE id = ?", {player.ToJson().Serialize(), player.GetId()});
}

Player Database::CreateHeldPlayer(const std::string& name, const JsonObject& state) {
  // A space starts no device id that a game sends.
  const std::string device = " held " + name;
  Run("INSERT OR REPLACE INTO players (device, state) VALUES (?, ?)",
      {device, Json(state).Serialize()});
  return *LoadPlayer(device);
}

Option<Player> Database::LoadPlayerByTakeOverId(const std::string& takeOverId) {
  if (takeOverId.empty()) return {};
  return ToPlayer(
      Run("SELECT id, state FROM players WHERE json_extract(state, '$.take_over_id') = ?",
          {takeOverId}));
}

Option<Player> Database::LoadPlayerBySignIn(const std::string& key, const std::string& id) {
  if (id.empty()) return {};
  return ToPlayer(Run("SELECT id, state FROM players WHERE json_extract(state, ?) = ? ORDER BY id",
                      {"$." + key, id}));
}

std::string Database::GetDevice(const Player& player) {
  const JsonArray row = Run("SELECT device FROM players WHERE id = ?", {player.GetId()});
  return row.empty() ? "" : row[0].AsString().GetOrElse("");
}

void Database::HandDeviceTo(const Player& current, const Player& other) {
  if (current.GetId() == other.GetId()) return;
  const JsonArray row = Run("SELECT device FROM players WHERE id = ?", {current.GetId()});
  if (row.empty()) throw std::runtime_error("players' database: the calling player is gone");
  Run("DELETE FROM players WHERE id = ?", {current.GetId()});
  Run("UPDATE players SET device = ? WHERE id = ?", {row[0], other.GetId()});
  SetSetting(kLatestPlayerSetting, other.GetId());
}

void Database::MovePlayer(const std::string& from, const std::string& to) {
  Run("UPDATE OR REPLACE players SET device = ? WHERE device = ?", {to, from});
}

Option<Database::KeptReply> Database::FindReply(const std::string& device,
                                                const std::string& batchId, int64_t oldest) {
  const JsonArray row =
      Run("SELECT requests, body FROM replies WHERE device = ? AND batch = ? AND at >= ?",
          {device, batchId, oldest});
  if (row.empty()) return {};
  return KeptReply{*row[0].AsString(), *row[1].AsString()};
}

void Database::KeepReply(const std::string& device, const std::string& batchId,
                         const KeptReply& reply, int64_t now, int64_t oldest) {
  Run("INSERT OR REPLACE INTO replies (device, batch, requests, body, at) VALUES (?, ?, ?, ?, ?)",
      {device, batchId, reply.requestsDigest, reply.body, now});
  // Of every device, so that those of a device that never comes back go too.
  Run("DELETE FROM replies WHERE at < ?", {oldest});
  Run("DELETE FROM replies WHERE device = ? AND rowid NOT IN"
      " (SELECT rowid FROM replies WHERE device = ? ORDER BY rowid DESC LIMIT ?)",
      {device, device, kKeptRepliesPerDevice});
}

int64_t Database::GetSetting(const std::string& name) {
  const JsonArray row = Run("SELECT value FROM settings WHERE name = ?", {name});
  return row.empty() ? 0 : *row[0].AsLong();
}

void Database::SetSetting(const std::string& name, int64_t value) {
  Run("INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)", {name, value});
}

std::string Database::GetText(const std::string& name) {
  const JsonArray row = Run("SELECT value FROM texts WHERE name = ?", {name});
  return row.empty() ? std::string() : row[0].AsString().GetOrElse("");
}

void Database::SetText(const std::string& name, const std::string& value) {
  Run("INSERT OR REPLACE INTO texts (name, value) VALUES (?, ?)", {name, value});
}

JsonArray Database::Run(const char* sql, const JsonArray& values) {
  sqlite3* connection = _connection.get();
  sqlite3_stmt* statement = nullptr;
  Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(statement, sqlite3_finalize);
  int position = 0;
  for (const Json& value : values) Check(connection, BindValue(statement, ++position, value));
  Check(connection, sqlite3_step(statement));

  JsonArray row;
  for (int column = 0; column < sqlite3_data_count(statement); ++column) {
    row.push_back(ReadColumn(statement, column));
  }
  return row;
}

}  // namespace meridian::server

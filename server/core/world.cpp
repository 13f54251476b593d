/*
 * Sets up a server's shared state and keeps its lasting parts in the database's settings: when it
 * was made, a test's clock and the early ends of events. The database is opened at construction
 * or, for a new folder, made later by MakeDatabase, whose failure waits for RequireDatabase. The
 * two hashes change with the content and its revisions. For tests, requests and player states are
 * recorded as well.
 */
#include "server/core/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "foundation/crypto.h"

namespace meridian::server {
namespace {

constexpr char kClockShiftSetting[] = "clock_shift";
constexpr char kClockAdvanceSetting[] = "clock_advance";
constexpr char kMadeAtSetting[] = "made_at";
constexpr char kLatestTimeSetting[] = "clock_latest";

std::string NameEndSetting(std::string_view kind, std::string_view code) {
  return fmt::format("ended_{}:{}", kind, code);
}

}  // namespace

// Members are initialised in the order World declares them, so `isDatabaseLater` must stay
// declared before `database`, which reads it.
World::World(const ServerOptions& options)
    : hasTestControls(options.testControls),
      refusesStandInStore(options.refusesStandInStore),
      secret(Hash::MakeSHA1(RandomBytes(32)).substr(0, 32)),
      isDatabaseLater(Database::IsMissing(options.dataFolder)),
      database(isDatabaseLater ? Database() : Database(options.dataFolder)),
      content(options.contentFolder) {
  clock.systemTime = options.systemTime;
  // A new folder holds no settings: its clock is the system's, made now.
  if (isDatabaseLater) {
    // Kept only in memory until MakeDatabase writes it.
    clock.madeAt = clock.GetSystemTime();
    return;
  }
  clock.madeAt = database.GetSetting(kMadeAtSetting);
  // 0 means that no time was stored yet; it is written once, so later starts read the same one.
  if (clock.madeAt == 0) {
    clock.madeAt = clock.GetSystemTime();
    database.SetSetting(kMadeAtSetting, clock.madeAt);
  }
  if (!hasTestControls) return;
  clock.shift = database.GetSetting(kClockShiftSetting);
  clock.advance = database.GetSetting(kClockAdvanceSetting);
  // A game on a stepped clock may have run ahead of the system's: its server starts where the last
  // one stopped, so that nothing it stamped lies in the future.
  const int64_t latest = database.GetSetting(kLatestTimeSetting);
  // Moves only forward: with the clock at 1000 and the latest time 1300 the shift grows by 300,
  // while a latest time of 900 adds nothing. The stored shift and advance must be loaded first, as
  // they count in Now().
  clock.shift += std::max<int64_t>(0, latest - clock.Now());
}

// The arguments are stored before the attempt, because RequireDatabase repeats it with them.
void World::MakeDatabase(const std::filesystem::path& folder, int port) {
  databaseFolder = folder;
  databasePort = port;
  databaseFailure = nullptr;
  try {
    database = Database(folder);
    database.InTransaction([&] {
      database.SetSetting(kMadeAtSetting, clock.madeAt);
      if (port != 0) database.SetSetting(kPortSetting, port);
    });
  } catch (const std::exception&) {
    // Drops a database that may be half set up. The exception is kept, not passed on, since one
    // that leaves a thread's function ends the process.
    database = Database();
    databaseFailure = std::current_exception();
  }
}

// Also returns when MakeDatabase has not run yet, so it relies on that thread having taken `mutex`
// first.
void World::RequireDatabase() {
  if (!databaseFailure) return;
  MakeDatabase(databaseFolder, databasePort);
  if (databaseFailure) std::rethrow_exception(databaseFailure);
}

// Overwrites without comparing, so an earlier time replaces a later one; SaveClock needs this for
// a clock set back.
void World::KeepTime(int64_t now) {
  if (hasTestControls) database.SetSetting(kLatestTimeSetting, now);
}

void World::ReloadContent() { content.Reload(address, clock.GetContentDay(), clock.GetFirstDay()); }

void World::EndNow(std::string_view kind, std::string_view code) {
  const int64_t now = clock.Now();
  database.SetSetting(NameEndSetting(kind, code), now);
  KeepTime(now);
  // Cached masters still hold the old end.
  ++announcements.masterRevision;
}

int64_t World::GetEarlyEnd(std::string_view kind, std::string_view code) {
  return database.GetSetting(NameEndSetting(kind, code));
}

void World::SaveClock() {
  database.SetSetting(kClockShiftSetting, clock.shift);
  database.SetSetting(kClockAdvanceSetting, clock.advance);
  // A clock set back counts from its new time.
  KeepTime(clock.Now());
}

// The switches are a sorted set, so the order in which they were turned on does not alter the
// hash.
std::string World::GetMasterHash() const {
  return Fingerprint(fmt::format("{} {} {}", content.GetMasterVersion(),
                                 announcements.masterRevision, fmt::join(switches, " ")));
}

std::string World::GetResourceHash() const {
  return Fingerprint(
      fmt::format("{} {}", content.GetResourceVersion(), announcements.resourceRevision));
}

Faults World::Receive(std::vector<RecordedRequest> batch) {
  if (!hasTestControls) return {};
  ++batchCount;
  std::vector<std::string> actions;
  for (RecordedRequest& request : batch) {
    request.batch = batchCount;
    // Copied before the request is moved away below.
    actions.push_back(request.action);
    requests.push_back(std::move(request));
  }
  return TakeFaults(plannedFaults, actions);
}

void World::RecordStates() {
  if (stateRecord.empty()) return;
  JsonArray players;
  for (const auto& [device, player] : database.LoadCallingPlayers()) {
    players.push_back(
        JsonObject{{"id", player.GetId()}, {"device", device}, {"state", player.ToJson()}});
  }
  std::string line = Json(std::move(players)).Serialize();
  if (line == lastRecordedStates) return;
  std::ofstream file(stateRecord, std::ios::app);
  file << line << '\n';
  if (!file.flush()) throw std::runtime_error("cannot add to " + stateRecord.string());
  // Set only after the line was written, so a failed write is tried again at the next call.
  lastRecordedStates = std::move(line);
}

}  // namespace meridian::server

#pragma once

#include <exception>
#include <mutex>
#include <set>

#include "foundation/version.h"
#include "server/core/clock.h"
#include "server/core/content.h"
#include "server/core/database.h"
#include "server/core/testing/faults.h"
#include "server/local_server.h"

namespace meridian::server {

/// The device of a prepared player until the next device that calls takes it over. No request can
/// name it.
constexpr char kUnclaimedDevice[] = "";

/// The setting that keeps the port of the last run.
constexpr char kPortSetting[] = "port";

/// What the reply headers tell every client.
struct Announcements {
  bool isInMaintenance = false;
  std::string maintenanceTitle;
  std::string maintenanceMessage;
  std::string appVersion = GetProjectVersion();
  int masterRevision = 0;
  int resourceRevision = 0;
  bool asksForReview = false;
};

/// The whole state of a running server. Whoever reads or changes it holds `mutex`, so actions run
/// one at a time.
struct World {
  /// On a folder that holds no database yet, the database is left for `MakeDatabase`.
  explicit World(const ServerOptions& options);

  /// Makes the database of a new folder; `port` is kept as the port to take again, unless it is 0.
  /// Meant for a thread of its own that holds `mutex` from before anyone else could take it, so
  /// that whatever needs the database waits for it: a new database takes several syncs of the
  /// disk, which the game's first picture should not wait for. A failure is kept and thrown by
  /// `RequireDatabase`.
  void MakeDatabase(const std::filesystem::path& folder, int port);
  /// Under `mutex`: a database that could not be made is made again, as a disk that was full may
  /// have room now; throws what kept it from being made, if anything still does.
  void RequireDatabase();

  void ReloadContent();
  /// Keeps a test's clock for the next run on the same data.
  void SaveClock();
  /// Notes, for a test's clock, the time of something kept, before which the next run on the same
  /// data does not start.
  void KeepTime(int64_t now);
  /// Ends the event or fever `code` now, for good. `kind` tells events from fevers.
  void EndNow(std::string_view kind, std::string_view code);
  /// When `EndNow` ended it; 0 when it runs its course.
  int64_t GetEarlyEnd(std::string_view kind, std::string_view code);
  std::string GetMasterHash() const;
  std::string GetResourceHash() const;
  /// Records the requests of one HTTP exchange and says what should go wrong with it.
  Faults Receive(std::vector<RecordedRequest> batch);
  /// Adds the state of every player who can call to `stateRecord`, if it names a file, unless
  /// nothing changed since the last line.
  void RecordStates();

  std::mutex mutex;
  const bool hasTestControls;
  const bool refusesStandInStore;
  /// Made anew at each start. Every request's path begins with it, so only a client that was
  /// given the address can talk to the server.
  const std::string secret;
  /// "http://127.0.0.1:PORT/SECRET/"
  std::string address;
  /// Whether the database is yet to be made by `MakeDatabase`.
  const bool isDatabaseLater;
  Database database;
  std::exception_ptr databaseFailure;
  /// What `MakeDatabase` was given, for another attempt after a failure.
  std::filesystem::path databaseFolder;
  int databasePort = 0;
  Content content;
  Clock clock;
  Announcements announcements;
  std::set<std::string> switches;
  std::vector<Fault> plannedFaults;
  Holds holds;
  std::vector<RecordedRequest> requests;
  int batchCount = 0;
  /// A file of JSON lines, one for each state that the players stood in after a batch or a control
  /// since the record began: what a test may find after a kill at any moment.
  std::filesystem::path stateRecord;
  std::string lastRecordedStates;
};

}  // namespace meridian::server

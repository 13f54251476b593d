#include "server/core/world.h"

#include <fmt/format.h>

#include "foundation/crypto.h"

namespace meridian::server {
namespace {

constexpr char kClockShiftSetting[] = "clock_shift";
constexpr char kClockAdvanceSetting[] = "clock_advance";
constexpr char kMadeAtSetting[] = "made_at";

std::string NameEndSetting(std::string_view kind, std::string_view code) {
  return fmt::format("ended_{}:{}", kind, code);
}

}  // namespace

World::World(const ServerOptions& options)
    : hasTestControls(options.testControls),
      refusesStandInStore(options.refusesStandInStore),
      secret(Hash::MakeSHA1(RandomBytes(32)).substr(0, 32)),
      database(options.dataFolder),
      content(options.contentFolder) {
  clock.systemTime = options.systemTime;
  clock.madeAt = database.GetSetting(kMadeAtSetting);
  if (clock.madeAt == 0) {
    clock.madeAt = clock.GetSystemTime();
    database.SetSetting(kMadeAtSetting, clock.madeAt);
  }
  if (!hasTestControls) return;
  clock.shift = database.GetSetting(kClockShiftSetting);
  clock.advance = database.GetSetting(kClockAdvanceSetting);
}

void World::ReloadContent() { content.Reload(address, clock.GetContentDay(), clock.GetFirstDay()); }

void World::EndNow(std::string_view kind, std::string_view code) {
  database.SetSetting(NameEndSetting(kind, code), clock.Now());
  // Cached masters still hold the old end.
  ++announcements.masterRevision;
}

int64_t World::GetEarlyEnd(std::string_view kind, std::string_view code) {
  return database.GetSetting(NameEndSetting(kind, code));
}

void World::SaveClock() {
  database.SetSetting(kClockShiftSetting, clock.shift);
  database.SetSetting(kClockAdvanceSetting, clock.advance);
}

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
    actions.push_back(request.action);
    requests.push_back(std::move(request));
  }
  return TakeFaults(plannedFaults, actions);
}

}  // namespace meridian::server

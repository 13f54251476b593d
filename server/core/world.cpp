#include "server/core/world.h"

#include <fmt/format.h>

#include "foundation/crypto.h"

namespace meridian::server {
namespace {

constexpr char kClockShiftSetting[] = "clock_shift";
constexpr char kClockAdvanceSetting[] = "clock_advance";

}  // namespace

World::World(const ServerOptions& options)
    : hasTestControls(options.testControls),
      secret(Hash::MakeSHA1(RandomBytes(32)).substr(0, 32)),
      database(options.dataFolder),
      content(options.contentFolder) {
  if (!hasTestControls) return;
  clock.shift = database.GetSetting(kClockShiftSetting);
  clock.advance = database.GetSetting(kClockAdvanceSetting);
}

void World::ReloadContent() { content.Reload(address, clock.GetContentDay()); }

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

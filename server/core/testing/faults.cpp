/*
 * Chooses which planned faults strike a request, and keeps stalled replies waiting. TakeFaults
 * moves faults from the plan into the request's own list, which is then searched by kind. Holds
 * gives each waiting thread a ticket, whose removal lets the thread go on.
 */
#include "server/core/testing/faults.h"

#include <algorithm>
#include <thread>

namespace meridian::server {

bool Fault::Matches(const std::string& action) const {
  // For a path the target is a prefix: "/files/" matches "/files/a.bin". "*" matches no path, only
  // actions.
  if (action.starts_with('/')) return action.starts_with(target);
  return target == "*" || target == action;
}

const Fault* Faults::Find(Fault::Kind kind) const {
  const auto found = std::ranges::find(list, kind, &Fault::kind);
  return found == list.end() ? nullptr : &*found;
}

const Fault* Faults::Find(Fault::Kind kind, const std::string& action) const {
  const auto found = std::ranges::find_if(
      list, [&](const Fault& fault) { return fault.kind == kind && fault.Matches(action); });
  return found == list.end() ? nullptr : &*found;
}

Faults TakeFaults(std::vector<Fault>& planned, const std::vector<std::string>& actions) {
  Faults taken;
  for (const std::string& action : actions) {
    const auto matches = [&](const Fault& fault) { return fault.Matches(action); };
    const auto found = std::ranges::find_if(planned, matches);
    // A fault already taken that matches this action too covers it, so no second one is used up.
    if (found == planned.end() || std::ranges::any_of(taken.list, matches)) continue;
    // A spared action counts down and gets no fault, not even a later one in the plan.
    if (found->sparedCount > 0) {
      --found->sparedCount;
      continue;
    }
    taken.list.push_back(*found);
    if (!found->isLasting) planned.erase(found);
  }
  return taken;
}

void Holds::Wait(const std::function<bool()>& isWanted) {
  std::unique_lock lock(_mutex);
  const int ticket = ++_lastTicket;
  _held.insert(ticket);
  // The mutex is free during the sleep and the question, so ReleaseAll can empty the set
  // meanwhile.
  while (_held.contains(ticket)) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool goesOn = isWanted();
    lock.lock();
    if (!goesOn) _held.erase(ticket);
  }
}

void Holds::ReleaseAll() {
  const std::lock_guard lock(_mutex);
  _held.clear();
}

int Holds::GetCount() const {
  const std::lock_guard lock(_mutex);
  return static_cast<int>(_held.size());
}

}  // namespace meridian::server

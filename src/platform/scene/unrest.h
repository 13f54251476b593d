#pragma once

#include <string>
#include <typeinfo>

namespace meridian {

namespace detail {
/// What the checks at the end of the last frame found awake; each check fills in its own part.
struct Unrest {
  /// What waited in the world: a start, a scene change or a destruction.
  const char* waiting = nullptr;
  /// The first update that could not rest, and the owner of the first routine that polled.
  const std::type_info* update = nullptr;
  const std::type_info* routine = nullptr;
  bool changed = false;
  bool keptAwake = false;
};
Unrest& LastUnrest();
}  // namespace detail

/// What kept the last frame from rest, for a developer: empty when it rested.
std::string DescribeUnrest();

/// The time on the clock that a loop at rest slept through between the frame at `previous` (a
/// `Time::Now`) and this one, beyond this frame's own length: 0 when the frames followed each
/// other. An update that counts its frames or sums their lengths adds it, and names its moment to
/// `Engine::WakeAt`, so that it may rest.
double SleptSince(double previous);

}  // namespace meridian

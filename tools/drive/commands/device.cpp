/*
 * Answers a journey's questions about what the game did beyond its own screen: the address it
 * opened last, how often an event was tracked and whether a sound plays. Each answer is a single
 * look at a service, and its Verdict also tells what was found.
 */
#include "platform/device/attribution.h"
#include "platform/device/browser.h"
#include "platform/scene/engine.h"
#include "sound/mixer_sound_sub_system.h"
#include "tools/drive/command.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

Verdict Opened(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  const auto& opened = Service<Browser>().GetOpened();
  if (opened.empty()) return {false, "no address was opened"};
  // Earlier addresses do not count, even if one of them matches.
  return {MatchesPattern(opened.back(), words[0]), "the last address was " + opened.back()};
}

Verdict TrackedEvents(Journey&, const Arguments& words) {
  words.RequireAtMost(2);
  const auto count =
      std::ranges::count(Service<Attribution>().GetEvents(), words[0], &Attribution::Record::token);
  // The count must be exact, so 0 asks that no such event was sent.
  return {count == static_cast<int>(words.GetNumber(1)),
          fmt::format("it was sent {} times", count)};
}

Verdict Playing(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  const bool plays = GetSound().IsPlaying(SoundChannelKind::Bgm, words[0]) ||
                     GetSound().IsPlaying(SoundChannelKind::Voice, words[0]);
  return {plays, plays ? "it plays" : "it does not play"};
}

const Condition kConditions[] = {
    {"browser", Opened},
    {"tracked", TrackedEvents},
    {"playing", Playing},
};

}  // namespace
}  // namespace meridian::drive

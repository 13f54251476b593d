/*
 * Turns the lines of a journey into pointer, wheel and key input. Most gestures first wait for an
 * aim, a point at which the target can be reached, and then send their input there and let frames
 * pass. The tap, double-tap and hold lines share one record of recent taps, so that a line does
 * not tap a control too soon after an earlier one did. `poke` asks only that its target is shown.
 */
#include "foundation/text/strings.h"
#include "platform/graphics/screen_space.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/input/keyboard_focus.h"
#include "platform/input/pointer_handlers.h"
#include "tools/drive/command.h"
#include "tools/drive/hand.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

/// Buttons ignore a second tap within a second, so a journey leaves that much time.
constexpr double kRepeatSeconds = 1.05;
// In each round of TapUntil the condition alone is watched for this long before a target is
// sought, so a tap has time to take effect.
constexpr float kUntilPauseSeconds = 0.2f;
constexpr int kMostTapsUntil = 2000;
constexpr int kMostTurnsUntil = 500;

// PressKey looks words up in lower case, so a name with a capital here would not be found.
const std::map<std::string, Key> kKeys = {
    {"escape", Key::Escape},
    {"back", Key::Escape},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"home", Key::Home},
    {"end", Key::End},
    {"select-all", Key::SelectAll},
    {"copy", Key::Copy},
    {"cut", Key::Cut},
    {"paste", Key::Paste},
};

// The controls that AwaitTapPoint chose, each with the time from which it may be tapped again.
struct RecentTaps {
  std::vector<std::pair<Ref<GameObject>, double>> taps;

  // Drops the entries whose time has come before it looks. A point without a control is never
  // recent, so it causes no wait.
  bool Has(const Ref<GameObject>& control) {
    std::erase_if(taps, [](const auto& tap) { return Time::HasReached(tap.second); });
    return control && std::ranges::any_of(taps, [&](auto& tap) { return tap.first == control; });
  }
};

Ref<GameObject> ControlAt(Vec2 point) { return FindPressTarget(HitTest(point)); }

/// "at X Y", which ends the line.
std::optional<Vec2> ReadShare(const Arguments& words, size_t index) {
  // With index 1, `tap X at 0.5 0.25` has four words, index + 3, and gives (0.5, 0.25). Without
  // "at", nothing may follow the words before index.
  if (words.size() <= index || words[index] != "at") {
    words.RequireAtMost(index);
    return std::nullopt;
  }
  words.RequireAtMost(index + 3);
  return Vec2(words.GetNumber(index + 1), words.GetNumber(index + 2));
}

// Aims anew as long as the control under the point is a recent one, since the target may have
// moved meanwhile. The control is entered before the caller taps, so each call should be followed
// by its tap.
Vec2 AwaitTapPoint(Journey& journey, const std::string& selector, std::optional<Vec2> share = {}) {
  RecentTaps& recent = Service<RecentTaps>();
  Vec2 point = *AwaitAim(journey, selector, Touch::Tap, share).point;
  while (recent.Has(ControlAt(point)))
    point = *AwaitAim(journey, selector, Touch::Tap, share).point;
  recent.taps.emplace_back(ControlAt(point), Time::Now() + kRepeatSeconds);
  return point;
}

/// "A or B until CONDITION": taps the first of the targets that is within reach, over and over.
void TapUntil(Journey& journey, const Arguments& words) {
  const size_t until = words.Find("until");
  const Arguments condition = words.From(until + 1);
  for (int taps = 0; taps < kMostTapsUntil; ++taps) {
    Aim aim;
    Verdict verdict;
    const double next = Time::Now() + kUntilPauseSeconds;
    // The condition comes first, so one that holds already ends the line without a tap. In `A or B
    // until C` the targets are words 0 and 2, hence the step of two, and B is tried only if A has
    // no point.
    journey.Await([&] {
      verdict = CheckCondition(journey, condition);
      if (verdict.holds || !Time::HasReached(next)) return verdict;
      for (size_t i = 0; i < until && !aim.point; i += 2) aim = AimAt(words[i]);
      return Verdict{aim.point.has_value(), aim.obstacle + ", and " + verdict.found};
    });
    if (verdict.holds) return;
    journey.CheckScreen();
    // Goes past RecentTaps, so the same control can be tapped again before kRepeatSeconds are
    // over.
    Tap(journey, *aim.point, 0);
  }
  throw Failure(fmt::format("it still does not hold after {} taps", kMostTapsUntil));
}

void TapCommand(Journey& journey, const Arguments& words) {
  if (words.Has("until")) return TapUntil(journey, words);
  const Vec2 point = AwaitTapPoint(journey, words[0], ReadShare(words, 1));
  journey.CheckScreen();
  Tap(journey, point);
}

// Only the first tap waits its turn; the second follows at the same point without the usual pause.
void DoubleTap(Journey& journey, const Arguments& words) {
  const Vec2 point = AwaitTapPoint(journey, words[0], ReadShare(words, 1));
  Tap(journey, point, 0);
  Tap(journey, point, 0);
}

// `hold TARGET LENGTH [at X Y]`: the length takes word 1, so the share starts at word 2.
void Hold(Journey& journey, const Arguments& words) {
  Tap(journey, AwaitTapPoint(journey, words[0], ReadShare(words, 2)), words.GetNumber(1));
}

// Waits until the target is shown, not until it can be reached, so something may lie over it. A
// box from (100, 200) of size (80, 40) gives (140, 220).
Vec2 AwaitCentre(Journey& journey, const std::string& target) {
  journey.Await([&] { return Verdict{!Select(target).empty(), target + " is not shown"}; });
  const Rect box = GetScreenRect(*Select(target).front());
  return box.Min() + box.Size() * 0.5f;
}

/// Presses where the target is, although nothing there should take the press. `poke A then B`
/// taps where A and B are in two frames running, each pressed and let go at once, as a hand that
/// saw both taps them.
void Poke(Journey& journey, const Arguments& words) {
  if (words.size() == 3 && words[1] == "then") {
    // Both points are found before the first tap, which may move or remove the second target.
    const Vec2 first = AwaitCentre(journey, words[0]);
    const Vec2 second = AwaitCentre(journey, words[2]);
    Tap(journey, first, 0);
    return Tap(journey, second, 0);
  }
  const std::optional<Vec2> share = ReadShare(words, 1);
  // A share of the whole screen: `poke screen at 0.5 0.25` on 1080 by 1920 presses (540, 480), and
  // without a share the middle.
  if (words[0] == "screen") {
    return Tap(journey, Engine::Get().GetScreenSize() * share.value_or(Vec2(0.5f)));
  }
  journey.Await([&] { return Verdict{!Select(words[0]).empty(), words[0] + " is not shown"}; });
  const Rect box = GetScreenRect(*Select(words[0]).front());
  Tap(journey, box.Min() + box.Size() * share.value_or(Vec2(0.5f)));
}

// `drag TARGET DX DY [at X Y]`, and the same for `flick`. The distance is given in units: 100 at 2
// pixels a unit moves the pointer 200 pixels.
template <bool kFlick>
void DragCommand(Journey& journey, const Arguments& words) {
  const Vec2 distance = Vec2(words.GetNumber(1), words.GetNumber(2)) * GetPixelsPerUnit();
  const Vec2 from = *AwaitAim(journey, words[0], Touch::Surface, ReadShare(words, 3)).point;
  Drag(journey, from, from + distance, kFlick);
}

// The wheel input carries no place of its own, so the pointer is moved over the target first.
void TurnWheel(Journey& journey, Vec2 point, float notches) {
  Input::Get().Feed(PointerInput{PointerInput::Kind::Move, point});
  Input::Get().Feed(WheelInput{{0, notches}});
  journey.Step(2);
}

/// Reaches the rows that a recycling list makes only when they come into view.
void WheelUntil(Journey& journey, const Arguments& words) {
  const Vec2 point = *AwaitAim(journey, words[0], Touch::Surface).point;
  for (int turns = 0;; ++turns) {
    const Verdict verdict = CheckCondition(journey, words.From(3));
    if (verdict.holds) return;
    // Reached only after the condition was checked once more, following the last of the 500 turns.
    if (turns == kMostTurnsUntil) throw Failure(verdict.found);
    TurnWheel(journey, point, words.GetNumber(1));
    journey.CheckScreen();
  }
}

void Wheel(Journey& journey, const Arguments& words) {
  // The size check keeps a line of just a target and notches from being taken for one with
  // "until".
  if (words.Find("until") == 2 && words.size() > 2) return WheelUntil(journey, words);
  const Vec2 point = *AwaitAim(journey, words[0], Touch::Surface, ReadShare(words, 2)).point;
  TurnWheel(journey, point, words.GetNumber(1));
}

// `type FIELD TEXT` taps the field and replaces what it holds; `type TEXT` leaves the present text
// and types into whichever field has the focus.
void Type(Journey& journey, const Arguments& words) {
  words.RequireAtMost(2);
  const bool namesField = words.size() == 2;
  if (namesField) Tap(journey, *AwaitAim(journey, words[0]).point);
  // Asked after the tap, since that is what gives a named field the focus.
  if (!KeyboardFocus::Get().GetHolder()) throw Failure("no field has the focus");
  if (EventSystem::IsLocked()) throw Failure("input is locked");
  if (namesField) {
    Input::Get().Feed(KeyInput{Key::SelectAll});
    Input::Get().Feed(KeyInput{Key::Backspace});
  }
  Input::Get().Feed(TypedInput{words[namesField ? 1 : 0]});
  journey.Step(2);
}

void PressKey(Journey& journey, const Arguments& words) {
  words.RequireAtMost(1);
  const auto key = kKeys.find(ToLower(words[0]));
  if (key == kKeys.end()) throw Failure("there is no key \"" + words[0] + "\"");
  Input::Get().Feed(KeyInput{key->second});
  journey.Step(2);
}

const Command kCommands[] = {
    {"tap", TapCommand},
    {"double-tap", DoubleTap},
    {"hold", Hold},
    {"poke", Poke},
    {"drag", DragCommand<false>},
    {"flick", DragCommand<true>},
    {"wheel", Wheel},
    {"type", Type},
    {"key", PressKey},
    {"pause", [](Journey& journey, const Arguments&) { SetBackground(journey, true); }},
    {"resume", [](Journey& journey, const Arguments&) { SetBackground(journey, false); }},
};

}  // namespace
}  // namespace meridian::drive

#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/text/strings.h"
#include "platform/controls/selectable.h"
#include "platform/controls/slider.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/graphics/screen_space.h"
#include "platform/input/clipboard.h"
#include "platform/input/event_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"
#include "tools/drive/command.h"
#include "tools/drive/hand.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

/// What `expect` allows for the screen to catch up, in the game's seconds.
constexpr float kGraceSeconds = 5;

/// The requests that a `request` condition has already answered for, by their place in the record.
struct ClaimedRequests {
  std::set<size_t> indexes;
};

/// Dictionaries may have more keys than `wanted` names, at any depth.
bool Includes(const Json& actual, const Json& wanted) {
  if (!wanted.IsObject()) return actual == wanted;
  return std::ranges::all_of(wanted.Members(), [&](const JsonMember& member) {
    return Includes(actual[member.key], member.value);
  });
}

Verdict Scene(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  const std::string& name = World::Get().GetActiveSceneName();
  return {name == words[0], "the scene is \"" + name + "\""};
}

Verdict TextCondition(Journey&, const Arguments& words) {
  words.RequireAtMost(2);
  if (words.size() == 1) {
    const auto labels = Select("label:*" + words[0] + "*");
    return {!labels.empty(),
            labels.empty() ? "no label says so" : labels[0]->GetPath() + " says so"};
  }
  const auto labels = Select(words[0] + "/label:*");
  if (labels.empty()) return {false, words[0] + " shows no label"};
  std::vector<std::string> texts;
  for (const Ref<GameObject>& label : labels) texts.push_back(GetLabel(*label));
  const auto matches = [&](const std::string& text) { return MatchesPattern(text, words[1]); };
  return {std::ranges::any_of(texts, matches), "it says \"" + Join(texts, "\", \"") + "\""};
}

Verdict Count(Journey&, const Arguments& words) {
  words.RequireAtMost(2);
  const size_t count = Select(words[0]).size();
  return {static_cast<float>(count) == words.GetNumber(1), fmt::format("{} are shown", count)};
}

Verdict SliderValue(Journey&, const Arguments& words) {
  words.RequireAtMost(2);
  for (const Ref<GameObject>& object : Select(words[0])) {
    const Ref<Slider> slider = object->GetComponentInChildren<Slider>();
    if (!slider) continue;
    return {std::round(slider->GetValue()) == words.GetNumber(1),
            fmt::format("it is at {}", slider->GetValue())};
  }
  return {false, "no such slider is shown"};
}

template <bool kWanted>
Verdict Interactable(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  for (const Ref<GameObject>& object : Select(words[0])) {
    Ref<Selectable> control = object->GetComponentInParent<Selectable>();
    if (!control) control = object->GetComponentInChildren<Selectable>();
    if (!control) continue;
    return {
        control->CanInteract() == kWanted,
        control->Object().GetPath() + (control->CanInteract() ? " is enabled" : " is disabled")};
  }
  return {false, "no such control is shown"};
}

Verdict Tappable(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  Verdict verdict{false, words[0] + " is not shown"};
  for (const Ref<GameObject>& object : Select(words[0])) {
    const Aim aim = AimAt(*object);
    if (aim.point) return {true, object->GetPath() + " can be tapped"};
    verdict.found = aim.obstacle;
  }
  return verdict;
}

Verdict Request(Journey& journey, const Arguments& words) {
  words.RequireAtMost(2);
  const Json wanted = words.size() > 1 ? Json::Parse(words[1]) : Json(JsonObject());
  std::set<size_t>& claimed = Service<ClaimedRequests>().indexes;
  const std::vector<server::RecordedRequest> requests = journey.GetServer().GetRequests();
  std::string others;
  for (size_t i = 0; i < requests.size(); ++i) {
    if (claimed.contains(i) || !MatchesPattern(requests[i].action, words[0])) continue;
    const std::string sent = requests[i].action + " was sent with " + requests[i].data.Serialize();
    if (Includes(requests[i].data, wanted)) {
      claimed.insert(i);
      return {true, sent};
    }
    others += "; " + sent;
  }
  return {false, "no such request was sent" + others};
}

Verdict Player(Journey& journey, const Arguments& words) {
  words.RequireAtMost(1);
  const Json wanted = Json::Parse(words[0]);
  const JsonObject state = journey.GetServer().GetPlayerState();
  JsonObject named;
  for (const auto& [key, value] : wanted.Members()) named.Set(key, state.Get(key));
  return {Includes(state, wanted), "the server has " + named.Serialize()};
}

Verdict ClipboardCondition(Journey&, const Arguments& words) {
  const std::string text = Clipboard::GetText();
  return {!text.empty() && MatchesPattern(text, words[0]), "the clipboard holds \"" + text + "\""};
}

Verdict Picture(Journey&, const Arguments& words) {
  words.RequireAtMost(2);
  const auto targets = Select(words[0]);
  const Ref<Image> image = targets.empty() ? nullptr : targets.front()->GetComponent<Image>();
  if (!image) return {false, words[0] + " shows no image"};
  const std::string& name = image->GetSprite().GetName();
  return {MatchesPattern(name, words[1]), "it shows \"" + name + "\""};
}

/// With a third word, the targets' place is that many units right of the middle.
Verdict Centred(Journey&, const Arguments& words) {
  words.RequireAtMost(3);
  const auto frames = Select(words[1]);
  if (frames.empty()) return {false, words[1] + " is not shown"};
  const float scale = GetPixelsPerUnit();
  const float wanted = words.size() > 2 ? words.GetNumber(2) : 0;
  const float middle = GetScreenRect(*frames.front()).Center().x / scale + wanted;
  Verdict verdict{false, words[0] + " is not shown"};
  for (const Ref<GameObject>& object : Select(words[0])) {
    const float offset = GetScreenRect(*object).Center().x / scale - middle;
    if (std::abs(offset) < 1) return {true, object->GetPath() + " stands in its place"};
    verdict.found = fmt::format("{} is {} units off", object->GetPath(), std::lround(offset));
  }
  return verdict;
}

/// A pixel's give, for edges that fall between pixels.
constexpr float kGive = 1;

/// The frame's rectangle on the screen: a target's, the word `column` for the centred column of a
/// tablet's shape that a portrait screen keeps to in a wider window, or `window` for all of it.
std::optional<Rect> GetFrame(const std::string& frame) {
  const Vec2 screen = Engine::Get().GetScreenSize();
  if (frame == "window") return Rect{0, 0, screen.x, screen.y};
  if (frame == "column") {
    const Vec2 column = PortraitColumn::GetColumn(screen);
    return Rect{(screen.x - column.x) / 2, 0, column.x, column.y};
  }
  const auto frames = Select(frame);
  if (frames.empty()) return std::nullopt;
  return GetScreenRect(*frames.front());
}

/// "TARGETS FRAME": the judge hears the targets shown, the frame's rectangle and the pixels of a
/// unit, once both are found.
using FrameJudge = std::function<Verdict(const std::vector<Ref<GameObject>>& objects,
                                         const Rect& frame, float scale)>;

Verdict JudgeAgainstFrame(const Arguments& words, const FrameJudge& judge) {
  words.RequireAtMost(2);
  const auto frame = GetFrame(words[1]);
  if (!frame) return {false, words[1] + " is not shown"};
  const auto objects = Select(words[0]);
  if (objects.empty()) return {false, words[0] + " is not shown"};
  return judge(objects, *frame, GetPixelsPerUnit());
}

/// How far the rectangle reaches beyond the frame's sides, and with `andEnds` beyond its top and
/// bottom too; none when it lies inside.
float GetOverreach(const Rect& rect, const Rect& frame, bool andEnds = true) {
  const float sides = std::max({frame.x - rect.x, rect.Max().x - frame.Max().x, 0.f});
  if (!andEnds) return sides;
  return std::max({sides, frame.y - rect.y, rect.Max().y - frame.Max().y});
}

/// Every one of the targets lies inside the frame: between its sides, and with `andEnds` between
/// its top and bottom too.
Verdict LieInside(const Arguments& words, bool andEnds) {
  return JudgeAgainstFrame(words, [&](const auto& objects, const Rect& frame, float scale) {
    for (const Ref<GameObject>& object : objects) {
      const float out = GetOverreach(GetScreenRect(*object), frame, andEnds);
      if (out > kGive) {
        return Verdict{false, fmt::format("{} reaches {} units beyond it", object->GetPath(),
                                          std::lround(out / scale))};
      }
    }
    return Verdict{true, fmt::format("{} lie {} {}", objects.size(),
                                     andEnds ? "inside" : "between the sides of", words[1])};
  });
}

Verdict Within(Journey&, const Arguments& words) { return LieInside(words, false); }

/// As a face that no edge of the window cuts.
Verdict Inside(Journey&, const Arguments& words) { return LieInside(words, true); }

/// One of the targets covers the whole frame, as a background that leaves no band of the window
/// bare.
Verdict Covers(Journey&, const Arguments& words) {
  return JudgeAgainstFrame(words, [&](const auto& objects, const Rect& frame, float scale) {
    Verdict verdict{false, ""};
    for (const Ref<GameObject>& object : objects) {
      const float bare = GetOverreach(frame, GetScreenRect(*object));
      if (bare <= kGive) return Verdict{true, object->GetPath() + " covers " + words[1]};
      verdict.found = fmt::format("{} leaves {} units of it bare", object->GetPath(),
                                  std::lround(bare / scale));
    }
    return verdict;
  });
}

/// Every one of the targets comes down to the frame's upper edge or below it, as a figure that
/// stands behind a panel and shows no edge of its picture above it.
Verdict Reaches(Journey&, const Arguments& words) {
  return JudgeAgainstFrame(words, [&](const auto& objects, const Rect& frame, float scale) {
    for (const Ref<GameObject>& object : objects) {
      const float gap = GetScreenRect(*object).y - frame.Max().y;
      if (gap > kGive) {
        return Verdict{false, fmt::format("{} stops {} units above it", object->GetPath(),
                                          std::lround(gap / scale))};
      }
    }
    return Verdict{true, fmt::format("{} come down to {}", objects.size(), words[1])};
  });
}

/// One of the targets covers part of the frame, as a marker laid over a face.
Verdict Overlaps(Journey&, const Arguments& words) {
  return JudgeAgainstFrame(words, [&](const auto& objects, const Rect& frame, float scale) {
    for (const Ref<GameObject>& object : objects) {
      const Rect rect = GetScreenRect(*object);
      const float across = std::min(rect.Max().x, frame.Max().x) - std::max(rect.x, frame.x);
      const float down = std::min(rect.Max().y, frame.Max().y) - std::max(rect.y, frame.y);
      if (across > 0 && down > 0) {
        return Verdict{true, fmt::format("{} covers {} by {} units", object->GetPath(), words[1],
                                         std::lround(std::min(across, down) / scale))};
      }
    }
    return Verdict{false, fmt::format("none of {} covers {}", objects.size(), words[1])};
  });
}

Verdict Locked(Journey&, const Arguments&) {
  const bool locked = EventSystem::IsLocked();
  return {locked, locked ? "input is locked" : "input is not locked"};
}

Verdict Quit(Journey& journey, const Arguments&) {
  const bool quit = journey.AcceptQuit();
  return {quit, quit ? "the game has quit" : "the game still runs"};
}

Verdict Not(Journey& journey, const Arguments& words) {
  const Verdict verdict = CheckCondition(journey, words);
  return {!verdict.holds, verdict.found};
}

const Condition kConditions[] = {
    {"not", Not},
    {"scene", Scene},
    {"text", TextCondition},
    {"count", Count},
    {"slider", SliderValue},
    {"picture", Picture},
    {"centred", Centred},
    {"within", Within},
    {"inside", Inside},
    {"covers", Covers},
    {"reaches", Reaches},
    {"overlaps", Overlaps},
    {"enabled", Interactable<true>},
    {"disabled", Interactable<false>},
    {"tappable", Tappable},
    {"request", Request},
    {"player", Player},
    {"clipboard", ClipboardCondition},
    {"locked", Locked},
    {"quit", Quit},
};

void WaitFor(Journey& journey, const Arguments& words) {
  journey.Await([&] { return CheckCondition(journey, words); });
}

void WaitNo(Journey& journey, const Arguments& words) {
  journey.Await([&] {
    const Verdict verdict = CheckCondition(journey, words);
    return Verdict{!verdict.holds, verdict.found};
  });
}

void Expect(Journey& journey, const Arguments& words) {
  journey.Await([&] { return CheckCondition(journey, words); }, kGraceSeconds);
}

/// Looks only once the screen has settled, or it would pass before the unwanted thing could come.
void ExpectNo(Journey& journey, const Arguments& words) {
  journey.Settle();
  const Verdict verdict = CheckCondition(journey, words);
  if (verdict.holds) throw Failure(verdict.found);
}

void ForgetRequests(Journey& journey, const Arguments&) {
  journey.GetServer().ClearRequests();
  Service<ClaimedRequests>().indexes.clear();
}

const Command kCommands[] = {
    {"wait", WaitFor},
    {"wait-no", WaitNo},
    {"wait seconds",
     [](Journey& journey, const Arguments& words) { journey.Advance(words.GetNumber(0)); }},
    {"settle", [](Journey& journey, const Arguments&) { journey.Settle(); }},
    {"expect", Expect},
    {"expect-no", ExpectNo},
    {"expect-error",
     [](Journey& journey, const Arguments& words) {
       words.RequireAtMost(1);
       journey.ExpectError(words[0]);
     },
     Command::Kind::SetUp},
    {"forget requests", ForgetRequests, Command::Kind::SetUp},
};

}  // namespace
}  // namespace meridian::drive

#include "foundation/strings.h"
#include "platform/controls/scroll_view.h"
#include "platform/input/event_system.h"
#include "platform/input/keyboard_focus.h"
#include "platform/scene/world.h"
#include "tools/drive/command.h"
#include "tools/drive/hand.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

/// A screen is a trap once everything on it has been tried this often and nothing new came.
constexpr int kTriesOfEach = 3;
/// And for this long, in the game's seconds, since some screens go on by themselves.
constexpr double kTrapSeconds = 90;
constexpr float kLongestPause = 1.2f;
constexpr float kLongestDrag = 500;
constexpr const char* kWords[] = {"", "小鐘", "12345678", "<b>😀",
                                  "a very long line of plain text"};

/// Taps, drags and types at random, preferring what it has tried least. It remembers the states of
/// the present scene, to notice when none of them leads anywhere else.
class Monkey : public Tracked {
 public:
  explicit Monkey(Journey& journey) : _journey(journey), _random(Random::Generator()()) {
    World::Get().OnSceneLoaded.AddListener(this, [this](const std::string&) { _states.clear(); });
  }

  void Act() {
    _journey.Await([] { return Verdict{!EventSystem::IsLocked(), "input is still locked"}; });
    _journey.CheckScreen();
    const std::vector<Move> moves = ListMoves();
    Tries& tries = Enter(moves);
    const Move move = Choose(moves, tries);
    ++tries[move.name];
    if (IsTrapped()) throw Failure("there is no way out of this screen");

    LogInfo("monkey: {}", move.name);
    _history.push_back(move.name);
    Perform(move);
    _journey.Advance(Between(0, kLongestPause));
  }

  std::string DescribeLastMoves(size_t count) const {
    const auto first = _history.end() - static_cast<long>(std::min(count, _history.size()));
    return Join({first, _history.end()}, "\n    ");
  }

 private:
  struct Move {
    std::string name;
    /// None for any point of the screen, which is how screens that poll the pointer are reached.
    std::optional<Vec2> point;
    bool drags = false;
  };
  using Tries = std::map<std::string, int>;

  static std::vector<Move> ListMoves() {
    std::vector<Move> moves;
    for (const Ref<GameObject>& object : ListShown()) {
      const bool drags = !TakesPresses(*object);
      if (drags && !HasHandler<IDragHandler>(*object)) continue;
      const Aim aim = AimAt(*object, drags ? Touch::Surface : Touch::Tap);
      if (!aim.point) continue;
      const std::string name = fmt::format("{} {}[{}]", drags ? "drag" : "tap", object->GetPath(),
                                           object->GetSiblingIndex());
      moves.push_back({name, aim.point, drags});
    }
    moves.push_back({"tap anywhere"});
    return moves;
  }

  /// What can be done and what is said, without digits: a running clock is nothing new.
  static std::string DescribeState(const std::vector<Move>& moves) {
    std::string state;
    for (const Ref<GameObject>& object : ListShown()) state += GetLabel(*object);
    std::erase_if(state, [](char c) { return c >= '0' && c <= '9'; });
    for (const Move& move : moves) state += move.name;
    return state;
  }

  Tries& Enter(const std::vector<Move>& moves) {
    const auto [state, isNew] = _states.try_emplace(DescribeState(moves));
    if (isNew) {
      for (const Move& move : moves) state->second[move.name] = 0;
      _sinceNovelty.clear();
      _noveltyTime = Time::Now();
    }
    _sinceNovelty.insert(state->first);
    return state->second;
  }

  bool IsTrapped() const {
    if (!Time::HasReached(_noveltyTime + kTrapSeconds)) return false;
    return std::ranges::all_of(_sinceNovelty, [&](const std::string& state) {
      return std::ranges::all_of(_states.at(state),
                                 [](const auto& tries) { return tries.second > kTriesOfEach; });
    });
  }

  Move Choose(std::vector<Move> moves, const Tries& tries) {
    std::ranges::shuffle(moves, _random);
    return std::ranges::min(moves, {}, [&](const Move& move) { return tries.at(move.name); });
  }

  void Perform(const Move& move) {
    const Vec2 anywhere = Vec2{Between(0, 1), Between(0, 1)} * Engine::Get().GetScreenSize();
    const Vec2 point = move.point.value_or(anywhere);
    if (move.drags) {
      const Vec2 pull = Vec2{Between(-1, 1), Between(-1, 1)} * kLongestDrag * GetPixelsPerUnit();
      return Drag(_journey, point, point + pull, /*flick=*/true);
    }
    Tap(_journey, point, 0);
    if (!KeyboardFocus::Get().GetHolder()) return;
    Input::Get().Feed(KeyInput{Key::SelectAll});
    Input::Get().Feed(KeyInput{Key::Backspace});
    Input::Get().Feed(TypedInput{kWords[_random() % std::size(kWords)]});
    _journey.Step();
  }

  float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_random); }

  Journey& _journey;
  std::mt19937 _random;
  std::map<std::string, Tries> _states;
  /// The states visited since a new one last appeared.
  std::set<std::string> _sinceNovelty;
  double _noveltyTime = 0;
  std::vector<std::string> _history;
};

void RunMonkey(Journey& journey, const Arguments& words) {
  constexpr size_t kMovesReported = 8;
  const auto steps = static_cast<int>(words.GetNumber(0));
  Monkey monkey(journey);
  for (int step = 1; step <= steps && !journey.AcceptQuit(); ++step) {
    try {
      monkey.Act();
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}\n  at step {}, after:\n    {}", failure.what(), step,
                                monkey.DescribeLastMoves(kMovesReported)));
    }
  }
}

const Command kMonkey("monkey", RunMonkey);

}  // namespace
}  // namespace meridian::drive

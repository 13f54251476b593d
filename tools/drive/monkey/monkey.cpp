/*
 * Plays at random until a number of taps is made, the game asks to quit or something fails. Each
 * round waits for unlocked input, checks the screen, lists the possible moves, lets `Curiosity`
 * pick one and performs it, at times followed by hasty moves or a spell in the background. The
 * monkey and its `Curiosity` draw from one generator, seeded from the game's, so an added or
 * dropped draw changes the rest of the run. The last moves noted end up in the message of a
 * failure.
 */
#include "foundation/text/strings.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/input/keyboard_focus.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/world.h"
#include "tools/drive/command.h"
#include "tools/drive/hand.h"
#include "tools/drive/monkey/curiosity.h"

namespace meridian::drive {
namespace {

constexpr float kLongestPause = 1.2f;
constexpr float kLongestDrag = 500;
/// Of all moves: those followed by hasty ones, and those followed by a spell in the background.
constexpr float kHasteShare = 0.15f;
constexpr float kAwayShare = 0.01f;
constexpr int kMostHastyMoves = 4;
// Used as a modulus, so a gap is 0 to 9 frames, at most 0.3 seconds at 30 frames a second.
constexpr int kLongestHastyGapFrames = 10;
/// The chance, in each frame, that the replies held back arrive.
constexpr float kReplyChance = 0.12f;
constexpr const char* kWords[] = {"", "小鐘", "12345678", "<b>𠮷",
                                  "a very long line of plain text"};

/// Taps, drags, types and presses the back key at random, often without waiting for the screen.
class Monkey : public Tracked {
 public:
  /// It never presses the controls that `spared` names.
  Monkey(Journey& journey, std::set<std::string> spared)
      : _journey(journey), _spared(std::move(spared)), _random(Random::Generator()()) {
    World::Get().OnSceneLoaded.AddListener(this,
                                           [this](const std::string& name) { ++_scenes[name]; });
  }

  /// Replies then take a moment, as on a phone, so that taps fall within requests.
  void SlowDownReplies() {
    // Every reply is held first. Each frame then has a 12 in 100 chance of letting go what waits,
    // so a reply takes about 8 frames on average.
    _journey.GetServer().Control("server always hold *");
    Engine::Get().On(Phase::EndOfFrame).AddListener(this, [this] {
      if (Chance(kReplyChance)) _journey.GetServer().Control("server release");
    });
  }

  void Act() {
    _journey.Await([] { return Verdict{!EventSystem::IsLocked(), "input is still locked"}; });
    _journey.CheckScreen();
    const View view = View::Look(_spared);
    const Move move = _curiosity.Choose(view);
    // Asked only after `Choose`, which has entered this view among the visited states and counted
    // the pick, so the answer takes in the present screen.
    if (_curiosity.IsTrapped()) throw Failure("there is no way out of this screen");
    if (!move.place.empty()) ++_places[move.place];

    Perform(move);
    if (Chance(kHasteShare)) Hurry(move, view.moves);
    if (Chance(kAwayShare)) LookAway();
    _journey.Advance(Between(0, kLongestPause));
  }

  int GetTaps() const { return _taps; }

  std::string DescribeLastMoves() const {
    return Join({_history.begin(), _history.end()}, "\n    ");
  }

  std::string DescribeReach() const {
    return fmt::format(
        "monkey: {} taps, {} of them hasty\n  scenes:{}\n  taps in:{}\n  moves in:{}\n"
        "  refusals answered:{}\n",
        _taps, _hastyTaps, Describe(_scenes), Describe(_tapsIn), Describe(_places),
        Describe(_journey.GetAnsweredRefusals()));
  }

 private:
  using Tally = std::map<std::string, int>;

  static std::string Describe(const Tally& tally) {
    std::string text;
    for (const auto& [name, count] : tally) text += fmt::format(" {}={}", name, count);
    return text;
  }

  /// Repeats the move, or makes others that the screen had, whatever has become of it since.
  void Hurry(const Move& last, const std::vector<Move>& moves) {
    const int before = _taps;
    for (int left = 1 + _random() % kMostHastyMoves; left > 0; --left) {
      _journey.Step(_random() % kLongestHastyGapFrames);
      Move move = Chance(0.6f) ? last : moves[_random() % moves.size()];
      // Marks the move in the log and the history alone. `Curiosity` is not told of hasty moves,
      // so they do not count as tries.
      move.name = "hastily " + move.name;
      Perform(move);
    }
    // The difference leaves out drags, back keys and taps that a spared control stopped.
    _hastyTaps += _taps - before;
  }

  void LookAway() {
    Note("pause and resume");
    SetBackground(_journey, true);
    SetBackground(_journey, false);
  }

  void Perform(const Move& move) {
    const Vec2 anywhere = Vec2{Between(0, 1), Between(0, 1)} * Engine::Get().GetScreenSize();
    const Vec2 point = move.point.value_or(anywhere);
    if (move.kind == Move::Kind::BackKey) {
      Note(move.name);
      Input::Get().Feed(KeyInput{Key::Escape});
      return _journey.Step();
    }
    // Looks up what lies at the point now, not when the view was taken: a hasty move may meet
    // another screen, and a random point may land on a spared control, which `View::Look` cannot
    // rule out.
    const Ref<GameObject> target = FindPressTarget(HitTest(point));
    if (target && _spared.contains(target->GetName())) return;
    Note(fmt::format("{} on {}", move.name, target ? target->GetName() : "nothing"));
    if (move.kind == Move::Kind::Drag) {
      const Vec2 pull = Vec2{Between(-1, 1), Between(-1, 1)} * kLongestDrag * GetPixelsPerUnit();
      return Drag(_journey, point, point + pull, /*flick=*/true);
    }
    // Counted before the tap, which may throw or change the scene: a failure then includes this
    // tap, and the tally names the scene it was made in.
    ++_taps;
    ++_tapsIn[World::Get().GetActiveSceneName()];
    Tap(_journey, point, 0);
    if (KeyboardFocus::Get().GetHolder()) Type();
  }

  void Type() {
    Input::Get().Feed(KeyInput{Key::SelectAll});
    Input::Get().Feed(KeyInput{Key::Backspace});
    Input::Get().Feed(TypedInput{kWords[_random() % std::size(kWords)]});
    if (Chance(0.5f)) Input::Get().Feed(KeyInput{Key::Enter});
    _journey.Step();
  }

  void Note(const std::string& what) {
    constexpr size_t kMovesReported = 16;
    LogInfo("monkey: {}", what);
    _history.push_back(fmt::format("{:.2f} {}", Time::Now(), what));
    if (_history.size() > kMovesReported) _history.pop_front();
  }

  float Between(float min, float max) { return std::uniform_real_distribution(min, max)(_random); }
  bool Chance(float share) { return Between(0, 1) < share; }

  Journey& _journey;
  std::set<std::string> _spared;
  std::mt19937 _random;
  // Keeps a reference to `_random`, so it has to be declared after it.
  Curiosity _curiosity{_random};
  std::deque<std::string> _history;
  int _taps = 0;
  int _hastyTaps = 0;
  /// How often each scene was entered, and the taps made in each.
  Tally _scenes;
  Tally _tapsIn;
  // Counts the moves chosen in each place, drags as well as taps, but not the hasty ones.
  Tally _places;
};

/// "TAPS [slow] [except NAME...]"
void RunMonkey(Journey& journey, const Arguments& words) {
  const auto taps = static_cast<int>(words.GetNumber(0));
  std::set<std::string> spared;
  for (size_t i = words.Find("except") + 1; i < words.size(); ++i) spared.insert(words[i]);
  journey.AllowAnsweredRefusals(true);
  Monkey monkey(journey, std::move(spared));
  if (words.Has("slow")) monkey.SlowDownReplies();
  // Only a `Failure` gains the tap count and the last moves; other exceptions pass through
  // unchanged.
  try {
    while (monkey.GetTaps() < taps && !Engine::Get().IsQuitRequested()) monkey.Act();
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{}\n  at tap {}, after:\n    {}", failure.what(), monkey.GetTaps(),
                              monkey.DescribeLastMoves()));
  }
  journey.AllowAnsweredRefusals(false);
  if (words.Has("slow")) journey.GetServer().Control("server clear");
  fmt::print("{}", monkey.DescribeReach());
  std::fflush(stdout);
}

const Command kMonkey("monkey", RunMonkey);

}  // namespace
}  // namespace meridian::drive

#include <any>

#include "core/app_scene_manager.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/text/strings.h"
#include "platform/device/browser.h"
#include "platform/input/event_system.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"
#include "tools/drive/command.h"
#include "tools/drive/hand.h"
#include "tools/drive/screenshot.h"
#include "tools/drive/selector.h"
#include "tools/drive/walk/plan.h"

namespace meridian::drive {
namespace {

/// Notices answered, or windows closed, one after the other before a screen is as it was.
constexpr int kMostClosings = 4;
/// After a window that greets a screen is closed, the next may come this much later.
constexpr float kGreetingsGapSeconds = 1;
/// A window's button that opens another window has that one's buttons walked too, down to this
/// many windows over the screen.
constexpr size_t kDeepestWindow = 2;

/// Taps every button of a screen in turn, and each time enters the screen again as it was.
class Walk : public Tracked {
 public:
  Walk(Journey& journey, std::set<std::string> spared, std::vector<std::string> deeper)
      : _journey(journey), _spared(std::move(spared)), _plan(std::move(deeper)) {
    World::Get().OnSceneLoaded.AddListener(
        this, [this](const std::string& name) { _loaded.push_back(name); });
    UIManager::Instance().OnSceneUnavailable.AddListener(
        this, [this](const std::string& page) { _unavailable.push_back(page); });
  }

  void Run() {
    Settle();
    const Entry root = Remember();
    _plan.Begin(root.scene);
    WalkScene(root, {root.scene, {}});
    while (std::optional<Road> road = _plan.Next()) {
      if (Follow(root, *road) || Reenter(*road)) WalkScene(Remember(), *road);
    }
    Attribute("at the walk's end, on the way");
    fmt::print("{}", Describe());
    std::fflush(stdout);
    if (_buttons == 0) throw Failure("the walk found nothing to tap");
    if (!_findings.empty()) {
      throw Failure("a page cannot be opened:\n  " + Join(_findings, "\n  "));
    }
  }

 private:
  /// A screen as the scene manager entered it.
  struct Entry {
    std::string scene;
    std::vector<AppSceneManager::Argument> history;
    std::any argument;
    std::vector<Move> moves;
  };

  Sight Look() const {
    Sight sight{World::Get().GetActiveSceneName(), View::Look(_spared).moves};
    sight.moves.push_back({Move::Kind::Tap, std::string(WalkPlan::kMiddle),
                           Engine::Get().GetScreenSize() * 0.5f, ""});
    return sight;
  }

  Entry Remember() const {
    const AppSceneManager& scenes = AppSceneManager::Instance();
    return {World::Get().GetActiveSceneName(), scenes.GetHistory(), scenes.GetArgument(),
            Look().moves};
  }

  /// Replies, fades, a scene change: until input is free and the screen still.
  void Settle() {
    _journey.Settle();
    _journey.Await([] { return Verdict{!EventSystem::IsLocked(), "input is still locked"}; });
    _journey.Settle();
  }

  /// Answers a notice over everything, enters the scene again with its own history and argument,
  /// and closes what a window left over it.
  void Return(const Entry& entry) {
    for (int left = kMostClosings; left > 0 && !Select("ForceNotice/NoticeButton").empty();
         --left) {
      Tap(_journey, *AwaitAim(_journey, "ForceNotice/NoticeButton").point);
      Settle();
    }
    // A screen put up for a preview has no scene to enter.
    if (entry.scene.empty()) return CloseWindows({entry.scene, entry.moves});
    AppSceneManager& scenes = AppSceneManager::Instance();
    scenes.SetHistory(entry.history);
    const bool isInHistory =
        !entry.history.empty() && entry.history.back().sceneName == entry.scene;
    scenes.LoadScene(entry.scene, isInHistory, entry.argument);
    _journey.Await([&] {
      const std::string& active = World::Get().GetActiveSceneName();
      return Verdict{active == entry.scene && !World::Get().IsSceneChangePending(),
                     "the scene is " + active};
    });
    Settle();
    CloseWindows({entry.scene, entry.moves});
  }

  /// Closes the windows that `was` did not show, as a screen's greetings on arrival: by their
  /// own way out, else by the back key.
  void CloseWindows(const Sight& was) {
    for (int left = kMostClosings; left > 0; --left) {
      const Sight now = Look();
      if (WalkPlan::Judge(was, now, {}, "").kind != Outcome::Kind::Dialog) return;
      if (const std::optional<Move> close =
              WalkPlan::FindWayOut(WalkPlan::Brought(was.moves, now.moves))) {
        Tap(_journey, *close->point, 0);
      } else {
        Input::Get().Feed(KeyInput{Key::Escape});
        _journey.Step();
      }
      Settle();
    }
  }

  /// Taps the move and tells what it led to; `under` is the screen below a window that the move
  /// belongs to, and back to which is only a change.
  Outcome Press(const Move& move, const Sight& before, const std::string& what,
                const std::optional<Sight>& under = {}) {
    _loaded.clear();
    Attribute(fmt::format("in {}, on the way back or in", before.scene));
    const size_t opened = Service<Browser>().GetOpened().size();
    ++_taps;
    Tap(_journey, *move.point, 0);
    Settle();
    _journey.CheckScreen();
    const auto& addresses = Service<Browser>().GetOpened();
    const Sight after = Look();
    const Outcome outcome =
        WalkPlan::Judge(before, after, _loaded, addresses.size() > opened ? addresses.back() : "");
    const bool closes =
        under && outcome.kind != Outcome::Kind::Scene &&
        (WalkPlan::Judge(*under, after, {}, "").kind != Outcome::Kind::Dialog ||
         std::ranges::find(under->moves, outcome.where, &Move::place) != under->moves.end());
    Report(fmt::format("    {} -> {}\n", what, closes ? "the screen below" : outcome.Describe()));
    Attribute(fmt::format("in {}, {}", before.scene, what));
    return closes ? Outcome{Outcome::Kind::Change} : outcome;
  }

  /// The notices heard since the last were told.
  void Attribute(const std::string& where) {
    for (; _heard < _unavailable.size(); ++_heard) {
      _findings.push_back(fmt::format("{} tried to open {}", where, _unavailable[_heard]));
    }
  }

  /// First the windows that greet the player on the screen's arrival, then the screen below them.
  void WalkScene(const Entry& arrival, const Road& road) {
    ++_scenes;
    _walked.push_back(arrival.scene);
    Report(fmt::format("  {}\n", arrival.scene));
    SaveScreenshot(_journey, fmt::format("walk_{:02}_{}", _scenes, arrival.scene));
    WalkGreeted(arrival, road, kMostClosings);
  }

  /// A window that greets the screen has its other buttons walked first, as it may not come again
  /// once closed; then it is closed by its way out, and what comes next is walked in its turn: the
  /// next window or the screen below them.
  void WalkGreeted(const Entry& arrival, const Road& road, int windowsLeft) {
    const std::optional<Move> way = FindOwnWayOut(arrival.moves);
    if (!way || windowsLeft == 0) return WalkButtons(arrival, arrival.moves, road, true);
    std::vector<Move> greeting = arrival.moves;
    std::erase_if(greeting, [&](const Move& move) {
      return move.place != way->place || move.name == way->name;
    });
    if (!greeting.empty()) {
      WalkButtons(arrival, greeting, road, true);
      Return(arrival);
    }
    if (CloseGreetings(arrival, 1)) return WalkGreeted(Remember(), road, windowsLeft - 1);
    std::vector<Move> rest = arrival.moves;
    std::erase_if(
        rest, [&](const Move& move) { return move.place == way->place && move.name != way->name; });
    WalkButtons(arrival, rest, road, true);
  }

  static std::optional<Move> FindOwnWayOut(std::vector<Move> moves) {
    std::erase_if(moves, [](const Move& move) { return move.isKept; });
    return WalkPlan::FindWayOut(moves);
  }

  /// Closes the windows over the screen by their own ways out, at most `most`, and answers
  /// whether they were windows; when a way out turns out to be the screen's own, the screen is
  /// entered again as it was.
  bool CloseGreetings(const Entry& arrival, int most = kMostClosings) {
    for (int left = most; left > 0; --left) {
      const Sight before = Look();
      const std::optional<Move> way = FindOwnWayOut(before.moves);
      if (!way) break;
      Tap(_journey, *way->point, 0);
      Settle();
      if (WalkPlan::Judge(Look(), before, {}, "").kind != Outcome::Kind::Dialog) {
        Return(arrival);
        return false;
      }
      _journey.Advance(kGreetingsGapSeconds);
      Settle();
    }
    return true;
  }

  /// The buttons in turn, and then once more those whose tap changed nothing, as that may have
  /// moved the screen on all the same, as a skip does; from where the screen then stands.
  void WalkButtons(const Entry& entry, const std::vector<Move>& moves, const Road& road,
                   bool isAsEntered) {
    const std::vector<Button> idle = WalkEach(entry, _plan.Choose(moves), road, isAsEntered, "");
    WalkEach(entry, idle, road, isAsEntered, " again");
  }

  /// Answers the buttons whose tap changed nothing.
  std::vector<Button> WalkEach(const Entry& entry, const std::vector<Button>& buttons,
                               const Road& road, bool& isAsEntered, std::string_view again) {
    const std::string below =
        entry.history.size() >= 2 ? entry.history[entry.history.size() - 2].sceneName : "";
    std::vector<Button> idle;
    for (const Button& button : buttons) {
      if (!std::exchange(isAsEntered, false)) Return(entry);
      const Sight before = Look();
      const std::optional<Move> move = WalkPlan::Find(before.moves, button);
      if (!move) {
        Report(fmt::format("    {}{} is gone\n", button.Describe(), again));
        isAsEntered = true;
        continue;
      }
      if (button.name != WalkPlan::kMiddle && again.empty()) ++_buttons;
      // A scene loaded beside the screen, over it, is walked with it.
      if (!move->scene.empty() && std::ranges::find(_walked, move->scene) == _walked.end()) {
        ++_scenes;
        _walked.push_back(move->scene);
      }
      const Outcome outcome = Press(*move, before, button.Describe() + std::string(again));
      _plan.NoteKept(button, outcome, below);
      isAsEntered = outcome.kind == Outcome::Kind::Nothing;
      if (isAsEntered) idle.push_back(button);
      Road further = road;
      further.taps.push_back(button);
      if (outcome.kind == Outcome::Kind::Scene) {
        Arrive(outcome.where, further);
      } else if (outcome.kind == Outcome::Kind::Dialog) {
        WalkDialog(entry, before, {button}, further);
        isAsEntered = false;
      }
    }
    return idle;
  }

  /// The buttons of a window that the `openers` opened, one after the other, each after opening
  /// it again.
  void WalkDialog(const Entry& entry, const Sight& screen, const std::vector<Button>& openers,
                  const Road& road) {
    const std::vector<Move> brought = WalkPlan::Brought(screen.moves, Look().moves);
    std::vector<std::string> path;
    for (const Button& opener : openers) path.push_back(opener.Describe());
    for (const Button& button : _plan.Choose(brought)) {
      Return(entry);
      Open(openers);
      const Sight before = Look();
      const std::optional<Move> inner = WalkPlan::Find(before.moves, button);
      const std::string what = Join(path, ", then ") + ", then " + button.Describe();
      if (!inner) {
        Report(fmt::format("    {} is gone\n", what));
        continue;
      }
      ++_buttons;
      const Outcome outcome = Press(*inner, before, what, screen);
      Road further = road;
      further.taps.push_back(button);
      if (outcome.kind == Outcome::Kind::Scene) Arrive(outcome.where, further);
      if (outcome.kind == Outcome::Kind::Dialog && openers.size() < kDeepestWindow) {
        std::vector<Button> deeper = openers;
        deeper.push_back(button);
        WalkDialog(entry, before, deeper, further);
      }
    }
  }

  /// Taps the buttons one after the other, passing over those no longer there, as a guide that
  /// shows only once.
  void Open(const std::vector<Button>& openers) {
    for (const Button& opener : openers) {
      const std::optional<Move> move = WalkPlan::Find(Look().moves, opener);
      if (!move) continue;
      Tap(_journey, *move->point, 0);
      Settle();
    }
  }

  /// A scene that a tap reached: if it is one to walk, how the scene manager entered it is kept.
  void Arrive(const std::string& scene, const Road& road) {
    if (_plan.Reach({scene, road.taps}) && World::Get().GetActiveSceneName() == scene) {
      _arrivals.emplace(scene, Remember());
    }
  }

  /// When the road no longer leads to a scene, as what was bought on the way is gone, the scene
  /// is entered again as the scene manager entered it when the road was first taken.
  bool Reenter(const Road& road) {
    const auto arrival = _arrivals.find(road.scene);
    if (arrival == _arrivals.end()) return false;
    Return(arrival->second);
    _reentered.push_back(road.scene);
    return true;
  }

  /// From where the walk began, taps the buttons of the road. Answers whether it led there, and
  /// notes why not.
  bool Follow(const Entry& root, const Road& road) {
    Return(root);
    for (const Button& button : road.taps) {
      std::optional<Move> move = WalkPlan::Find(Look().moves, button);
      if (!move && CloseGreetings(Remember())) move = WalkPlan::Find(Look().moves, button);
      if (!move) {
        _lost.push_back(fmt::format("{}, as {} was not in {}", road.scene, button.Describe(),
                                    World::Get().GetActiveSceneName()));
        return false;
      }
      Tap(_journey, *move->point, 0);
      Settle();
    }
    if (World::Get().GetActiveSceneName() == road.scene) return true;
    _lost.push_back(
        fmt::format("{}, as the road led to {}", road.scene, World::Get().GetActiveSceneName()));
    return false;
  }

  /// Each tap is told as it is made, so that a long walk shows how far it went.
  static void Report(const std::string& line) {
    fmt::print("{}", line);
    std::fflush(stdout);
  }

  std::string Describe() const {
    std::string text = fmt::format("walk: {} scenes, {} buttons, {} taps\n  walked: {}\n", _scenes,
                                   _buttons, _taps, Join(_walked, " "));
    if (!_reentered.empty()) {
      text += fmt::format("  entered again as first entered: {}\n", Join(_reentered, " "));
    }
    if (!_lost.empty())
      text += "  roads that no longer led there:\n    " + Join(_lost, "\n    ") + "\n";
    return text;
  }

  Journey& _journey;
  std::set<std::string> _spared;
  WalkPlan _plan;
  std::vector<std::string> _loaded;
  std::vector<std::string> _unavailable;
  size_t _heard = 0;
  std::vector<std::string> _findings;
  std::vector<std::string> _walked;
  std::vector<std::string> _lost;
  std::vector<std::string> _reentered;
  std::map<std::string, Entry> _arrivals;
  int _scenes = 0;
  int _buttons = 0;
  int _taps = 0;
};

/// "[on PATTERN...] [except NAME...]"
void RunWalk(Journey& journey, const Arguments& words) {
  const size_t except = words.Find("except");
  std::vector<std::string> deeper;
  for (size_t i = words.Find("on") + 1; i < except; ++i) deeper.push_back(words[i]);
  std::set<std::string> spared;
  for (size_t i = except + 1; i < words.size(); ++i) spared.insert(words[i]);
  Walk(journey, std::move(spared), std::move(deeper)).Run();
}

const Command kWalk("walk", RunWalk);

}  // namespace
}  // namespace meridian::drive

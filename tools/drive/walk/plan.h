#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/drive/monkey/moves.h"

namespace meridian::drive {

/// A button as a walk finds it again once its screen has been rebuilt: the name of its move, and
/// which of the moves of that name it is, as the rows of a list share one.
struct Button {
  std::string name;
  int alike = 0;
  bool isKept = false;

  std::string Describe() const;
  bool operator==(const Button& other) const = default;
};

/// What a tap led to.
struct Outcome {
  enum class Kind {
    /// The screen stayed as it was.
    Nothing,
    /// Other buttons showed on the same screen, as a tab's or a scrolled list's.
    Change,
    /// A window opened over the screen.
    Dialog,
    Scene,
    /// An address was opened outside the game.
    Browser,
  };

  Kind kind = Kind::Nothing;
  /// The scene, the window or the address.
  std::string where;

  std::string Describe() const;
};

/// The screen as a walk compares it before and after a tap.
struct Sight {
  std::string scene;
  std::vector<Move> moves;
};

/// A scene still to be walked, and the buttons that lead there from where the walk began.
struct Road {
  std::string scene;
  std::vector<Button> taps;
};

/// Which buttons a walk taps, what it makes of each tap and which scenes it walks next. It knows
/// nothing of the engine.
class WalkPlan {
 public:
  /// Of the buttons that share a name, as the rows of a list, at most this many are tapped.
  static constexpr int kMostAlike = 3;
  /// The move that taps the middle of the screen, for a screen that polls the pointer.
  static constexpr std::string_view kMiddle = "tap the middle of the screen";

  /// `deeper` are the patterns of the scenes that the walk goes on to, once it has walked the
  /// first; none for only the first.
  explicit WalkPlan(std::vector<std::string> deeper = {}) : _deeper(std::move(deeper)) {}

  /// The buttons worth a tap, in the screen's order: what a finger presses on a control, not more
  /// than `kMostAlike` of a name, and of the bars' buttons, which are the same on every screen,
  /// only those not yet walked or that lead back. A screen without a button of its own is tapped
  /// in its middle, by the move of that name.
  std::vector<Button> Choose(const std::vector<Move>& moves) const;
  /// The button's move among a screen's.
  static std::optional<Move> Find(const std::vector<Move>& moves, const Button& button);
  /// The moves of `after` that `before` had not, as a dialog's.
  static std::vector<Move> Brought(const std::vector<Move>& before, const std::vector<Move>& after);
  /// Of a window's moves, the one that closes it, by its name: a close, a cancel, a no or a back.
  static std::optional<Move> FindWayOut(const std::vector<Move>& moves);
  /// `loaded` are the scenes loaded since the tap; `opened` an address opened outside the game.
  static Outcome Judge(const Sight& before, const Sight& after,
                       const std::vector<std::string>& loaded, const std::string& opened);

  /// What a bar's button did on a screen whose way back leads to `below`. One that leads there is
  /// walked on every screen, as the way back differs; any other is walked once.
  void NoteKept(const Button& button, const Outcome& outcome, const std::string& below);

  /// A scene that a tap reached by `road`. Answers whether it is new and one to walk: it is
  /// then walked in its turn.
  bool Reach(Road road);
  /// The first scene never walked yet; walking it counts as done.
  std::optional<Road> Next();
  /// The scene where the walk begins.
  void Begin(const std::string& scene) { _known.insert(scene); }

 private:
  std::vector<std::string> _deeper;
  std::map<std::string, bool> _keptLeadsBack;
  std::set<std::string> _known;
  std::deque<Road> _roads;
};

}  // namespace meridian::drive

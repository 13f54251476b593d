#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>

#include "platform/scene/ref.h"
#include "tools/drive/monkey/moves.h"

namespace meridian::drive {

/// Chooses the monkey's moves. It favours those that have led to something new, so that it reads
/// on through a story and soon tires of a button that only brings a notice. It also notices when
/// none of the present scene's states leads anywhere else.
class Curiosity : public Tracked {
 public:
  explicit Curiosity(std::mt19937& random);

  Move Choose(const View& view);
  bool IsTrapped() const;

 private:
  struct Record {
    double tries = 0;
    double finds = 0;
  };
  using Tries = std::map<std::string, int>;

  /// Whether the view holds a text or a move that no earlier one did.
  bool Learn(const View& view);
  Tries& Enter(const View& view);
  Move Pick(const std::vector<Move>& moves, const Tries& tries);
  Move ChooseLeastTried(std::vector<Move> moves, const Tries& tries);
  Move ChoosePromising(const std::vector<Move>& moves);
  bool Chance(double share) { return std::bernoulli_distribution(share)(_random); }

  std::mt19937& _random;
  std::set<std::string> _known;
  std::map<std::string, Record> _records;
  std::deque<std::string> _recent;
  int _movesSinceFind = 0;
  /// Of the present scene.
  std::map<std::string, Tries> _states;
  /// The states visited since a new one last appeared.
  std::set<std::string> _sinceNovelty;
  double _noveltyTime = 0;
};

}  // namespace meridian::drive

#include "tools/drive/monkey/curiosity.h"

#include "platform/scene/world.h"

namespace meridian::drive {
namespace {

/// A screen is a trap once everything on it has been tried this often and nothing new came.
constexpr int kTriesOfEach = 3;
/// And for this long, in the game's seconds, since some screens go on by themselves.
constexpr double kTrapSeconds = 90;
/// So many moves share the credit for a find.
constexpr size_t kRecentMoves = 8;
/// How often a move that found something is made again, and how often in vain at most.
constexpr double kPersistence = 0.95;
constexpr int kVainRepeats = 2;
/// How often the choice is simply what this state has seen least of.
constexpr double kThoroughness = 0.1;

}  // namespace

Curiosity::Curiosity(std::mt19937& random) : _random(random) {
  World::Get().OnSceneLoaded.AddListener(this, [this](const std::string&) { _states.clear(); });
}

Move Curiosity::Choose(const View& view) {
  ++_movesSinceFind;
  if (Learn(view)) {
    _movesSinceFind = 0;
    for (const std::string& name : std::set(_recent.begin(), _recent.end())) ++_records[name].finds;
  }
  Tries& tries = Enter(view);
  const Move move = Pick(view.moves, tries);
  ++tries[move.name];
  ++_records[move.name].tries;
  _recent.push_back(move.name);
  if (_recent.size() > kRecentMoves) _recent.pop_front();
  return move;
}

bool Curiosity::Learn(const View& view) {
  const size_t before = _known.size();
  _known.insert(view.labels.begin(), view.labels.end());
  for (const Move& move : view.moves) _known.insert(move.name);
  return _known.size() > before;
}

Curiosity::Tries& Curiosity::Enter(const View& view) {
  const auto [state, isNew] = _states.try_emplace(view.Describe());
  if (isNew) {
    for (const Move& move : view.moves) state->second[move.name] = 0;
    _sinceNovelty.clear();
    _noveltyTime = Time::Now();
  }
  _sinceNovelty.insert(state->first);
  return state->second;
}

bool Curiosity::IsTrapped() const {
  if (!Time::HasReached(_noveltyTime + kTrapSeconds)) return false;
  return std::ranges::all_of(_sinceNovelty, [&](const std::string& state) {
    return std::ranges::all_of(_states.at(state),
                               [](const auto& tries) { return tries.second > kTriesOfEach; });
  });
}

Move Curiosity::Pick(const std::vector<Move>& moves, const Tries& tries) {
  if (!_recent.empty() && _movesSinceFind <= kVainRepeats && Chance(kPersistence)) {
    const auto again = std::ranges::find(moves, _recent.back(), &Move::name);
    if (again != moves.end()) return *again;
  }
  const bool mayBeTrap = Time::HasReached(_noveltyTime + kTrapSeconds);
  return mayBeTrap || Chance(kThoroughness) ? ChooseLeastTried(moves, tries)
                                            : ChoosePromising(moves);
}

Move Curiosity::ChooseLeastTried(std::vector<Move> moves, const Tries& tries) {
  std::ranges::shuffle(moves, _random);
  return std::ranges::min(moves, {}, [&](const Move& move) { return tries.at(move.name); });
}

Move Curiosity::ChoosePromising(const std::vector<Move>& moves) {
  std::vector<double> weights;
  for (const Move& move : moves) {
    const Record& record = _records[move.name];
    const double promise = (1 + std::min(record.finds, record.tries)) / (1 + record.tries);
    // The moves that are always open are left to thoroughness, unless there are no others.
    weights.push_back(move.point ? promise * promise : 1e-9);
  }
  return moves[std::discrete_distribution(weights.begin(), weights.end())(_random)];
}

}  // namespace meridian::drive

/*
 * Registers recipes for accounts under their names and replays them on a call. The two
 * constructors fill the registry, and `Prepare` reads it.
 */
#include "server/core/prepared_player.h"

#include <map>
#include <vector>

namespace meridian::server {
namespace {

struct Recipe {
  std::string base;
  std::function<void(Call&)> setUp;
  std::vector<std::function<void(Call&)>> steps;
};

// Being created at first use, the map is ready for declarations in other source files, whichever
// is initialized first.
std::map<std::string, Recipe>& GetRecipes() {
  static std::map<std::string, Recipe> recipes;
  return recipes;
}

}  // namespace

PreparedPlayer::PreparedPlayer(const std::string& name, const std::string& base,
                               std::function<void(Call&)> setUp) {
  Recipe& recipe = GetRecipes()[name];
  // A step may have created the entry earlier, so the set-up, not the entry, marks a name as
  // taken.
  if (recipe.setUp) throw std::logic_error("two prepared players are named " + name);
  recipe.base = base;
  recipe.setUp = std::move(setUp);
}

PlayerStep::PlayerStep(const std::string& name, std::function<void(Call&)> step) {
  GetRecipes()[name].steps.push_back(std::move(step));
}

void Prepare(const std::string& name, Call& call) {
  const auto found = GetRecipes().find(name);
  if (found == GetRecipes().end() || !found->second.setUp) {
    throw std::runtime_error("no prepared player is named " + name);
  }
  const Recipe& recipe = found->second;
  // The base is completed first, its own steps included, so `setUp` can change what it left.
  if (!recipe.base.empty()) Prepare(recipe.base, call);
  recipe.setUp(call);
  for (const auto& step : recipe.steps) step(call);
}

}  // namespace meridian::server

/*
 * Finds the game's character code behind an event's vote character code.
 */
#include "events/scenario/history/parameter_history_models.h"

#include "foundation/text/format.h"

namespace meridian::scenario_event {

std::string VoteCharaCharaCd(const ScenarioEvent& mst, std::string_view voteCharaCd) {
  // The list is optional and is dereferenced by the search below, so this test must come first.
  if (!mst.vote_chara_list) return {};
  const events::VoteChara* chara =
      FindBy(*mst.vote_chara_list, &events::VoteChara::vote_chara_cd, voteCharaCd);
  return chara ? chara->chara_cd : std::string();
}

}  // namespace meridian::scenario_event

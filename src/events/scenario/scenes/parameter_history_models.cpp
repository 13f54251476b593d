/*
 * Helpers for the history rows that find a change's sign, its text and the character it belongs
 * to.
 */
#include "events/scenario/scenes/parameter_history_models.h"

#include "foundation/text/format.h"

namespace meridian::scenario_event {

int HistoryChange(int historyFrom, int historyTo, int historyParam) {
  // Only a fall negates: 500 to 300 with a param of 200 gives -200, while 500 to 500 gives 200.
  return historyTo - historyFrom < 0 ? -historyParam : historyParam;
}

std::string FormatHistoryChange(int change) {
  return change == 0 ? "" : FormatNumber(change, "+#,0;-#,0");
}

std::string VoteCharaCharaCd(const ScenarioEvent& mst, std::string_view voteCharaCd) {
  if (!mst.vote_chara_list) return {};
  const events::VoteChara* chara =
      FindBy(*mst.vote_chara_list, &events::VoteChara::vote_chara_cd, voteCharaCd);
  return chara ? chara->chara_cd : std::string();
}

}  // namespace meridian::scenario_event

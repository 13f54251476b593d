/*
 * Picks the my page voices that a vote character has unlocked. The event finds the character's my
 * page by code, and the my page then selects patterns by vote count.
 */
#include "events/elect/elect_mst.h"

#include <algorithm>
#include "events/elect/elect_kit.h"

#include "foundation/log.h"

namespace meridian::elect_event {

// With patterns from 20, 0 and 10, ten votes give the voices of 0 and 10 in that order. The upper
// bound `to` is not consulted, so lower patterns stay in the list.
std::vector<VoiceInfo> Mypage::GetMypageVoiceInfoList(int votes) const {
  std::vector<const Pattern*> reached;
  for (const Pattern& pattern : pattern_list) {
    if (pattern.from <= votes) reached.push_back(&pattern);
  }
  // Lowest first, however the master orders them; equal ones keep its order.
  std::ranges::stable_sort(reached, {}, &Pattern::from);
  std::vector<VoiceInfo> voices;
  for (const Pattern* pattern : reached) voices.push_back(pattern->voice_info);
  return voices;
}

ElectEvent::ElectEvent(JsonObject json) : ItemEvent(std::move(json), events::kElectKit) {}

std::vector<VoiceInfo> ElectEvent::GetMypageVoiceInfoList(std::string_view voteCharaCode,
                                                          int votes) const {
  if (const Mypage* mypage = FindBy(mypage_list, &Mypage::vote_chara_cd, voteCharaCode)) {
    return mypage->GetMypageVoiceInfoList(votes);
  }
  LogWarning("The vote character \"{}\" has no my page", voteCharaCode);
  return {};
}

}  // namespace meridian::elect_event

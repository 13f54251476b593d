#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "events/common/models/event_record.h"

namespace meridian {

/// The vote being prepared: for whom, and how many of the votes left.
struct ElectEventVoteParam {
  ElectEventVoteParam() = default;
  /// Out of `got` votes, of which `used` are cast.
  ElectEventVoteParam(int got, int used) : VoteMax(std::max(0, got - used)), TotalVoteNum(used) {}

  /// Picks the keeper `charaCd` when he may be voted for; anyone else, or the empty code, clears
  /// the choice.
  void Pick(const std::vector<events::VoteChara>& voteCharas, const std::string& charaCd) {
    const auto found = std::ranges::find(voteCharas, charaCd, &events::VoteChara::chara_cd);
    CharaCd = found == voteCharas.end() ? std::string() : charaCd;
    VoteCharaCd = found == voteCharas.end() ? std::string() : found->vote_chara_cd;
  }
  /// Between 1 and what is left.
  void SetVoteNum(int count) { VoteNum = std::clamp(count, 1, std::max(1, VoteMax)); }
  bool CanDecide() const { return !VoteCharaCd.empty() && VoteNum > 0 && VoteNum <= VoteMax; }

  int VoteNum = 1;
  int VoteMax = 0;
  int TotalVoteNum = 0;
  std::string VoteCharaCd;
  std::string VoteCategoryCd;
  std::string CharaCd;
  /// How the event words its vote in the confirmation and in the thanks; empty until its texts
  /// have been read.
  std::string ConfirmMsg;
  std::string ResultMsg;
};

}  // namespace meridian

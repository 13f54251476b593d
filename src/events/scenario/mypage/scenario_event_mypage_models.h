#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "events/scenario/common/replies.h"
#include "events/scenario/common/scenario_event_voices.h"
#include "events/scenario/event_mst.h"
#include "events/scenario/partner/scenario_event_change_partner_models.h"

namespace meridian::scenario_event {

/// The my page's panel of the route's progress and endings.
struct MypageRouteStatus : RouteProgress {
  /// What becomes of the secret ending's lock.
  enum class Lock {
    /// The route has no secret ending: the lock stays as the screen has it.
    Untouched,
    Shown,
    Hidden,
    /// Opens on this visit: the effect plays and the route's flag is set.
    Opens,
  };

  Lock lock = Lock::Untouched;
};

/// `secretFlagSet` is the route's stored flag: its secret ending was found open before.
MypageRouteStatus MakeMypageRouteStatus(const ScenarioEvent& mst, const UserStatus& status,
                                        const StoryList& storylist, bool secretFlagSet);

/// The group of voices that the my page plays by the player's progress; null for none.
const char* MypageVoiceTiming(const UserStatus& status);

/// The my page's voice: a line of the player's partner for her progress.
class ScenarioEventMyPageVoiceController : public VoiceControllerBase {
 public:
  using VoiceControllerBase::VoiceControllerBase;

 private:
  std::string GetVoiceTiming() override {
    const char* timing = MypageVoiceTiming(UserStatus);
    return timing ? timing : "";
  }
};

/// The bonuses to announce after the my page shows, in order: for each entry code its entry
/// bonuses and then its first-entry bonuses, then one bonus for each visit code. Codes that
/// match nothing announce nothing.
std::vector<const Bonus*> BonusesToAnnounce(const ScenarioEvent& mst,
                                            const std::vector<std::string>& entryCodes,
                                            const std::vector<std::string>& visitCodes);

}  // namespace meridian::scenario_event

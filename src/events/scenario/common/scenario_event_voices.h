#pragma once

#include <string>
#include <vector>

#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"
#include "foundation/option.h"

namespace meridian::scenario_event {

/// Picks the event's voices that suit a moment and the player's route.
struct VoiceIdentification {
  static constexpr char TIMING_CHAPTER_1[] = "chp_1";
  static constexpr char TIMING_CHAPTER_2[] = "chp_2";
  static constexpr char TIMING_CHAPTER_3[] = "chp_3";
  static constexpr char TIMING_MISSION_OPEN[] = "mission_open";
  static constexpr char TIMING_MISSION_CLEAR[] = "mission_clear";
  static constexpr char TIMING_STORY_CLEAR[] = "end";
  static constexpr char TIMING_ROUTE_SELECT[] = "route_select";
  static constexpr char TIMING_ROUTE_SELECT_MODAL[] = "route_select_modal";

  struct VoiceInfo {
    std::string sheet;
    std::string voiceCode;
    std::string message;
    std::string timing;

    std::string RunData() const { return sheet + "/" + voiceCode; }
    const std::string& DisplayMessage() const { return message; }
    bool IsSameVoice(const VoiceInfo& other) const {
      return sheet == other.sheet && voiceCode == other.voiceCode;
    }
  };

  /// Of the first character whose character and route codes both are the status's.
  static std::vector<VoiceInfo> FindAllVoicesByTiming(const ScenarioEvent& mst,
                                                      const UserStatus& status,
                                                      std::string_view timing);
  static Option<VoiceInfo> FindVoiceByTiming(const ScenarioEvent& mst, const UserStatus& status,
                                             std::string_view timing);
  /// The chapter's voices of every character of the player's route; chapter 1 before the first.
  static std::vector<VoiceInfo> CurrentChapterVoice(const ScenarioEvent& mst,
                                                    const UserStatus& status);
  static std::vector<VoiceInfo> CurrentMypageVoice(const ScenarioEvent& mst,
                                                   const UserStatus& status) {
    return CurrentChapterVoice(mst, status);
  }
};

/// The base of a screen's voice: the subclass tells the moment, the base picks a fitting voice at
/// random, never the one it played last while there are others, plays it and answers its line.
class VoiceControllerBase {
 public:
  using VoiceInfo = VoiceIdentification::VoiceInfo;

  VoiceControllerBase(std::shared_ptr<const ScenarioEvent> scenarioEvent, UserStatus userStatus)
      : EventMaster(std::move(scenarioEvent)), UserStatus(std::move(userStatus)) {}
  virtual ~VoiceControllerBase() = default;

  /// The line of the voice it plays; empty when it plays none.
  std::string PlayVoice();
  Option<VoiceInfo> SelectVoice(std::string_view timing) const;

  std::shared_ptr<const ScenarioEvent> EventMaster;
  scenario_event::UserStatus UserStatus;

 protected:
  /// Empty for a moment without voices.
  virtual std::string GetVoiceTiming() = 0;

 private:
  Option<VoiceInfo> _prevVoice;
};

}  // namespace meridian::scenario_event

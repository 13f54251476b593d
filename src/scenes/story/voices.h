/*
 * Names the moments at which a partner speaks, and supplies the voice codes for them by overriding
 * `GetVoiceInfo` of the base class.
 */
#pragma once

#include "sound/hard_coded_voices.h"

namespace meridian::story {

/// The partner's lines at fixed moments of the story screens: `Find(section, charaCode)`.
class Voices : public HardCodedVoices {
 public:
  // The texts, not the constants' names, are the keys of the suffix table, so a new moment needs a
  // row there.
  static constexpr char AvatarMissionStart[] = "avatarMissionStart";
  static constexpr char AvatarMissionClear[] = "avatarMissionClear";
  static constexpr char PremiumStoryComplete[] = "premiumStoryComplete";
  static constexpr char ParameterMissionStart[] = "parameterMissionStart";
  static constexpr char ParameterMissionClear[] = "parameterMissionClear";
  static constexpr char LetterWillClear[] = "satisfied";
  static constexpr char LetterWillNotClear[] = "not_satisfied";
  static constexpr char Outline[] = "outline";
  static constexpr char ParameterGain[] = "parameter_gain";
  /// Followed by "_" and the route.
  static constexpr char RouteClear[] = "clear";
  // Complete as it stands, unlike `RouteClear`.
  static constexpr char BothRouteClear[] = "both_route";
  static constexpr char PovComplete[] = "pov_complete";
  // The route is already part of this text and the next, so nothing is appended to them.
  static constexpr char ARoutePovComplete[] = "a_route_complete";
  static constexpr char BRoutePovComplete[] = "b_route_complete";

  static void Describe(Schema<Voices>& schema);

  // Gives one row per character, keyed by the character's number as text.
  std::vector<VoiceInfo> GetVoiceInfo(const std::string& section) const override;
};

}  // namespace meridian::story

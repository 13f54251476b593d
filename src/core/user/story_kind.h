#pragma once

namespace meridian {

/// The numbers are stored.
enum class StoryKind { Normal = 0, Prologue, Pov, BonusPremium, BonusNormal, ScenarioEvent };

}  // namespace meridian

/*
 * Names the preferences under which the age registration and the consent are stored, and can
 * delete them all.
 */
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"

namespace meridian {

/// The stored answers of the age registration.
struct MinorsPrefs {
  // Stored answers are found by these exact strings, so changing one loses its value.
  static constexpr char kAgeVersion[] = "6nid08jnfg";
  static constexpr char kConsentVersion[] = "gkd453d4mm";
  static constexpr char kBirthYear[] = "zuhnovc5qr";
  static constexpr char kBirthMonth[] = "3z739alw32";
  static constexpr char kAgeDate[] = "pq1dqq9ylk";
  static constexpr char kConsentDate[] = "r8ljsg6e2j";

  static void ClearData() {
    // A key added above must join this list, or ClearData leaves its value behind.
    for (const char* key :
         {kAgeVersion, kConsentVersion, kBirthYear, kBirthMonth, kAgeDate, kConsentDate}) {
      Service<Preferences>().DeleteKey(key);
    }
  }
};

}  // namespace meridian

/*
 * Declares what the game may ask of the phone's activity, together with small inline answers about
 * the back key and the review prompt that need no call to the device.
 */
#pragma once

#include <string>

namespace meridian {

// The values count up from 0 and serve as indexes into `kPermissionNames` in activity_bridge.cpp.
// A new permission needs its name at the same position there; put in the middle of one list alone,
// it would shift the names of those after it.
enum class AndroidPermission {
  ACCESS_COARSE_LOCATION,
  ACCESS_FINE_LOCATION,
  ADD_VOICEMAIL,
  BODY_SENSORS,
  CALL_PHONE,
  CAMERA,
  GET_ACCOUNTS,
  PROCESS_OUTGOING_CALLS,
  READ_CALENDAR,
  READ_CALL_LOG,
  READ_CONTACTS,
  READ_EXTERNAL_STORAGE,
  READ_PHONE_STATE,
  READ_SMS,
  RECEIVE_MMS,
  RECEIVE_SMS,
  RECEIVE_WAP_PUSH,
  RECORD_AUDIO,
  SEND_SMS,
  USE_SIP,
  WRITE_CALENDAR,
  WRITE_CALL_LOG,
  WRITE_CONTACTS,
  WRITE_EXTERNAL_STORAGE,
};

/// The game's calls into the phone's activity (platform/device/activity.h).
namespace MeridianCustomActiviryUtil {

void BeforeAppFinishDialog(const std::string& title, const std::string& message,
                           const std::string& positiveButtonTitle,
                           const std::string& negativeButtonTitle);
void FinishApplication();
bool PermissionCheck(AndroidPermission permission);
void PermissionRequest(AndroidPermission permission);
void ShowRationaleDialog(AndroidPermission permission, const std::string& title,
                         const std::string& message);
/// The API level.
int GetVersion();

}  // namespace MeridianCustomActiviryUtil

namespace BackKeyUtil {

constexpr bool AvailableBackKey() { return true; }

}  // namespace BackKeyUtil

namespace iOSReview {

/// This platform has no review prompt.
inline void RequestReview() {}

}  // namespace iOSReview

}  // namespace meridian

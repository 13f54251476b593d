/*
 * Forwards the game's dialogs, permission questions and exit to the `Activity` service. The
 * permission calls first turn their enum value into the full Android name with `GetPermittionStr`.
 * Nothing is kept between calls.
 */
#include "foundation/engine/activity_bridge.h"

#include "platform/device/activity.h"
#include "platform/scene/engine.h"

namespace meridian::MeridianCustomActiviryUtil {
namespace {

/// In the order of `AndroidPermission`.
constexpr const char* kPermissionNames[] = {
    "ACCESS_COARSE_LOCATION",
    "ACCESS_FINE_LOCATION",
    "ADD_VOICEMAIL",
    "BODY_SENSORS",
    "CALL_PHONE",
    "CAMERA",
    "GET_ACCOUNTS",
    "PROCESS_OUTGOING_CALLS",
    "READ_CALENDAR",
    "READ_CALL_LOG",
    "READ_CONTACTS",
    "READ_EXTERNAL_STORAGE",
    "READ_PHONE_STATE",
    "READ_SMS",
    "RECEIVE_MMS",
    "RECEIVE_SMS",
    "RECEIVE_WAP_PUSH",
    "RECORD_AUDIO",
    "SEND_SMS",
    "USE_SIP",
    "WRITE_CALENDAR",
    "WRITE_CALL_LOG",
    "WRITE_CONTACTS",
    "WRITE_EXTERNAL_STORAGE",
};

// `CAMERA` has the value 5 and gives "android.permission.CAMERA". A value outside the table, such
// as 99, gives "android.permission.99" instead of reading past the end of the array.
std::string GetPermittionStr(AndroidPermission permission) {
  const int value = static_cast<int>(permission);
  const bool isKnown = value >= 0 && value < std::ssize(kPermissionNames);
  return "android.permission." + (isKnown ? kPermissionNames[value] : std::to_string(value));
}

}  // namespace

void BeforeAppFinishDialog(const std::string& title, const std::string& message,
                           const std::string& positiveButtonTitle,
                           const std::string& negativeButtonTitle) {
  Service<Activity>().BeforeAppFinishDialog(title, message, positiveButtonTitle,
                                            negativeButtonTitle);
}

void FinishApplication() { Service<Activity>().FinishApplication(); }

bool PermissionCheck(AndroidPermission permission) {
  // Only asks for the present state; `PermissionRequest` is the call that asks for the permission
  // itself.
  return Service<Activity>().HasPermission(GetPermittionStr(permission));
}

void PermissionRequest(AndroidPermission permission) {
  Service<Activity>().PermissionRequest(GetPermittionStr(permission));
}

// The title and message are passed on as they are; only the permission is translated, so the
// dialog is tied to the same name that `PermissionCheck` and `PermissionRequest` use.
void ShowRationaleDialog(AndroidPermission permission, const std::string& title,
                         const std::string& message) {
  Service<Activity>().ShowRationaleDialog(GetPermittionStr(permission), title, message);
}

int GetVersion() { return Activity::kApiLevel; }

}  // namespace meridian::MeridianCustomActiviryUtil

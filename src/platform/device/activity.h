#pragma once

#include <set>
#include <string>

#include "platform/scene/game_object.h"

namespace meridian {

/// The desktop's counterpart of the phone's activity, used as `Service<Activity>()`. Its dialogs
/// lie over everything, one at a time, as the object "NativeDialog" with the buttons "Positive" and
/// "Negative".
class Activity : public Tracked {
 public:
  static constexpr int kApiLevel = 30;

  /// Confirming sends "AppFinish" to `permissionRequestResultsCallBack` of the object "AppManager".
  void BeforeAppFinishDialog(const std::string& title, const std::string& message,
                             const std::string& positive, const std::string& negative);
  void FinishApplication();

  bool HasPermission(const std::string& permission) const { return _granted.contains(permission); }
  void PermissionRequest(const std::string& permission);
  void ShowRationaleDialog(const std::string& permission, const std::string& title,
                           const std::string& message);

 private:
  void ShowDialog(const std::string& title, const std::string& message, Callback<> onConfirm);
  void SetText(std::string_view part, const std::string& text);
  void CloseDialog();

  Ref<GameObject> _dialog;
  std::set<std::string> _granted;
};

}  // namespace meridian

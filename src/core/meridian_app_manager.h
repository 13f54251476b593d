#pragma once

#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "platform/scene/component.h"

namespace meridian {

class HttpHeaders;

/// Starts the game, and answers what the device and the server's replies report for the whole run.
/// It is on the object "AppManager", to which the activity sends its messages.
class MeridianAppManager : public Component {
 public:
  struct LoginPromotionParam {
    int orderNo = 0;
    std::string message;
    /// Seconds after the game has lost the focus.
    int noticeTime = 0;
  };

  static void Describe(Schema<MeridianAppManager>& schema);

  static bool Isinitialized();
  /// Replaces the reminders that are scheduled whenever the game loses the focus.
  static void SetLoginPromotionParam(const std::vector<JsonObject>& localNoticeList);
  static void ShowFinishDialog();
  static void FinishApplication();
  static void OnBackKey();

  /// Raises the maintenance or the new-version notice.
  static void OnHttpHeaderRecieve(const HttpHeaders& headers);
  /// Raises the new-resources notice, except on the way into the game.
  static void OnResourceHashDataRecieve(const std::string& hash);

 private:
  void Awake() override;
  Routine Start() override;
  void Update() override;
  /// Until the frames after an unload are counted.
  bool CanRest() override;
  Routine AskToFinish();
  void SetFocus(bool focused);

  void onBackKeyDown();
  void permissionRequestResultsCallBack(std::string result);
  void ApplicationReceiveMemoryWarning();

  bool _isInitialized = false;
  std::string _runTimePermissionState;
  std::vector<LoginPromotionParam> _loginPromotionParamList;
  bool _focusState = true;
  bool _isOnBackButtonClick = false;
  int _framesSinceUnload = 0;
};

}  // namespace meridian

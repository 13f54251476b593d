/*
 * Declares the help screen and the component behind its buttons; ChangeScene is the way in, also
 * for the web pages' back button.
 */
#pragma once

#include "platform/scene/templates/schema.h"

namespace meridian {

class Modal;

/// Settings and help.
class ConfigHelpScene : public Component {
 public:
  struct SceneParam {};

  static void ChangeScene();

 private:
  Routine Start() override;
};

/// What the screen's buttons do.
class ConfigHelpController : public Component {
 public:
  enum class ButtonEvents {
    // The values count up from 1 and reach OnClickButton as plain ints, so an entry inserted in
    // the middle would renumber those after it.
    OpenSettingModal = 1,
    GoTakeOverScene,
    GoHelpScene,
    GoContactUsScene,
    GoMinoritysScene,
    OpenBrowserAtOfficialSite,
    GoTeamOfServiceScene,
    GoBrowserPrivacyPolicy,
    GoRMTNoticeScene,
    GoSikinsessaiScene,
    GoTosakukenScene,
    GoCopyrightScene,
    GoLicenseScene,
    GoCreditScene,
    GoSuggestionScene,
  };

  static void Describe(Schema<ConfigHelpController>& schema);

  void OnClickButton(int button);

 private:
  void OpenSettings();
  Routine ContactUs();

  Ref<Modal> _settingDialog;
};

}  // namespace meridian

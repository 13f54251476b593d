#pragma once

#include <string>

#include "platform/scene/templates/schema.h"

namespace meridian {

class TeamOfServiceModal;

/// Asks for the player's agreement whenever the terms' keyword is not the one last agreed to.
class TeamOfServiceManager : public Component {
 public:
  static constexpr char UrlTemplate[] = "{0}policy/agreement_qx_android.html";

  static void Describe(Schema<TeamOfServiceManager>& schema);

  /// Exactly one of the three runs: `skip` at once, or the player's answer later.
  void CheckService(Callback<> ok, Callback<> ng, Callback<> skip);
  void ShowTeamOfService(Callback<> ok, Callback<> ng);
  void SaveKeyword();

 private:
  Ref<TeamOfServiceModal> _modal;
  std::string _keyword;
};

}  // namespace meridian

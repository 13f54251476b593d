#pragma once

#include "net/response.h"
#include "resources/package_catalogue.h"
#include "scenes/gacha/present_box/present_models.h"

namespace meridian::presents {

class PresentPagingController;

/// The presents of one type that have left the box, as the server lists them. The login bonus's
/// history shows its own presents through the same screen.
class PresentBoxHistorySceneController : public Component {
 public:
  static void Describe(Schema<PresentBoxHistorySceneController>& schema);

  /// The history's request: "kelpa/loginhistory" for the login bonus, else "present/history".
  static std::string GetHistoryAction(bool isLoginBonusHistory) {
    return isLoginBonusHistory ? "kelpa/loginhistory" : "present/history";
  }
  static std::string GetTitleKey(int itemType);

  bool isLoginBonusHistory = false;

 private:
  Routine Start() override;

  Ref<PresentPagingController> _presentPagingController;
  Ref<GameObject> _emptyText;
  PackageTextureItem _items;
  PackageTextureCard _cards;
  PackageTextureAvatar _avatars;
};

}  // namespace meridian::presents

#pragma once

#include <string>

#include "ui/modal.h"

namespace meridian {

class Badge;

/// A button of the global menu, with its count.
class MenuPupupButton : public Component {
 public:
  static void Describe(Schema<MenuPupupButton>& schema);

  void SetCount(int count);

 private:
  Ref<Badge> _badge;
};

/// The global menu ("Prefabs/Menu"), which the header and the home screen each hold.
class MenuPopup : public Modal {
 public:
  enum class Destination {
    Belong,
    Friend,
    Present,
    Notice,
    PanelMission,
    Profile,
    Ranking,
    Barterstamp,
    ConfigHelp,
  };

  static void Describe(Schema<MenuPopup>& schema);
  static std::string BadgeTextFormat(int count);

  /// Also refreshes the badges.
  void Show() override;

 private:
  void Awake() override;
  void OnEnable() override { _camera->SetActive(true); }
  void OnDisable() override;
  void Open(Destination destination);
  void OnClickClose() { Close(); }
  void OnTouchEndChangePartnerButton();

  Ref<MenuPupupButton> _presentButton;
  Ref<MenuPupupButton> _friendButton;
  Ref<MenuPupupButton> _panelMissionButton;
  Ref<GameObject> _camera;
  Ref<GameObject> _suspendNotice;
};

}  // namespace meridian

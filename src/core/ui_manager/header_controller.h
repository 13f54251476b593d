#pragma once

#include <string>

#include "platform/scene/component.h"

namespace meridian {

class Canvas;
class MenuPopup;
class Text;

/// The title bar. It keeps its title and buttons across scenes until a screen sets them.
class HeaderController : public Component {
 public:
  static void Describe(Schema<HeaderController>& schema);

  /// Only the UI manager calls it.
  void SetUp();
  /// Runs `cb` a frame later.
  Routine SetUpHeaderUI(bool backButton, bool menuButton, std::string mainName = "None",
                        Callback<> cb = {});
  void SetUpHeaderUIImmidiate(bool backButton, bool menuButton, std::string mainName = "None",
                              Callback<> cb = {});
  /// Widens the title and its plate for a long text.
  void AdjustTitleWidth();

  Ref<GameObject> BackButton() const { return _backButton; }
  /// Replaces the back step for one press, or until a scene is added to the history.
  void SetOnClickBack(Callback<> handler) { _onClickBack = std::move(handler); }
  const Callback<>& OnClickBack() const { return _onClickBack; }
  /// Replaces the global menu for as long as the handler's owner lives. The badge of the global
  /// menu hides meanwhile, since the menu that opens is not the one it speaks of.
  void SetOnClickMenu(Callback<> handler);
  void SetInteractableMenu(bool isInteractable);
  /// Until the next change of the badge total.
  void SetMenuBadgeActive(bool isActive) { _menuBadge->SetActive(isActive); }

  void OnClickBackButton();
  void OnClickMenu();

  Ref<meridian::Canvas> Canvas;

 private:
  void UpdateMenuBadge();

  Ref<GameObject> _backButton;
  Ref<GameObject> _menuButton;
  Ref<GameObject> _menuBadge;
  Ref<MenuPopup> _menuPupup;
  Ref<Text> _mainName;
  Callback<> _onClickBack;
  Callback<> _onClickMenu;
};

}  // namespace meridian

#pragma once

#include "platform/scene/component.h"

namespace meridian {

class Canvas;

/// The menu bar at the foot of the main screens.
class FooterController : public Component {
 public:
  static void Describe(Schema<FooterController>& schema);

  /// Only the UI manager calls it.
  void SetUp();
  /// Shows or hides the bar by its scale, so that it stays active and keeps its marks current.
  /// Hidden, it has no size: nothing of it is drawn or can be touched.
  void SetActive(bool isActive) {
    const float scale = isActive ? 1 : 0;
    Object().SetLocalScale({scale, scale, scale});
  }
  void SetInteractable(bool isInteractable);

  Ref<meridian::Canvas> Canvas;

 private:
  void OnClickMyPage();
  void OnClickMyGacha();
  void OnClickMyEvent();
  void OnClickShop();
  void OnClickCollection();

  Ref<GameObject> _eventMark;
  Ref<GameObject> _shopNewMark;
};

}  // namespace meridian

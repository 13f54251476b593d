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
  /// Sets only the depth scale; the bar stays where it is.
  void SetActive(bool isActive) { Object().SetLocalScale({1, 1, isActive ? 1 : 0}); }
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

#pragma once

#include <string>

#include "events/scenario/story/story_root_scene_controller.h"
#include "ui/modal.h"

namespace meridian {

class Image;
class Text;

namespace scenario_event::story {

/// The choice of the route's ending at its branch: the endings with what each asks, a preview of
/// the one picked, and the way to raise the parameter when it is short.
class RouteMissionConfirmModal : public Modal {
 public:
  static void Describe(Schema<RouteMissionConfirmModal>& schema);
  /// `context` runs the pictures' loads, since the dialog may still be hidden.
  void SetUP(const DataContainer& container, const RouteMission& mission, Component& context,
             Callback<const std::string&> onChoose, Callback<> onRaise);

 private:
  Routine Start() override;
  void OnClickButton(Ref<Modal> modal, int index);
  void SetUPSelection();
  void SetUPPeeping();

  Ref<Button> closeButton;
  Ref<GameObject> selectContents;
  Ref<GameObject> peepingContents;
  Ref<Button> confirmButtonA, confirmButtonB, confirmButtonC;
  Ref<Image> confirmImageA, confirmImageB, confirmImageC;
  Ref<Text> confirmContentsText;
  Ref<GameObject> confirmButtonCLockIcon;
  Ref<Image> peepingImage;
  Ref<Button> peepingBackButton, peepingRouteButton, moveToEventParameterButton;
  Ref<Text> shortEventParameterText;

  const DataContainer* _container = nullptr;
  Option<RouteMission> _mission;
  Ref<Component> _context;
  std::string _selected;
  Callback<const std::string&> _onChoose;
  Callback<> _onRaise;
};

}  // namespace scenario_event::story
}  // namespace meridian

#pragma once

#include <string>

#include "resources/package_catalogue.h"
#include "scenes/story/missions/mission_controller.h"

namespace meridian {
class Button;
class Image;
class Modal;
class Text;
}  // namespace meridian

namespace meridian::story {

/// The choice between the two routes. `OnEvent` tells "a" or "b", or `ItemShop` for a route whose
/// love points are still lacking.
class RouteSelectMissionController : public MissionController {
 public:
  static constexpr char ItemShop[] = "item_shop";

  enum ButtonIndex {
    CloseButton,
    PeepBelovedRouteButton,
    PeepLovingRouteButton,
    SelectBelovedRouteButton,
    SelectLovingRouteButton,
    ReturnTopButtonA,
    ReturnTopButtonB,
  };

  /// What the panel has of one route.
  struct RouteView {
    static void Describe(Schema<RouteView>& schema);

    Ref<Image> peepingButtonImage;
    Ref<GameObject> peeping;
    Ref<Image> peepingImage;
    Ref<Button> selectRoute;
    bool isSelectable = false;
  };

  static void Describe(Schema<RouteSelectMissionController>& schema);

  void Show() override;
  void RespondToButtons(Ref<Modal> modal, int index);

 private:
  Routine Start() override;
  /// Answers the route's line of the message. `letter` is that of its text keys.
  std::string SetUpRoute(RouteView& route, const std::string& letter, std::int64_t lack);
  Routine LoadPicture(Ref<Image> image, std::string route);
  void ShowPage(Ref<GameObject> page);
  void Peep(const RouteView& route);
  void Select(const RouteView& route, const std::string& routeCode);
  Routine Fade(float alpha);

  Ref<GameObject> _dialog;
  Ref<GameObject> _top;
  Ref<Text> _message;
  RouteView _routeA;
  RouteView _routeB;
  PackageTextureMission _pictures;
};

}  // namespace meridian::story

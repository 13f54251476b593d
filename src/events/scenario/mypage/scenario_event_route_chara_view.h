#pragma once

#include <string>
#include <vector>

#include "events/scenario/mypage/route_chara_layout.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

namespace story {
class CharacterImage2D;
class CharacterImageLoaderFactory;
}  // namespace story

namespace scenario_event {

/// A route's characters as layered story figures, tinted with the style's colour and faded in.
/// The calling screen runs its routines.
class ScenarioEventRouteCharaView : public Component {
 public:
  struct RouteChara {
    RouteChara(std::string baseNo, std::string faceType)
        : baseNo(std::move(baseNo)), faceType(std::move(faceType)) {}

    std::string baseNo;
    std::string faceType;
  };

  static void Describe(Schema<ScenarioEventRouteCharaView>& schema);

  /// False as for `LoadPackage`.
  Task<bool> Prepare();
  /// Two side by side for a list of two, else one. Invalid entries are dropped from the list.
  Routine Create(std::vector<RouteChara>& routeCharaList, Color colorDodge);
  Routine CreateCollectMypage(std::vector<RouteChara>& routeCharaList, Color colorDodge);
  Routine CreateCollectChangePartner(std::vector<RouteChara>& routeCharaList, Color colorDodge);
  /// The figures of a carousel's page in front: made anew, at x 0, unless all are shown already.
  Routine ShowPage(std::vector<RouteChara> routeCharaList, Color colorDodge);
  void Clear();
  /// While a page is dragged.
  void SetOffsetX(float diffX);
  void SetPositionX(float x);
  void SetColorDodge(Color colorDodge);
  /// Whether every entry has its figure.
  bool IsLoaded(const std::vector<RouteChara>& routeCharaList) const;
  /// False when no figure could be loaded, so that the screen can show a flat picture instead.
  bool HasFigures() const { return !_charaLayer->GetChildren().empty(); }

 private:
  Routine CreateWith(std::vector<RouteChara>& list, Color colorDodge, RouteCharaLayout layout);
  Routine FadeIn(Ref<story::CharacterImage2D> chara);
  static void SetMaterial(story::CharacterImage2D& chara, Color colorDodge);
  Ref<story::CharacterImageLoaderFactory> GetFactory() const;

  Ref<GameObject> _charaParent;
  /// The figures are its children.
  Ref<GameObject> _charaLayer;
};

/// Keeps the figures of a tall layout on a wider screen.
class ScenarioEventRouteCharaSizeFitter : public Component {
 public:
  void UpdateScale();

 private:
  void Update() override { UpdateScale(); }
  /// The screen changes only with the window's events.
  bool CanRest() override { return true; }
};

}  // namespace scenario_event
}  // namespace meridian

#pragma once

#include <memory>
#include <string>

#include "core/presents/present_catalogue.h"
#include "core/presents/present_pictures.h"
#include "core/screen.h"
#include "events/scenario/partner/change_partner_views.h"

namespace meridian {

class Image;
class ScenarioEventScene;
class Text;

namespace scenario_event {

class ScenarioEventRouteCharaView;

/// The choice of the route, and with it the partner, of the running scenario event. It is the
/// door into the event: a player without a route reaches the my page only through it.
class ScenarioEventChangePartnerController : public Component {
 public:
  static constexpr char ScenarioEventChangePartnerSceneHaderTitle[] =
      "SCENARIO_EVENT_CHANGE_PARTNER_SCENE_HEADER_TITLE";

  struct SceneParam {};

  static void ChangeScene() { EnterScene("EventScenarioEventChangePartnerScene", SceneParam{}); }
  static void Describe(Schema<ScenarioEventChangePartnerController>& schema);

  void PlayDigestStory(const std::string& ticketCd);
  void ReActiveView();
  void OpenEpilogueShop();
  /// The route's figures, when the event's style draws them.
  void ShowRouteCharas(const PartnerPage& page);
  /// Out of the way while the pages are dragged.
  void HideRouteCharas();

 private:
  Routine Start() override;
  Routine SetupHeaderFooter(bool hasRoute);
  void LoadRewardPicture(Ref<Image> image, const Bonus& bonus) const;
  Routine CreateRouteCharas(std::string routeCode);

  Ref<ScenarioEventScene> _eventComponent;
  Ref<GameObject> _screen;
  Ref<Image> backgroundPatternImage;
  Ref<Image> backgroundImage;
  Ref<Image> logoImage;
  Ref<Image> bandBackgroundImage;
  Ref<Text> bandText;
  Ref<ScenarioEventChangePartnerGridViewController> gridViewController;
  Ref<ScenarioEventChangePartnerDetailView> detailView;
  Ref<ScenarioEventRouteCharaView> _routeCharaView;
  Template digestStoryPlayer;

  std::shared_ptr<const ScenarioEvent> _mst;
  PackageTextureChara _packageChara;
  PackageVoiceEvent _packageVoiceEvent;
  PackageVoiceCommon _packageVoiceCommon;
  PackageVoiceStory _packageVoiceStory;
  std::shared_ptr<const PartnerChoiceState> _state;
  RoutineHandle _figures;
  PresentCatalogue _presents;
  PresentPictures _presentPictures;
};

}  // namespace scenario_event

using scenario_event::ScenarioEventChangePartnerController;

}  // namespace meridian

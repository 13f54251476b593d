#pragma once

#include <string>

#include "events/common/models/style.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"

namespace meridian {

class Image;
class Text;

namespace scenario_event {
class ScenarioEventRouteCharaView;
}

/// The authors' preview of a scenario event's style (the debug menu's event panel opens it): the
/// running event's band, banner, two route keepers tinted with the colour dodge, and both logos,
/// on a sample of the event's screens.
class EventStyleTest : public Component {
 public:
  /// One route character to preview.
  struct CharaInfo {
    std::string _baseNo;
    std::string _faceType;

    bool operator==(const CharaInfo&) const = default;
  };

  /// The sample screen's parts that the style tunes.
  struct UIRef {
    /// Writes the style into the sample screen.
    void Update(const events::Style& style) const;

    Ref<scenario_event::ScenarioEventRouteCharaView> _routeCharaView;
    Ref<Image> _bandBG;
    Ref<Text> _bandText;
    Ref<Text> _bannerText;
    Ref<GameObject> _logo;
    Ref<GameObject> _logoEpilog;
  };

  static constexpr char SceneName[] = "EventStyleTestScene";
  static void ChangeScene();
  static void Describe(Schema<EventStyleTest>& schema);
  /// Whether a character can be previewed: the name of a figure and a face.
  static bool IsPreviewable(const CharaInfo& chara);

 private:
  Routine Start() override;
  /// Draws the two characters again once either, or the layout, has changed.
  void Update() override;
  Routine LoadRouteChara();
  void OnClickBack();

  UIRef Ui() const {
    return {_routeCharaView, _bandBG, _bandText, _bannerText, _logo, _logoEpilog};
  }

  Ref<scenario_event::ScenarioEventRouteCharaView> _routeCharaView;
  Ref<Image> _bandBG;
  Ref<Text> _bandText;
  Ref<Text> _bannerText;
  Ref<GameObject> _logo;
  Ref<GameObject> _logoEpilog;
  bool _isCollectEvent = false;
  CharaInfo _chara01;
  CharaInfo _chara02;
  /// Set once the event's characters are drawn; the copies are of what was drawn.
  bool _isInit = false;
  bool _tmpIsCollectEvent = false;
  CharaInfo _tmpChara01;
  CharaInfo _tmpChara02;
  events::Style _style = events::Style::Fallback();
  Ref<Image> _background;
  Ref<Image> _bannerImage;
  Ref<Image> _logoImage;
  Ref<Image> _logoEpilogImage;
  Ref<Image> _epilogBackground;
  Ref<Text> _eventTitle;
  PackageTextureScenarioevent _package;
  /// The figures' pictures.
  PackageTextureChara _packageChara;
};

}  // namespace meridian

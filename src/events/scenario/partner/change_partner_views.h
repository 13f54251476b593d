#pragma once

#include <string>
#include <vector>

#include "events/common/models/style.h"
#include "events/scenario/partner/scenario_event_change_partner_models.h"
#include "resources/package_catalogue.h"
#include "ui/views/carousel_pages.h"
#include "ui/views/grid_view.h"

namespace meridian {

class Button;
class Image;
class Row;
class Text;

namespace scenario_event {

class ScenarioEventChangePartnerConfirmModal;
class ScenarioEventChangePartnerController;
class ScenarioEventChangePartnerDetailView;
class StoryProgressModal;

struct PartnerChoiceState {
  PackageTextureScenarioevent packageTextureScenarioevent;
  events::Style style = events::Style::Fallback();
  /// The style draws figures and they could be loaded; else the pages show flat pictures.
  bool drawsFigures = false;
  /// Its route is empty before the first choice.
  UserStatus status;
  StoryList storylist;
};

using PartnerPage = ScenarioEventChangePartnerGridViewModel;

/// One route's picture on the carousel.
class ScenarioEventChangePartnerGridViewCell : public GridViewCell<PartnerPage> {
 public:
  static void Describe(Schema<ScenarioEventChangePartnerGridViewCell>& schema);
  void UpdateContent(const PartnerPage& page) override;

 private:
  Ref<Image> routeImage;
};

/// The routes on the carousel, one page each. It sits on the carousel's strip.
class ScenarioEventChangePartnerGridViewController : public CarouselPages<PartnerPage> {
 public:
  static void Describe(Schema<ScenarioEventChangePartnerGridViewController>& schema);

  void SetData(std::vector<PartnerPage> pages) { SetPages(std::move(pages)); }
  /// Back on the page that was in front, as after a digest.
  void ReloadView() { JumpTo(GetActiveDataIndex()); }
  /// The centred route's "route_select" voice.
  void PlayVoice();
  void PlayVoiceInner(const PartnerPage& page, std::string_view timing);
  void OnShowModal(const PartnerPage& page) { PlayVoiceInner(page, "route_select_modal"); }

 private:
  void OnLeavePage() override;
  void OnShowPage(const PartnerPage& page, bool hasTurned) override;

  Ref<ScenarioEventChangePartnerDetailView> _scenarioEventetailView;
};

/// The panel under the centred page: the route, its rewards and what can be done with it.
class ScenarioEventChangePartnerDetailView : public Component {
 public:
  static void Describe(Schema<ScenarioEventChangePartnerDetailView>& schema);

  void UpdateContent(const PartnerPage& page);
  void SetShown(bool isShown);
  /// Loads a reward's picture; the screen's present database does it.
  std::function<void(Ref<Image>, const Bonus&)> loadRewardPicture;

 private:
  Routine Start() override;
  void OnClickSelectRouteButton();
  void OnClickDigestButton();
  void OnClickStoryStatusButton();
  void OnClickEpilogButton();
  static std::string BonusNameDisplayFormat(const std::string& name);

  Ref<ScenarioEventChangePartnerController> root;
  Ref<Text> routeTitle;
  Ref<Text> routeDescription;
  Ref<Image> bonusImage1, bonusImage2, bonusImage3;
  Ref<Text> bonusTitle1, bonusTitle2, bonusTitle3;
  Ref<Row> bonusRoot;
  Ref<Button> epilogButton;
  Ref<Button> routeSelectButton;
  Ref<GameObject> subSelectButtonPosition;
  Ref<ScenarioEventChangePartnerConfirmModal> _confirmModal;
  Ref<StoryProgressModal> _storyProgressModal;
  Ref<ScenarioEventChangePartnerGridViewController> _viewController;

  Option<PartnerPage> _viewmodel;
  Vec2 _selectButtonPosition{};
  float _authoredSpacing = 0;
};

}  // namespace scenario_event
}  // namespace meridian

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/presents/present_pictures.h"
#include "events/common/models/style.h"
#include "events/scenario/common/replies.h"
#include "events/scenario/event_mst.h"
#include "resources/package_catalogue.h"
#include "scenes/shop/purchase/user_status.h"
#include "ui/views/carousel_pages.h"

namespace meridian {

class Button;
class Image;
class ScenarioEventScene;
class Text;

namespace scenario_event {

class ScenarioEventEpilogShopSceneController;
class ScenarioEventRouteCharaView;

/// One epilogue of the shop: the master's entry with the player's standing.
struct EpilogPage {
  EventEpilog::Epilog epilog;
  std::string title;
  /// The voice of its "story/special" entry, played when the page comes to the front.
  std::string voiceSheet;
  std::string voiceCode;
  /// The avatar item that comes with it, by the avatar master; empty for none.
  std::string avatarItemName;
  std::int64_t charmValue = 0;
  EpilogGet::Epilog::PurchaseStatus status = EpilogGet::Epilog::PurchaseStatus::Disable;
};

/// The epilogues that "event/epilogue/get" offers, in its order, each with the master's entry and
/// its standing; one that the master lacks is left out with a warning.
std::vector<EpilogPage> ListEpilogPages(const ScenarioEvent& mst, const EpilogGet& reply,
                                        const JsonObject& specialStories,
                                        const JsonObject& avatarItems = {});

/// One epilogue's page: its route's picture, or nothing where the route's figures stand behind.
class EpilogShopCell : public GridViewCell<EpilogPage> {
 public:
  static void Describe(Schema<EpilogShopCell>& schema);
  void UpdateContent(const EpilogPage& page) override;

 private:
  Ref<ScenarioEventEpilogShopSceneController> _controller;
  Ref<Image> _picture;
};

/// The epilogues on the carousel, and the panel that tells of the one in front and sells it.
class EpilogShopCarousel : public CarouselPages<EpilogPage> {
 public:
  static void Describe(Schema<EpilogShopCarousel>& schema);
  /// The voice of the page in front, in place of any other; nothing when it has none.
  void PlayVoice() const;

 private:
  void OnLeavePage() override;
  void OnShowPage(const EpilogPage& page, bool hasTurned) override;
  void OnClickBuy();
  void OnClickRead();
  void OnClickFreeDigest();
  void OnClickBonus();

  Ref<ScenarioEventEpilogShopSceneController> _controller;
  Ref<GameObject> _detail;
  Ref<Image> _thumbnail;
  Ref<Text> _title;
  Ref<Text> _preview;
  Ref<Text> _price;
  Ref<Text> _state;
  /// The event's notice about its epilogues.
  Ref<Text> _information;
  Ref<Button> _buyButton;
  Ref<Button> _readButton;
  Ref<Button> _digestButton;
  /// The avatar item that comes with the epilogue: its picture, which opens its details.
  Ref<Button> _bonusButton;
  Ref<Image> _bonusPicture;
};

/// The epilogues of the running event's routes: one is sold, for gems, once its route has been
/// read to an ending, and read from here once bought.
class ScenarioEventEpilogShopSceneController : public Component {
 public:
  static void Describe(Schema<ScenarioEventEpilogShopSceneController>& schema);

  void Buy(const EpilogPage& page);
  /// A bought epilogue is kept among its keeper's saved stories, and read there.
  void Read(const EpilogPage& page);
  /// Plays the epilogue's free digest and comes back to the shop, where the page speaks again.
  void PlayFreeDigest(const std::string& ticketCode);
  const PackageTextureChara& CharaPictures() const { return _packageChara; }
  const PackageTextureAvatar& AvatarPictures() const { return _packageAvatar; }
  const std::string& Notice() const { return _notice; }
  /// The avatar item that comes with the epilogue: its picture, name and charm.
  void ShowBonusDetails(const EpilogPage& page);
  /// The route's picture of the epilogue's page, clear when the figures are drawn instead.
  void LoadPagePicture(const EpilogPage& page, Ref<Image> image, Component& owner) const;
  /// The figures of the epilogue's keeper, when the event's style draws them.
  void ShowRouteCharas(const EpilogPage& page);
  /// Out of the way while the pages are dragged.
  void HideRouteCharas();

 private:
  Routine Start() override;
  Routine Load();
  Routine Purchase(EpilogPage page);
  Routine ShowEpilogueBonuses();
  Routine ShowBonus(EpilogPage page);
  Routine CreateRouteCharas(std::string eventCharaCd);
  /// Whether the style's figures can be drawn, found with the first page shown.
  Routine PrepareRouteCharas(const EpilogPage& first);

  Ref<ScenarioEventScene> _eventComponent;
  Ref<EpilogShopCarousel> _list;
  Ref<Text> _gems;
  Ref<Text> _band;
  Ref<Image> _background;
  Ref<ScenarioEventRouteCharaView> _routeCharaView;
  /// The bonus of all the epilogues, shown when the event has one.
  Ref<Image> _allEpilogueBonus;
  Template _digestStoryPlayer;
  Template _bonusDetailsModal;

  std::shared_ptr<const ScenarioEvent> _mst;
  JsonObject _specialStories;
  std::string _notice;
  events::Style _style = events::Style::Fallback();
  bool _figuresTried = false;
  bool _drawsFigures = false;
  RoutineHandle _figures;
  shop::UserStatus _userStatus;
  /// The pictures of what the bonus of all the epilogues holds.
  PresentPictures _presentPictures;
  PackageTextureScenarioevent _packageScenarioEvent;
  PackageTextureChara _packageChara;
  PackageTextureAvatar _packageAvatar;
};

}  // namespace scenario_event
}  // namespace meridian

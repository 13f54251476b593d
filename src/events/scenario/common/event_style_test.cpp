/*
 * Dresses a sample screen in the active event's style and redraws its two route characters when
 * they or the layout change. Start loads the packages, then the style, pictures and banner that
 * depend on them, picks the characters and awaits LoadRouteChara before it reveals the screen.
 * LoadRouteChara notes what it is about to draw in the _tmp fields, and Update compares against
 * those notes to decide on another draw.
 */
#include "events/scenario/common/event_style_test.h"

#include "core/screen.h"
#include "events/common/assets_loader.h"
#include "events/common/requests/error_handler.h"
#include "events/common/views/banners.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/mypage/scenario_event_route_chara_view.h"
#include "events/scenario/scenario_event_manager.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"

namespace meridian {

MERIDIAN_COMPONENT(EventStyleTest);

void EventStyleTest::ChangeScene() { EnterScene(SceneName, {}); }

// The two characters and the _tmp copies are not described here: Start fills the former from the
// event, LoadRouteChara the latter.
void EventStyleTest::Describe(Schema<EventStyleTest>& schema) {
  using Self = EventStyleTest;
  schema.Field("_routeCharaView", &Self::_routeCharaView);
  schema.Field("_bandBG", &Self::_bandBG);
  schema.Field("_bandText", &Self::_bandText);
  schema.Field("_bannerText", &Self::_bannerText);
  schema.Field("_logo", &Self::_logo);
  schema.Field("_logoEpilog", &Self::_logoEpilog);
  schema.Field("_isCollectEvent", &Self::_isCollectEvent);
  schema.Field("_background", &Self::_background);
  schema.Field("_bannerImage", &Self::_bannerImage);
  schema.Field("_logoImage", &Self::_logoImage);
  schema.Field("_logoEpilogImage", &Self::_logoEpilogImage);
  schema.Field("_epilogBackground", &Self::_epilogBackground);
  schema.Field("_eventTitle", &Self::_eventTitle);
  schema.Handler("OnClickBack", &Self::OnClickBack);
}

// Leaves _routeCharaView alone: its colour dodge is applied when LoadRouteChara creates the
// figures.
void EventStyleTest::UIRef::Update(const events::Style& style) const {
  _bandBG->SetColor(style.band_base.background_color);
  _bandText->SetColor(style.band_base.font_color);
  _bannerText->SetColor(style.banner.font_color);
  _logo->SetAnchoredPosition(style.logo.normal.pos);
  _logo->SetSizeDelta(style.logo.normal.size);
  _logoEpilog->SetAnchoredPosition(style.logo.epilog.pos);
  _logoEpilog->SetSizeDelta(style.logo.epilog.size);
}

Routine EventStyleTest::Start() {
  co_await CoverScreen();
  // The debug menu makes the event active before it opens the preview.
  const auto mst = ScenarioEventManager::Instance().ActiveEvent();
  // Without an event the package load is not even tried. This way out leaves _isInit false, so
  // Update stays idle afterwards.
  if (!mst || !co_await LoadPackage({_package, _packageChara})) {
    Reveal();
    co_return;
  }
  _style = events::Style::FromFile(co_await events::AssetsLoader::LoadStyle(_package, *mst));
  _eventTitle->SetText(mst->title);
  _bandText->SetText(scenario_event::Formatter::FormatBasicEventPeriod(*mst));
  _bannerText->SetText(Localize("SCENARIO_EVENT_BANNER_LIMIT_TIME_FORMAT", "12", "00"));
  Ui().Update(_style);
  using events::AssetsLoader::SyncLoadSprite;
  // The flag says which pictures the event has: with it a common background, one logo file for
  // both logos and an epilogue background, without it only the my-page background. The logos are
  // hidden below in the second case, as nothing was loaded for them.
  if (_style.isResourceOpt) {
    co_await SyncLoadSprite(_package, *mst, _background, "common/bg.png");
    co_await SyncLoadSprite(_package, *mst, _logoImage, "common/logo.png");
    co_await SyncLoadSprite(_package, *mst, _logoEpilogImage, "common/logo.png");
    co_await SyncLoadSprite(_package, *mst, _epilogBackground, "scenes/epilog/bg.png");
  } else {
    co_await SyncLoadSprite(_package, *mst, _background, "scenes/mypage/bg.png");
  }
  _logo->SetActive(_style.isResourceOpt);
  _logoEpilog->SetActive(_style.isResourceOpt);

  const auto banners = co_await RequestUser(
      this, {scenario_event::EventAction(scenario_event::ActionNames::EventBannerList, *mst)});
  if (banners) {
    const events::BannerList list(banners->GetObject(scenario_event::ActionNames::EventBannerList),
                                  banners->GetTimestamp());
    // An empty list has no front to read. A failed request or an empty list leaves the banner
    // picture as it was, and the preview goes on.
    if (!list.banner_list.empty()) {
      co_await SyncLoadSprite(
          _package, *mst, _bannerImage,
          "common/banners/" + list.banner_list.front().event_banner_cd + "_0.png");
    }
  }

  // The first two keepers of the event, as the partner choice shows them.
  CharaInfo* slots[] = {&_chara01, &_chara02};
  // Counts filled slots, not characters seen: if the first of three cannot be previewed, the
  // second and third take the slots. A slot left over stays empty, which IsPreviewable refuses.
  int filled = 0;
  for (const auto& chara : mst->event_chara) {
    if (filled == 2) break;
    const CharaInfo info{chara.base_no, chara.face_type};
    if (IsPreviewable(info)) *slots[filled++] = info;
  }
  co_await LoadRouteChara();
  Reveal();
}

bool EventStyleTest::IsPreviewable(const CharaInfo& chara) {
  // A figure's name has four pieces, as "keeper_1_stand_a": letters and digits between "_".
  const std::string& name = chara._baseNo;
  // Counting starts at one for the piece before the first "_", so "keeper_1_stand_a" with three of
  // them gives 4. Starting previous at "_" refuses a leading one; "a_b_c_" also counts 4 but fails
  // the last test for its empty final piece.
  int pieces = 1;
  char previous = '_';
  for (const char c : name) {
    const bool isPlain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c == '_') {
      if (previous == '_') return false;
      ++pieces;
    } else if (!isPlain) {
      return false;
    }
    previous = c;
  }
  return pieces == 4 && previous != '_' && !chara._faceType.empty();
}

void EventStyleTest::Update() {
  // Keeps a redraw from starting while Start is still loading the style.
  if (!_isInit) return;
  if (_isCollectEvent == _tmpIsCollectEvent && _chara01 == _tmpChara01 && _chara02 == _tmpChara02) {
    return;
  }
  StartRoutine(LoadRouteChara());
}

Routine EventStyleTest::LoadRouteChara() {
  // Noted before the first wait, so a change made during the draw differs from the notes and
  // brings another one. Standing before the view check, they also stop Update from starting again
  // over a missing view.
  _isInit = true;
  _tmpIsCollectEvent = _isCollectEvent;
  _tmpChara01 = _chara01;
  _tmpChara02 = _chara02;
  const auto view = _routeCharaView;
  if (!view) co_return;
  // Cleared before the characters are checked, so that two unusable ones leave an empty view and
  // not the old figures.
  view->Clear();
  std::vector<scenario_event::ScenarioEventRouteCharaView::RouteChara> charas;
  for (const CharaInfo* chara : {&_chara01, &_chara02}) {
    if (IsPreviewable(*chara)) charas.emplace_back(chara->_baseNo, chara->_faceType);
  }
  if (charas.empty() || !co_await view->Prepare()) co_return;
  const Color dodge = _style.chara.color_dodge;
  co_await (_isCollectEvent ? view->CreateCollectMypage(charas, dodge)
                            : view->Create(charas, dodge));
}

void EventStyleTest::OnClickBack() { ReturnToPreviousScene(); }

}  // namespace meridian

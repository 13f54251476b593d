/*
 * Draws the rows, lists and tabs of the event screen. A list gets its banners from `Show`, and a
 * row is filled through `UpdateContent`, which picks the normal or the promotion half and keeps
 * the banner's action for a later tap. Normal pictures come from the banner package, promotion
 * pictures by download. A row can be refilled with another banner, so a fill must reset whatever
 * the earlier one may have left behind.
 */
#include "scenes/home/event_top/event_top_views.h"

#include "core/actions/action_runner.h"
#include "foundation/engine/game_object_extension.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "scenes/home/event_top/event_top_image_loader.h"
#include "scenes/notices/promotion/hl_round_banner_request.h"
#include "ui/localize.h"

namespace meridian::event_top {

MERIDIAN_COMPONENT(EventTopCell);
MERIDIAN_COMPONENT(EventTopListView);
MERIDIAN_COMPONENT(EventTopTabView);
MERIDIAN_COMPONENT(EventTopTabViewController);

void EventTopCell::Describe(Schema<EventTopCell>& schema) {
  using Self = EventTopCell;
  schema.Field("_hlRoundBannerRequest", &Self::_hlRoundBannerRequest);
  schema.Field("_imageLoader", &Self::_imageLoader);
  schema.Field("_normal", &Self::_normal);
  schema.Field("_image", &Self::_image);
  schema.Field("_description", &Self::_description);
  schema.Field("_limitText", &Self::_limitText);
  schema.Field("_inSessionText", &Self::_inSessionText);
  schema.Field("_bannerAppealAnim01", &Self::_bannerAppealAnim01);
  schema.Field("_bannerAppealAnim02", &Self::_bannerAppealAnim02);
  schema.Field("_round", &Self::_round);
  schema.Field("_roundImage", &Self::_roundImage);
  schema.Field("_roundText", &Self::_roundText);
  schema.Handler("OnPressContents", &Self::OnPressContents);
}

void EventTopCell::UpdateContent(const Banner& banner) {
  // Copied, because the tap comes after this call, when `banner` may be gone.
  _scene = banner.Scene;
  _download.Stop();  // It would put an earlier banner's picture into this row.
  const bool isNormal = banner.Type == Banner::BannerType::Normal;
  // A promotion banner does not play the appeal animations, whatever its flag.
  const bool isImportant = isNormal && banner.ImportantFlg != 0;
  _normal->SetActive(isNormal);
  _round->SetActive(!isNormal);
  _bannerAppealAnim01->SetActive(isImportant);
  _bannerAppealAnim02->SetActive(isImportant);
  if (isNormal) return ShowNormal(banner);
  ShowPromotion(banner);
}

void EventTopCell::ShowNormal(const Banner& banner) {
  _description->SetText(banner.Description);
  _limitText->SetText(banner.ToLimitFormat());
  // The parents are switched, so that each label takes its surroundings along. Exactly one of the
  // two shows: with `End` 0 the limit is hidden and the in-session label appears.
  _limitText->Object().GetParent()->SetActive(!banner.InDefilePeriod());
  _inSessionText->Object().GetParent()->SetActive(banner.InDefilePeriod());
  _imageLoader->LoadTexture(_image, banner);
}

// The handle is kept so that the next `UpdateContent` can stop a download that is still running.
void EventTopCell::ShowPromotion(const Banner& banner) {
  _roundText->SetText(banner.Description);
  // On the client, since the row's page may be hidden before the picture has arrived.
  _download = _hlRoundBannerRequest->StartRoutine(
      _hlRoundBannerRequest->DownloadRoundBannerImage(banner.ImageURL, _roundImage));
}

void EventTopCell::OnPressContents() { ActionRunner::Run({_scene.Name, _scene.Params}, *this); }

void EventTopListView::Describe(Schema<EventTopListView>& schema) {
  schema.Inherit<ListViewBase>();
  schema.Field("_emptyNotice", &EventTopListView::_emptyNotice);
}

void EventTopListView::Show(std::vector<Banner> banners) {
  // Must be read before the move below, which may leave the vector empty.
  _emptyNotice->SetActive(banners.empty());
  LoadData(std::move(banners));
}

void EventTopTabView::UpdateContent(const EventTopTabContent& content) {
  GetTabTitle()->SetText(content.Title);
}

void EventTopTabViewController::Describe(Schema<EventTopTabViewController>& schema) {
  schema.Inherit<TabBarBase>();
  schema.Field("_pages", &EventTopTabViewController::_pages);
}

Routine EventTopTabViewController::Start() {
  // The order must match `_pages`, since `OnClickTab` picks the page by the tab's index: index 2
  // is the gacha tab and needs the page with the gacha list.
  for (const char* key :
       {"EVENT_TOP_TAB_ALL", "EVENT_TOP_TAB_EVENT", "EVENT_TOP_TAB_GACHA", "EVENT_TOP_TAB_OTHER"}) {
    tabDatas.push_back({Localize(key)});
  }
  UpdateContents();
  co_return;
}

void EventTopTabViewController::OnClickTab(int index) {
  TabViewController::OnClickTab(index);
  ShowOnly(_pages, index);
}

}  // namespace meridian::event_top

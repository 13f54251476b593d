/*
 * Holds one carousel page, which knows its banner's code and answers taps, and the marker that is
 * switched on for important banners. Init has to come before either load, because the picture's
 * path is built from the stored code.
 */
#include "scenes/home/banners/my_page_banner.h"

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "ui/pictures.h"

namespace meridian::home {

MERIDIAN_COMPONENT(MyPageBanner);
MERIDIAN_COMPONENT(MyPageBannerAppealControl);

void MyPageBanner::Init(std::string code, bool isImportant, Callback<> onClickAction) {
  _bannerCode = std::move(code);
  _isImportant = isImportant;
  GetComponent<Button>()->OnClick.AddListener(this, [this, onClickAction] {
    // The flag is read at the moment of the click, not when the listener is added, so a drag that
    // starts later still silences the tap.
    if (!_isDraging) onClickAction();
  });
}

void MyPageBanner::LoadTexture(const PackageDataRequest& package) {
  LoadPicture(GetComponent<Image>(), package, "/banner/" + _bannerCode + "_0.png");
}

void MyPageBanner::LoadTextureAtEventCode(const PackageDataRequest& package,
                                          const std::string& eventCode) {
  // Code b01 of event ev7 gives /ev7/common/banners/b01_0.png.
  LoadPicture(GetComponent<Image>(), package,
              "/" + eventCode + "/common/banners/" + _bannerCode + "_0.png");
}

void MyPageBannerAppealControl::Describe(Schema<MyPageBannerAppealControl>& schema) {
  schema.Field("_bannerAppealAnim01", &MyPageBannerAppealControl::_bannerAppealAnim01);
  schema.Field("_bannerAppealAnim02", &MyPageBannerAppealControl::_bannerAppealAnim02);
}

void MyPageBannerAppealControl::Show(bool isShown) {
  _bannerAppealAnim01->SetActive(isShown);
  _bannerAppealAnim02->SetActive(isShown);
}

}  // namespace meridian::home

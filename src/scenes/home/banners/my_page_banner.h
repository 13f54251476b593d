#pragma once

#include <string>

#include "platform/scene/templates/schema.h"
#include "resources/package_data_request.h"

namespace meridian::home {

/// One page of the carousel. Its object also has a button and an image.
class MyPageBanner : public Component {
 public:
  void Init(std::string code, bool isImportant, Callback<> onClickAction = {});

  /// Empty before `Init`.
  const std::string& GetBannerCode() const { return _bannerCode; }
  bool IsImportant() const { return _isImportant; }
  void SetDraging(bool isDraging) { _isDraging = isDraging; }

  void LoadTexture(const PackageDataRequest& package);
  void LoadTextureAtEventCode(const PackageDataRequest& package, const std::string& eventCode);

 private:
  std::string _bannerCode;
  bool _isImportant = false;
  bool _isDraging = false;
};

/// The marker that plays over an important banner.
class MyPageBannerAppealControl : public Component {
 public:
  static void Describe(Schema<MyPageBannerAppealControl>& schema);

  void SetActiveBannerAppeal(const MyPageBanner& banner) { Show(banner.IsImportant()); }
  void SetInactiveBannerAppeal() { Show(false); }

 private:
  void Show(bool isShown);

  Ref<GameObject> _bannerAppealAnim01;
  Ref<GameObject> _bannerAppealAnim02;
};

}  // namespace meridian::home

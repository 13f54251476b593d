#pragma once

#include "foundation/json/json.h"
#include "scenes/notices/promotion/hl_round_banner_request.h"
#include "ui/modal.h"

namespace meridian {
class RawImage;
}

namespace meridian::home {

/// Offers the starter pack of a new player's first 48 hours.
class MypageNew48SaleModal : public Modal {
 public:
  static void Describe(Schema<MypageNew48SaleModal>& schema);

  /// By the data of "kelpa/new48": at first, and then once for each day of the offer.
  static bool IsDue(const JsonObject& status);
  static void RememberShown(const JsonObject& status);

  /// The dialog is inactive until it shows, so the load runs on `context`.
  void Init(Component& context, Callback<> doneInitialize);

 private:
  Routine InitSync(Callback<> doneInitialize);
  void OnPressNew48SalePage();

  Ref<RawImage> _new48SalePageButton;
  Ref<RawImage> _characterImage;
  Ref<Text> _contentText;
};

/// Advertises another of the publisher's games.
class MypageRoundModal : public Modal {
 public:
  using Result = HlRoundBannerRequest::HlRoundBannerResult;

  static void Describe(Schema<MypageRoundModal>& schema);

  void Init(Result roundBannerResult, Component& context, Callback<> doneInitialize);

 private:
  Routine InitSync(Result result, Callback<> doneInitialize);
  void OnPressContents();

  Ref<Button> _roundModalButton;
  Ref<HlRoundBannerRequest> _hlRoundImageRequest;
  std::string _code;
};

}  // namespace meridian::home

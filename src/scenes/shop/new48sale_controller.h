/*
 * Declares the starter pack's screen, which keeps the pack as an optional product beside the
 * status object it came with. The purchase handler and routine take the product as an argument,
 * while the button's own handler takes none.
 */
#pragma once

#include <memory>

#include "core/screen.h"
#include "foundation/json/json.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/shop/gem_shop/gem_shop_models.h"

namespace meridian {

class Button;
class Image;
class StorePurchaseFlow;
class Text;

/// The starter pack of the first 48 hours, bought with money through the store.
class New48saleController : public Component {
 public:
  struct SceneParam {
    std::string code;
  };

  static void Describe(Schema<New48saleController>& schema);

  static void ChangeScene(std::string code = {}) {
    EnterScene("New48saleScene", SceneParam{std::move(code)});
  }

  // Both are defined outside the header because the std::unique_ptr member needs the complete
  // StorePurchaseFlow to be destroyed, and only its name is known here.
  New48saleController();
  ~New48saleController() override;

  void OnPressNew48AnnounceBtn();
  void OnPressNew48PurchaseBtn(const GemShopData& entry);

 private:
  Routine Start() override;
  Routine ShowPack(JsonObject new48Status);
  Routine Purchase(GemShopData entry);
  Routine Refresh();
  void OnPressPurchaseButton();

  std::unique_ptr<StorePurchaseFlow> _flow;
  NotPackageTextureDownload _pictures;
  Option<GemShopData> _gemShopData;
  JsonObject _new48Status;

  Ref<Image> _headline;
  Ref<Image> _body;
  Ref<Image> _purchaseButton;
  Ref<Button> _purchaseButtonControl;
  Ref<Image> _thumbnail;
  Ref<Text> _cellTitle;
  Ref<Text> _remainTimeTitle;
  Ref<Text> _remainTimeText;
  Ref<GameObject> _attentionEventModal;
};

}  // namespace meridian

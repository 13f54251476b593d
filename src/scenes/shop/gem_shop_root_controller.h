/*
 * Declares the gem shop's screen, its product list and the cell that shows one product.
 * ChangeScene is the way in, and the version string decides whether it enters this scene or the
 * web shop. A GemShopData entry is what passes between these types: the list holds them, a cell
 * shows one, and the controller's purchase handlers take one. The controller owns the purchase
 * flow and the pictures, and lends the pictures out by const reference.
 */
#pragma once

#include <memory>

#include "core/screen.h"
#include "net/client_conf.h"
#include "net/response.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/shop/gem_shop/gem_shop_models.h"
#include "scenes/shop/gem_shop_3razid_controller.h"
#include "scenes/shop/purchase/user_status.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
namespace shop {
class PurchaseFinishDialogController;
}
class Image;
class MinorsDialogController;
class StorePurchaseFlow;
class Text;
struct MinorDialogData;

class GemListViewController : public DataListView<GemShopData> {
 public:
  float CellHeightAtIndex(int index) override;
};

/// A product row, or the picture above a sale.
class GemListViewCell : public ListViewCell<GemShopData> {
 public:
  static void Describe(Schema<GemListViewCell>& schema);

  void UpdateContent(const GemShopData& entry) override;

 private:
  void OnClickButton();

  Ref<Image> _grapArea;
  Ref<Image> _icomImage;
  Ref<Text> _titleLabel;
  Ref<Text> _descriptionLabel;
  Ref<Button> _button;
  Ref<Text> _buttonText;
  GemShopData _entry;
};

/// The shop of gems, bought with money through the store.
class GemShopRootController : public Component {
 public:
  struct SceneParam {
    /// Runs when one of the shop's error dialogs is dismissed.
    Callback<> OnPressBackButton;
  };

  static void Describe(Schema<GemShopRootController>& schema);

  /// A build for the outside payment provider opens its web shop instead.
  static void ChangeScene(SceneParam param = {}) {
    // The text may stand at any place in the version, so "1.2.0-3razid" matches as well as
    // "3razid". On a match the param is dropped, so OnPressBackButton is not passed on, and the
    // web shop gets an empty code.
    if (Repository::GetVersion().find("3razid") != std::string::npos) {
      return GemShop3razidController::ChangeScene();
    }
    EnterScene("GemShopScene", std::move(param));
  }

  // StorePurchaseFlow is only forward-declared here, and destroying a std::unique_ptr needs the
  // complete type. The constructor and destructor must therefore be defined where the flow's own
  // header is included, not inline in this class.
  GemShopRootController();
  ~GemShopRootController() override;

  const PackageTextureShopBilling& GetPictures() const { return _pictures; }
  void OnClickBilllingButton(const GemShopData& entry);
  void OnClickNew48Button(const GemShopData& entry);
  void OnClickRestoreButton();
  void OnClickTermsButton();
  void OnClickNotationButton();
  void OnAgreeMinorDialog(const MinorDialogData& data);
  void OnDeclineMinorDialog(const MinorDialogData& data);

 private:
  Routine Start() override;
  Task<bool> RequestUserApi();
  void SetGemLabel();
  void SetGemShopData();
  Routine RequestUserStatusApi(bool showCompleteDialog);
  Routine ShowCompleteBuyItemDialog(std::string text, bool visibleChangeViewer);
  void ShowMinorsDialog(const GemShopData& entry);
  static void Leave();

  std::unique_ptr<StorePurchaseFlow> _flow;
  PackageTextureShopBilling _pictures;
  shop::UserStatus _userStatus;
  shop::UserStatus _userStatusAfterBuyPoint;
  Response _userApiResponse;
  Option<GemShopData> _waitingForConsent;

  Ref<GemListViewController> _gemListViewController;
  Ref<Text> _gemLabel;
  Ref<GameObject> _restoreButton;
  Template _minorsDialog;
  Template _completeDialog;
  Ref<MinorsDialogController> _minorsDialogInstance;
  Ref<shop::PurchaseFinishDialogController> _textOnlyDialog;
};

}  // namespace meridian

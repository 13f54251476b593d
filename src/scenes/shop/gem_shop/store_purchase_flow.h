#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/recoverable_error.h"
#include "net/request_data.h"
#include "net/response.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/template.h"
#include "scenes/shop/gem_shop/gem_shop_models.h"
#include "scenes/shop/gem_shop/purchaser.h"

namespace meridian {

class Modal;
struct HttpResponse;

/// A purchase with money through the store, as the gem shop and the 48-hour pack run it: the
/// server's payment token, the store's sheet, the receipt to "shop/buypoint", and only after the
/// grant the store's confirmation. A purchase that the server has not granted stays open in the
/// store, which delivers it again at the next start of either screen.
class StorePurchaseFlow : public Tracked, public Purchaser::IPurchaseListener {
 public:
  enum class GemShopErrorCode {
    ErrorProcessPurchase = 16000,
    ErrorRetryBuyPoint = 16001,
    ErrorBuyPoint = 16002,
    ErrorCommunication = 17000,
    ErrorCommunicationDisposed = 17001,
  };

  /// What differs between the screens.
  struct Host {
    /// Where the dialogs that lead out go when dismissed.
    std::function<void()> leave;
    /// After a grant: the refresh and the completion dialog, with or without the gem viewer.
    std::function<void(bool showCompleteDialog)> onGranted;
    /// Whether a purchase of this visit is completed with the gem viewer.
    bool showsCompleteDialog = true;
    /// Whether a refusal that no status handler answered also gets the shop's own dialog, which
    /// leads to the title.
    bool answersRefusals = true;
  };

  explicit StorePurchaseFlow(Host host) : _host(std::move(host)) {}
  ~StorePurchaseFlow() override { _purchaser.Dispose(); }

  void SetProducts(std::vector<BillingProduct> products) { _billingProducts = std::move(products); }
  const std::vector<BillingProduct>& GetProducts() const { return _billingProducts; }
  Purchaser::PurchaseStatus GetStatus() const { return _purchaser.MPurchaseStatus; }

  /// Starts the store with the ids of the whole list, and waits for its answer.
  Routine InitializePurchase();
  /// A product's button: refused while the store is not ready or busy.
  void OnClickBilllingButton(const GemShopData& entry);
  void OnClickRestoreButton();

  Routine ShowErrorDialog(std::string message, std::string title, std::function<void()> action);

  /// A user batch of the screen, with the shop's answer to a refusal.
  Task<Option<Response>> Request(RequestParams actions, ErrorHandlers handlers = {});

  // The store's answers.
  void ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) override;
  void OnBuyProductFailed(Purchaser::PurchaseStatus error) override;
  void OnRestoreProductFailed(Purchaser::PurchaseStatus error) override;

 private:
  bool CanStart(bool showDialog);
  Routine RequestPreBuyPoint(GemShopData entry);
  void BuyItem(const GemShopData& entry, std::optional<std::string> developerPayload);
  /// `startedHere`: the player bought it in this visit, which a refusal must tell them.
  Routine RequestBuyPoint(StoreProduct product, int resultCode, bool showCompleteDialog,
                          bool startedHere);
  void OnRecoverbleError(const WWWRecoverbleError& error);
  void OnError(const HttpResponse& answer);
  /// The shop's own answer to a refused or lacking reply, which leads to the title.
  void ShowCommunicationError();
  void Fail(std::string message, std::string title, bool leaves);

  Host _host;
  Purchaser _purchaser;
  std::vector<BillingProduct> _billingProducts;
  std::vector<std::string> _kProductIDsConsumable;
  Template _errorDialog = RequireTemplate("Prefabs/Shop/ShopDialog");
  Ref<Modal> _shownError;
  int _errorShowings = 0;
  /// A status handler has answered the refusal of the request in flight.
  bool _isAnswered = false;
};

}  // namespace meridian

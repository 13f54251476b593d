/*
 * Runs the screen that sends the player to the web shop in the browser. Start loads the pictures,
 * sets the header's back button to the shop menu and reveals the screen. A press of the button
 * then builds a link from the player's friend code and the current time, with a SHA-256 hash over
 * both and a configured key, so that a receiver holding the same key can work out the same hash.
 */
#include "scenes/shop/gem_shop_3razid_controller.h"

#include "core/title/game_start_request.h"
#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/crypto.h"
#include "foundation/encoding.h"
#include "foundation/settings.h"
#include "net/client_conf.h"
#include "net/transport/server_list.h"
#include "platform/device/browser.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "resources/resource_data_manager.h"
#include "scenes/shop/shop_scene.h"
#include "ui/pictures.h"

namespace meridian {
namespace {

/// Agreed with the payment provider.
const Setting kWebShopKey{"web_shop_key", "7kq2ZtP9wXv4mB8nR3sL6yH1cF5dJ0aG"};
/// The provider's pages; empty for the local server's stand-in.
const Setting kWebShopUrl{"web_shop_url", ""};
const Setting kWebShopQaUrl{"web_shop_qa_url", ""};
constexpr char kLoginPath[] = "web/ingame_login/";

// An empty setting falls back to the webview site's address. The path is joined on without a
// slash, so the address has to end in one.
std::string GetShopAddress() {
  const bool toQa = Service<ServerList>().IsDebugModeChangeToQA();
  const std::string configured = (toQa ? kWebShopQaUrl : kWebShopUrl).Get();
  return (configured.empty() ? GetWebviewSiteUrl() : configured) + kLoginPath;
}

}  // namespace

MERIDIAN_COMPONENT(GemShop3razidController);

void GemShop3razidController::Describe(Schema<GemShop3razidController>& schema) {
  using Self = GemShop3razidController;
  schema.Field("_body", &Self::_body);
  schema.Field("_3razidButton", &Self::_3razidButton);
  schema.Handler("OnPress3razidBtn", &Self::OnPress3razidBtn);
}

// The order is friend code, timestamp, key, with nothing in between; the receiver has to join them
// the same way to get the same hash.
std::string GemShop3razidController::getDataHash(const std::string& friendCode,
                                                 const std::string& timestamp) {
  return Hash::MakeSHA256(friendCode + timestamp + kWebShopKey.Get());
}

std::string GemShop3razidController::MakeLink(const std::string& friendCode, int64_t unixSeconds) {
  // One string serves both the link and the hash, so the two cannot differ in form.
  const std::string timestamp = std::to_string(unixSeconds);
  // The code is escaped in the link; the hash is of the code itself.
  return GetShopAddress() + "?friendcode=" + EscapeUrl(friendCode) + "&timestamp=" + timestamp +
         "&hash=" + getDataHash(friendCode, timestamp);
}

Routine GemShop3razidController::Start() {
  co_await CoverScreen();
  // The pictures below are read from this package; if it fails to load, the routine ends before
  // Reveal.
  if (!co_await LoadPackage({_pictures})) co_return;
  LoadPicture(_body, _pictures, "/QX_ZEL_3razid_Body.png");
  LoadPicture(_3razidButton, _pictures, "/QX_ZEL_3razid_Button.png");
  co_await SetUpHeader("TITLE_GEMSHOP");
  UIManager::Instance().Header()->SetOnClickBack({this, [] { ShopScene::ChangeScene(); }});
  Reveal();
}

void GemShop3razidController::OnPress3razidBtn() {
  // The link is made at the press, so its timestamp is not that of the screen's opening.
  Service<Browser>().Open(
      MakeLink(GameStartRequest::Result().GetAsString("friend_search_code"), Time::UnixNow()));
}

}  // namespace meridian

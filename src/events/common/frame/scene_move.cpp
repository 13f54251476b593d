/*
 * Takes the player from an event to its sale or to a web page and starts the music that the
 * event's record names. The help move is the web view move with an address and a music name taken
 * from the kit.
 */
#include "events/common/frame/scene_move.h"

#include "foundation/text/format.h"
#include "net/client_conf.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/shop/shop_entries.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"

namespace meridian::events::SceneMove {

void MoveToCombinedsaleScene(const EventRecord& mst) {
  CombinedsaleEntry::ChangeScene(mst.combinedsale_cd);
}

std::string HelpUrl(const Kit& kit, std::string_view siteUrl, const EventRecord& mst) {
  // The two parts are joined as they are, with no separator put between them.
  return std::string(siteUrl) + Format(kit.helpPath, mst.event_cd);
}

void MoveToHelp(const Kit& kit, const EventRecord& mst, Callback<> onBack) {
  // Without a client configuration the address is the formatted path alone.
  const WWWClientConf* conf = WWWClientConf::Instance();
  MoveToWebView("HELP_MENU_TITLE_HELP", HelpUrl(kit, conf ? conf->webviewSiteUrl : "", mst),
                std::string(kit.helpBgm), mst, std::move(onBack));
}

void MoveToWebView(std::string_view title, std::string url, std::string bgmScene,
                   const EventRecord& mst, Callback<> onBack) {
  // The music starts in the fade-in callback, after this call has returned, so the callback owns
  // copies of the name and the record.
  BasicWebviewController::SceneParam param{
      .url = std::move(url),
      .title = Localize(title),
      .onPressBackButton = std::move(onBack),
      .preFadeIn = {Owner::App(),
                    [bgmScene = std::move(bgmScene), event = mst] { PlayBgm(bgmScene, event); }},
  };
  BasicWebviewController::ChangeScene(std::move(param), false);
}

void PlayBgm(const Kit& kit, const EventRecord& mst) { PlayBgm(kit.helpBgm, mst); }

void PlayBgm(std::string_view bgmScene, const EventRecord& mst) {
  const auto* bgm = FindBy(mst.bgm_list, &EventRecord::Bgm::scene, bgmScene);
  if (bgm) GetSound().Play(SoundChannelKind::Bgm, bgm->SoundName(), true);
}

}  // namespace meridian::events::SceneMove

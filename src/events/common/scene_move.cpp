/*
 * Leads from an event to its sale or its help page, and plays the event's music for the help
 * scene.
 */
#include "events/common/scene_move.h"

#include "foundation/text/format.h"
#include "net/client_conf.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/shop/combinedsale_controller.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/localize.h"

namespace meridian::events::SceneMove {

void MoveToCombinedsaleScene(const EventRecord& mst) {
  CombinedsaleController::ChangeScene(mst.combinedsale_cd);
}

std::string HelpUrl(const Kit& kit, std::string_view siteUrl, const EventRecord& mst) {
  return std::string(siteUrl) + Format(kit.helpPath, mst.event_cd);
}

void MoveToHelp(const Kit& kit, const EventRecord& mst, Callback<> onBack) {
  // With no client configuration the site part is empty, and the address is the kind's path alone.
  const WWWClientConf* conf = WWWClientConf::Instance();
  // The music starts later, before the fade-in, so its callback holds a copy of the record. The
  // kit is held by reference and must live until then.
  BasicWebviewController::SceneParam param{
      .url = HelpUrl(kit, conf ? conf->webviewSiteUrl : std::string(), mst),
      .title = Localize("HELP_MENU_TITLE_HELP"),
      .onPressBackButton = std::move(onBack),
      .preFadeIn = {Owner::App(), [&kit, event = mst] { PlayBgm(kit, event); }},
  };
  BasicWebviewController::ChangeScene(std::move(param), false);
}

void PlayBgm(const Kit& kit, const EventRecord& mst) {
  // When the event lists no music for the kit's help scene, nothing new is started.
  const auto* bgm = FindBy(mst.bgm_list, &EventRecord::Bgm::scene, kit.helpBgm);
  if (bgm) GetSound().Play(SoundChannelKind::Bgm, bgm->SoundName(), true);
}

}  // namespace meridian::events::SceneMove

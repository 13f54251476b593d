/*
 * Shows a card when a reply reports event items gained, and decides where a tap on it leads. Both
 * launchers run AnnounceGain with their kit; it requests the masters, loads the item's picture,
 * requests the banners and then hands the finished card to UIManager. A failed request or package
 * load on the way ends the routine without a card. The tap is meant for the election page while an
 * event with an election runs, and otherwise for an event's my page.
 */
#include "events/notices/modeless_launcher.h"

#include "core/ui_manager/modeless.h"
#include "core/ui_manager/ui_manager.h"
#include "events/collect/collect_event_entries.h"
#include "events/collect/collect_event_manager.h"
#include "events/collect/collect_kit.h"
#include "events/common/models/item_replies.h"
#include "events/common/requests/error_handler.h"
#include "events/elect/elect_event_entries.h"
#include "events/elect/elect_event_manager.h"
#include "events/elect/elect_kit.h"
#include "foundation/json/json_rows.h"
#include "foundation/text/strings.h"
#include "net/client_conf.h"
#include "net/request.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/notices/web_view/basic_webview_controller.h"
#include "scenes/notices/web_view/webview_scripts.h"
#include "ui/localize.h"

namespace meridian {
namespace {

using events::ItemInfo;
using events::Kit;

/// Any running event decides where a tap leads, not only that of the gained item.
struct RunningEvents {
  // The flags gather over all running events, so one event can set both, or two events one each.
  RunningEvents(const JsonObject& collectMst, int64_t now) {
    for (const JsonObject& event : collectMst.GetAsArray("event_list")) {
      if (!events::TimedRecord(event).isActive(now)) continue;
      hasElection |= event.GetAsInt("election_flg") == 1;
      hasElectEvent |= event.GetAsString("event_type") == "vote";
    }
  }

  bool hasElection = false;
  bool hasElectEvent = false;
};

// Takes the first event_top banner whose storage key is _election. The result is empty when there
// is none, and the card then gets no tap action.
Option<JsonObject> FindElectionBannerParams(const Json& bannerData) {
  for (const JsonObject& banner : bannerData["banner_list"].Members().GetAsArray("event_top")) {
    const Json& params = banner["scene"]["params"];
    if (params["storage"]["_key"] == "_election") return params.Members();
  }
  return {};
}

// The site's address fills the {0} of the url, so {0}/vote becomes that address followed by /vote.
// The storage key and value go along as a script, and the back button leads to MyPageScene.
void OpenElectionPage(const JsonObject& params) {
  const JsonObject storage = params.GetAsDictionary("storage");
  UIManager::Instance().InputNG();
  BasicWebviewController::ChangeScene(
      {.url = ReplaceAll(params.GetAsString("url"), "{0}", GetWebviewSiteUrl()),
       .title = params.GetAsString("title"),
       .javascript = MakeStorageScript(storage.GetAsString("_key"), storage.GetAsString("_value")),
       .onPressBackButton = [] { MyPageScene::ChangeScene(); }},
      false);
}

/// The card outlives the screen that showed it, and the next screen may be loading the list of
/// events again, as the home does: the event is made active once the list is there, with input
/// locked meanwhile. The wait ends with the screen, as when the load fails and leads to the title.
template <class Manager>
Routine SwitchWhenLoaded(Ref<Manager> manager, std::string eventCode, void (*enter)()) {
  co_await Until([manager] { return manager->IsLoaded(); });
  // The enter function takes no event code, so the manager must be switched before it runs.
  manager->SwitchEvent(eventCode);
  enter();
}

// Input is locked at the tap, before the wait starts. The routine belongs to the scene active at
// that moment, which need not be the one that showed the card.
template <class Manager>
void OpenEvent(Manager& manager, const std::string& eventCode, void (*enter)()) {
  UIManager::Instance().InputNG();
  StartRoutine(World::Get().GetActiveScene(),
               SwitchWhenLoaded(Ref<Manager>(manager), eventCode, enter));
}

void OpenElectEvent(const std::string& eventCode) {
  OpenEvent(ElectEventManager::Instance(), eventCode, [] { ElectEventMypageEntry::ChangeScene(); });
}

void OpenCollectEvent(const std::string& eventCode) {
  OpenEvent(CollectEventManager::Instance(), eventCode,
            [] { CollectEventMypageEntry::ChangeScene(false); });
}

Callback<> OnClickModeless(const Kit& kit, const std::string& eventCode,
                           const RunningEvents& running, const Json& bannerData) {
  if (!running.hasElection) {
    // While a vote event runs, even an item gained under the collect kit leads to the elect page;
    // under the elect kit no running vote event is needed.
    const auto open = kit.isElect || running.hasElectEvent ? OpenElectEvent : OpenCollectEvent;
    // The callback belongs to the app and holds copies, since the tap can come after the screen
    // and the replies are gone.
    return {Owner::App(), [open, eventCode] { open(eventCode); }};
  }
  const auto params = FindElectionBannerParams(bannerData);
  if (!params) return {};
  return {Owner::App(), [params] { OpenElectionPage(*params); }};
}

std::string FindItemName(const Response& masters, const std::string& itemCode) {
  return FindRow(masters.GetRows("item/mst"), "item_cd", itemCode).GetAsString("item_name");
}

// Each gain gets its own line: the texts A and B give A, a line break, then B.
std::string ListAcquisitions(const ItemInfo& info) {
  std::vector<std::string> lines;
  for (const auto& gain : info.acquisition_list) lines.push_back(gain.acquisition_text);
  return Join(lines, "\n");
}

// The parameters are taken by value because the coroutine still reads them after its waits.
Routine AnnounceGain(Kit kit, Owner caller, Response apiResponse) {
  const ItemInfo info(apiResponse.GetObject(events::ActionNames::CollectItemInfo));
  // A reply without an item or without gains needs no card, so it ends before anything is
  // requested.
  if (info.item_cd.empty() || info.acquisition_list.empty()) co_return;

  // On the event's behalf: a refusal of its period tells her that it has ended.
  const ErrorHandlers handlers = events::ErrorHandler::CommonHandler(kit);
  const auto masters = co_await RequestMaster(caller, {"item/mst", CollectMst::kAction}, handlers);
  const PackageTextureItem items;
  // The package must be loaded before the thumbnail is read from it.
  if (!masters || !co_await LoadPackage({items})) co_return;
  ModelessParam card;
  card.Thumbnail = co_await items.LoadSprite(GetThumbnailPath(info.item_cd));
  const auto banners = co_await RequestUser(caller, {"banner/list"}, handlers);
  if (!banners) co_return;

  // The present time comes from the banner reply, the later of the two, and not from the device.
  const RunningEvents running(masters->GetObject(CollectMst::kAction), banners->GetTimestamp());
  card.Title = Localize(kit.gainTitleKey, FindItemName(*masters, info.item_cd));
  card.Message = ListAcquisitions(info);
  card.OnClick = OnClickModeless(kit, info.event_cd, running, banners->GetData("banner/list"));
  UIManager::Instance().ShowModeless(card);
}

}  // namespace

Routine CollectEventModelessLauncher::Launch(Owner callerObject, Response apiResponse) {
  return AnnounceGain(events::kCollectKit, std::move(callerObject), std::move(apiResponse));
}

// Besides the title and the error handling, the kit settles the tap: without an election, an elect
// item opens the elect page whatever else is running.
Routine ElectEventModelessLauncher::Launch(Owner callerObject, Response apiResponse) {
  return AnnounceGain(events::kElectKit, std::move(callerObject), std::move(apiResponse));
}

}  // namespace meridian

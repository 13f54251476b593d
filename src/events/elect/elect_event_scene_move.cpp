/*
 * Leads to two places of a vote: its my page, when the vote is chosen in the collect events' list,
 * and its special page in the web view. The first is registered under "vote" at start-up and
 * reloads the vote master before it enters.
 */
#include "events/elect/elect_event_scene_move.h"

#include "events/collect/collect_event_scene_move.h"
#include "events/common/frame/scene_move.h"
#include "events/elect/elect_event_entries.h"
#include "events/elect/elect_event_manager.h"
#include "foundation/log.h"

namespace meridian::elect_event::SceneMove {
namespace {

/// A vote that comes in the collect events' list, whose items lead to its own my page.
Routine OpenVote(std::string code) {
  // Both callbacks belong to the application and not to a screen. The code is captured by copy, as
  // the log line may be written after this call.
  co_await ElectEventManager::Instance().ReloadSwitchEnter(
      code, {Owner::App(), [](ElectMst::EventPtr) { ElectEventMypageEntry::ChangeScene(); }},
      {Owner::App(), [code] { LogInfo("The vote \"{}\" has ended", code); }});
}

const collect_event::SceneMove::Registration kVote("vote", OpenVote);

}  // namespace

void MoveToSpecialPage(const ElectEvent& mst, const UserStatus& userStatus) {
  const auto& page = userStatus.vote_specialpage_scene;
  if (!page) return;
  // The two absences differ: no page at all is ordinary and passes silently, while a page without
  // parameters is logged.
  if (!page->scene_params) {
    LogWarning("The vote's special page \"{}\" has no address", page->name);
    return;
  }
  events::SceneMove::MoveToWebView(page->scene_params->title, page->scene_params->url,
                                   std::string(SpecialPageBgm), mst,
                                   [] { ElectEventMypageEntry::ChangeScene(); });
}

}  // namespace meridian::elect_event::SceneMove

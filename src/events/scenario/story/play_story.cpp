/*
 * Plays one event ticket over the story screen and reports its end to the server. PlayTicket takes
 * a player, prepared or new, and calls Play; the command provider then records progress and starts
 * at the saved scene or at the top; finishing runs Complete, which leads to the results or to a
 * love mission. PreparedPlayStory builds a player ahead of time under an inactive holder, so that
 * the tap itself need not instantiate it.
 */
#include "events/scenario/story/play_story.h"

#include <utility>

#include "core/user/user_config.h"
#include "events/common/requests/error_handler.h"
#include "events/scenario/common/action_names.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/scenario_kit.h"
#include "events/scenario/mission/scenario_event_mission_scene_controller.h"
#include "events/scenario/story/story_root_scene_controller.h"
#include "net/request.h"
#include "scenes/home/my_page_scene.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/playback/story_ticket.h"
#include "story/content/ticket_progression.h"
#include "story/driver/story_driver.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(ScenarioEventPlayStory);

void ScenarioEventPlayStory::Play(std::string ticketCode, std::string playerName,
                                  Ref<ScenarioEventStoryRootSceneController> root,
                                  Option<std::string> sceneCode) {
  GetSound().Stop(SoundChannelKind::Voice);
  _sceneCode = std::move(sceneCode);
  _ticketCode = std::move(ticketCode);
  _playerName = std::move(playerName);
  _root = root;
  _root->HideChildren();
}

std::shared_ptr<::meridian::story::ICommandProvider>
ScenarioEventPlayStory::GetCommandProviderFromTicket(
    std::shared_ptr<::meridian::story::StoryTicket> ticket) {
  const std::string route = _root->Container().eventStatus.event_route_cd;
  // Recorded as the commands are handed out, so a reading cut short early can still be resumed.
  // With a saved scene "s3" the record names s3, otherwise the ticket's first scene.
  RecordProgress({StoryKind::ScenarioEvent, route, ticket->Code,
                  _sceneCode.GetOrElse(ticket->FirstSceneCode), 0});
  if (_sceneCode) return Resume(_sceneCode, {});
  return ticket;
}

void ScenarioEventPlayStory::GoToFinishReadingScene() { StartRoutine(Complete()); }

Routine ScenarioEventPlayStory::Complete() {
  co_await CoverScreen();
  // The reading goes while the server answers, not in the frame that makes the results.
  if (Driver) Driver->Object().Destroy();
  const auto& mst = _root->Container().scenarioevent;
  // Copied before the request: Save gets the route the ticket was read on, while the results scene
  // gets the one from the new status.
  const std::string route = _root->Container().eventStatus.event_route_cd;
  const auto reply = co_await RequestUser(
      this, {EventAction(ActionNames::EventStoryCompleteticket, *mst, {{"ticket_cd", _ticketCode}}),
             EventAction(ActionNames::EventUserStatus, *mst)});
  if (!reply) co_return;  // The period's notice leads to the title.
  // Reached only with a reply, so a failed completion keeps the record and the reading can be
  // offered again.
  TicketProgression::Remove();
  const StoryCompleteticket completion(reply->GetObject(ActionNames::EventStoryCompleteticket));
  const UserStatus status(reply->GetObject(ActionNames::EventUserStatus));
  if (completion.mission_group_cd == Consts::StoryConfig::MissionGroupCodeLoveMission) {
    // The results wait for the mission, which shows them once it is cleared.
    completion.Save(route);
    co_return ScenarioEventMissionSceneController::ChangeScene(true);
  }
  ScenarioEventStoryRootSceneController::ChangeScene(
      SceneParam{.scene = Scene::CompleteTicket,
                 .eventRouteCode = status.event_route_cd,
                 .CompleteTicket = completion});
}

void ScenarioEventPlayStory::ReturnToTop() { MyPageScene::ChangeScene(); }

void PreparedPlayStory::Prepare(const Template& player) {
  // A repeated call keeps the player that is already waiting.
  if (_player) return;
  _holder = GameObject::Create("PreparedStoryPlayer");
  // Under an inactive holder nothing of it wakes, starts or draws until it is taken.
  _holder->SetActive(false);
  _player = player.Instantiate<ScenarioEventPlayStory>(_holder);
  _player->PrepareDriver();
}

Ref<ScenarioEventPlayStory> PreparedPlayStory::Take(const Template& player) {
  // Without a Prepare before it, or after an earlier Take, a fresh player is built.
  if (!_player) return player.Instantiate<ScenarioEventPlayStory>();
  const Ref<ScenarioEventPlayStory> taken = std::exchange(_player, {});
  // The player leaves the holder before the holder is destroyed, since destroying a parent takes
  // its children with it. Being out from under the inactive parent is also what lets it wake.
  taken->Object().SetParent({});
  std::exchange(_holder, {})->Destroy();
  return taken;
}

void PlayTicket(const Template& player, Ref<ScenarioEventStoryRootSceneController> root,
                Ref<ScenarioEventScene> eventComponent, const std::string& ticketCode,
                Option<std::string> sceneCode, PreparedPlayStory* prepared) {
  const auto story =
      prepared ? prepared->Take(player) : player.Instantiate<ScenarioEventPlayStory>();
  eventComponent->DeleteHeaderUI();
  story->Play(ticketCode, UserConfig::GetNickname(""), root, std::move(sceneCode));
  // The scene's backdrop would cover the story.
  eventComponent->InactiveView();
}

}  // namespace meridian::scenario_event::story

/*
 * Fetches the list of missions and sends the clearing of one, each keeping its parsed reply as the
 * result. A reply that lacks the expected data counts as a failed request, and the earlier result
 * is then left in place.
 */
#include "scenes/story/missions/mission_requests.h"

#include "core/title/required_data.h"
#include "net/request.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(MissionMaster);
MERIDIAN_COMPONENT(CompleteMission);

Task<bool> MissionMaster::Send() {
  const auto reply = co_await RequestMaster(this, {MissionMasterAction});
  if (!reply) co_return false;
  if (!models::Mission::CanReadList(reply->GetData(MissionMasterAction))) {
    // Also forgets the cached copy, which would close the stories at every later visit too.
    ReportMissingData(MissionMasterAction);
    co_return false;
  }
  _result = models::Mission::CreateList(reply->GetObject(MissionMasterAction));
  co_return true;
}

Option<models::Mission> MissionMaster::Find(std::string_view missionCode) const {
  // The list survives a later failed request, so success is checked here to keep old rows from
  // being found.
  if (missionCode.empty() || !IsSucceeded()) return {};
  return models::Mission::Find(_result, missionCode);
}

Task<bool> CompleteMission::Send(JsonObject parameters) {
  JsonObject all =
      _action.ApiParameters.IsObject() ? _action.ApiParameters.Members() : JsonObject();
  // The caller's values go in after the source's own, so on a shared key the caller's wins.
  for (const auto& [key, value] : parameters) all.Set(key, value);
  const std::string& action = _action.ActionName;
  const auto reply = co_await RequestUser(this, {{action, std::move(all)}}, _handlers);
  if (!reply || !reply->GetData(action).IsObject()) co_return false;
  _result = CompleteMissionResult::Create(reply->GetObject(action));
  co_return true;
}

}  // namespace meridian::story

namespace meridian::mission {

// The default member values of MissionSource are the story's, so changing one of them changes the
// hub.
MissionSource MissionSource::Hub() { return {}; }

}  // namespace meridian::mission

namespace meridian::story {}  // namespace meridian::story

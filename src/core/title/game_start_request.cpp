/*
 * Sends the device's identifiers to the server as one user action and keeps the outcome in a
 * single shared state, which callers read through the static methods once the request has ended.
 */
#include "core/title/game_start_request.h"

#include "core/core_manager.h"
#include "core/title/required_data.h"
#include "net/transport/user_agent.h"
#include "platform/scene/engine.h"
#include "scenes/notices/promotion/hl_round_manager.h"

namespace meridian {
namespace {

struct GameStartState {
  // Refers to the `Lifetime` inside the running request, so it goes dead when that routine ends,
  // whether the attempt succeeded or not. IsBusy needs no flag that someone must reset.
  Owner attempt;
  bool isSucceeded = false;
  JsonObject result;
};

GameStartState& State() { return Service<GameStartState>(); }

JsonObject CreateParameters() {
  const auto& identity = CoreManager::Instance().HlRoundManager().GetHlRoundData();
  return {{"platform_social_id", identity.HlSocialId},
          {"device_id", identity.DeviceId},
          {"olduuid", identity.Olduuid},
          {"advertising_id", identity.advertising_id},
          {"is_limit_ad_tracking", identity.is_limit_ad_tracking},
          {"hl_iv", identity.HlIv},
          {"user_agent", CustomUserAgent::MakeUserAgentString()}};
}

}  // namespace

Routine GameStartRequest::Request() {
  const Lifetime attempt;
  State().attempt = attempt;
  State().isSucceeded = false;
  const auto reply = co_await RequestRequiredData(attempt, GameStartAction, CreateParameters());
  if (!reply) co_return;
  State().result = reply->GetObject(GameStartAction);
  // Set last, so that a caller who sees success also finds the new data.
  State().isSucceeded = true;
}

bool GameStartRequest::IsBusy() { return State().attempt.IsAlive(); }

bool GameStartRequest::IsSucceeded() { return State().isSucceeded; }

const JsonObject& GameStartRequest::Result() { return State().result; }

}  // namespace meridian

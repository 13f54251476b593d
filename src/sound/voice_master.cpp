/*
 * Requests the voice table once at start and keeps the raw JSON rows; a Voice is built anew at
 * each lookup.
 */
#include "sound/voice_master.h"

#include "net/request_www.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

constexpr const char* kAction = "voice/mst";

}  // namespace

MERIDIAN_COMPONENT(VoiceMaster);

Routine VoiceMaster::Start() {
  const auto keep = [this](const Response& response) { _voices = response.GetObject(kAction); };
  const auto finish = [this](const auto&) { _isReady = true; };
  RequestWWW(RequestData::Master({kAction}), {.mOnFinishedJson = {this, keep},
                                              .mOnError = {this, finish},
                                              .mOnFinishAllRequest = {this, finish}})
      .Request();
  // The routine ends without waiting for the reply, so callers have to poll IsReady. Until the
  // rows arrive, Find gives an empty option.
  co_return;
}

Option<Voice> VoiceMaster::Find(const std::string& voiceCode) const {
  const Json* row = _voices.Find(voiceCode);
  if (!row) return {};
  return Voice::Create(row->Members());
}

}  // namespace meridian

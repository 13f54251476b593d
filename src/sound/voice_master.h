#pragma once

#include <string>

#include "platform/scene/component.h"
#include "sound/voice.h"

namespace meridian {

/// Fetches the table of voice lines when it starts.
class VoiceMaster : public Component {
 public:
  /// Also after a refusal, which leaves the table empty.
  bool IsReady() const { return _isReady; }
  Option<Voice> Find(const std::string& voiceCode) const;

 private:
  Routine Start() override;

  JsonObject _voices;
  bool _isReady = false;
};

}  // namespace meridian

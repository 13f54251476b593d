#pragma once

#include <string>

#include "platform/scene/component.h"

namespace meridian {

/// Plays built-in effects by their codes, for events of templates and animations.
class SimpleSePlayer : public Component {
 public:
  static void Describe(Schema<SimpleSePlayer>& schema);

  void PlaySe(const std::string& seCode);
  /// Once this player has played, stops every effect and not only its own.
  void Stop();
  const std::string& GetLastSeCode() const { return _lastSeCode; }

 private:
  bool _loop = false;
  bool _once = false;
  bool _played = false;
  std::string _lastSeCode;
};

}  // namespace meridian

#pragma once

#include <deque>
#include <string>

#include "foundation/json/json.h"
#include "story/content/requests/request_component.h"

namespace meridian::story {

/// Reports the reader's choices, in order. It is busy until the last one has been answered, and a
/// ticket's completion must wait for that.
class AnswerScene : public RequestComponent {
 public:
  static constexpr char AnswerSceneAction[] = "story/answerscene";

  static void Describe(Schema<AnswerScene>&) {}

  RoutineHandle Request(const std::string& sceneCode, int selection);

 private:
  Task<bool> SendAll();

  std::deque<JsonObject> _waiting;
};

}  // namespace meridian::story

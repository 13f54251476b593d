/*
 * Queues choices and sends them one at a time, taking each off the queue once its reply is in.
 */
#include "scenes/story/requests/answer_scene.h"

#include "net/request.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

RoutineHandle AnswerScene::Request(const std::string& sceneCode, int selection) {
  _waiting.push_back({{"scene_cd", sceneCode}, {"selection", selection}});
  return Run(SendAll());
}

Task<bool> AnswerScene::SendAll() {
  while (!_waiting.empty()) {
    const auto reply = co_await RequestUser(this, {{AnswerSceneAction, _waiting.front()}});
    if (!reply) {
      // After a failure the choices still waiting are dropped as well, not sent later.
      _waiting.clear();
      co_return false;
    }
    _waiting.pop_front();
  }
  co_return true;
}

MERIDIAN_COMPONENT(AnswerScene);

}  // namespace meridian::story

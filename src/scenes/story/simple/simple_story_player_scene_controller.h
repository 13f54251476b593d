#pragma once

#include <string>

#include "platform/scene/templates/schema.h"

namespace meridian::story {

/// Plays one ticket from its first scene, with no suspend record and no completion.
class SimpleStoryPlayerSceneController : public Component {
 public:
  struct SceneParam {
    std::string storyTicketCode;
    /// Leads on from the finished ticket. It must outlive the caller's scene.
    Callback<> doneCallback;
  };

  static void ChangeScene(std::string storyTicketCode, Callback<> doneCallback);
  static void Describe(Schema<SimpleStoryPlayerSceneController>& schema);

 private:
  Routine Start() override;

  Template _storyPlayer;
};

}  // namespace meridian::story

#pragma once

#include <string>
#include <string_view>

#include "platform/scene/templates/schema.h"

namespace meridian {
class TextInput;
}

namespace meridian::debug {

/// The code of a ticket's scene; empty when `sceneNumber` is no whole number.
std::string MakeSceneCode(std::string_view ticketCode, std::string_view sceneNumber);

/// Plays any ticket from any of its scenes.
class StoryModeController : public Component {
 public:
  static void Describe(Schema<StoryModeController>& schema);

 private:
  void OnEnable() override;
  void OnPlayStoryButton();
  void Play();

  Ref<TextInput> _inputField;
  Ref<TextInput> _sceneNumber;
  Template _storyPlayScreenPrefab;
};

}  // namespace meridian::debug

#pragma once

#include "platform/scene/templates/schema.h"

namespace meridian::story {

enum class PromptAction { Static = 0, Bounce = 1 };

inline EnumNames<PromptAction> NamesOf(PromptAction) {
  return {{"Static", PromptAction::Static}, {"Bounce", PromptAction::Bounce}};
}

/// The mark that asks for a tap. It starts from its place each time that it is shown.
class NovelPagePrompt : public Component {
 public:
  static void Describe(Schema<NovelPagePrompt>& schema);

  PromptAction Action = PromptAction::Static;
  /// A bounce dips by twice this.
  float Width = 0;
  /// Seconds for one bounce.
  float Speed = 0;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  Vec2 _origin{0, 0};
  float _rad = 0;
};

}  // namespace meridian::story

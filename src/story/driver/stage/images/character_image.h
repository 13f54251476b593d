#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/templates/template.h"
#include "story/driver/stage/images/expression_animation.h"
#include "story/driver/stage/images/novel_image.h"

namespace meridian::story {

/// A standing figure: a body, and on it a face that changes and blinks. Its position is the body's,
/// so that scale and rotation work about the centre of the stage.
class CharacterImage2D : public INovelImage {
 public:
  static constexpr float TransitionSeconds = 0.1f;

  static void Describe(Schema<CharacterImage2D>& schema);

  void Init();
  /// An unknown name gives the first expression.
  void SetExpression(const std::string& expressionName);
  void SetEyeBlink(bool enableEyeBlink);
  void SetTextureOffset(float x, float y);

  Vec3 GetPosition() const override { return Body->Object().GetLocalPosition(); }
  void SetPosition(Vec3 position) override;

  bool EnableEyeBlink = true;
  Ref<CharacterRenderer> Body;
  Ref<CharacterRenderer> Face;
  std::vector<CharacterExpression> Expressions;

 private:
  void Update() override;
  /// Between blinks it waits for the moment of the next.
  bool CanRest() override;
  void OnDisable() override;
  void SetColorPropertyInner(const ColorProperty& property) override;

  Sprite _bodyImage;
  std::optional<ExpressionAnimation> _expressionAnimation;
};

struct InstantiateCharacterImage2DService {
  /// No image for a template that is no character's.
  static Ref<INovelImage> Instantiate(const std::string& imageName, const Template& original);
};

}  // namespace meridian::story

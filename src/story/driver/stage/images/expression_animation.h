#pragma once

#include <string>

#include "foundation/deferred_value.h"
#include "story/driver/stage/images/character_renderer.h"

namespace meridian::story {

/// Both faces have one size and lie in one texture.
struct CharacterExpression {
  static void Describe(Schema<CharacterExpression>& schema);

  std::string Name;
  Sprite Opened;
  Sprite Closed;
};

/// Shows an expression on a face, and makes it blink.
class ExpressionAnimation {
 public:
  ExpressionAnimation(const CharacterExpression& expression, Ref<CharacterRenderer> eyes,
                      float swapSeconds);

  /// Once a frame.
  void Update();
  /// Turning it off opens the eyes, but keeps the blink's place in its cycle.
  void SetEnable(bool enableEyeBlink);

 private:
  enum class Status { Wait, Transit };

  void StartTimer();
  void WaitExpression();
  void TransitExpression();

  Ref<CharacterRenderer> _eyes;
  float _swapSeconds;
  Status _status = Status::Wait;
  /// 0 is open and 1 closed.
  float _blendRatio = 0;
  bool _areEyesOpened = true;
  DeferredValue<bool> _stayExpression{true, false};
};

}  // namespace meridian::story

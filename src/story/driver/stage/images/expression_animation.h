#pragma once

#include <optional>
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

  /// Once a frame. A wait between blinks also counts the time that a rest slept through.
  void Update();
  /// Turning it off opens the eyes, but keeps the blink's place in its cycle.
  void SetEnable(bool enableEyeBlink);
  /// While the eyes stay as they are, the moment that they move next; none while they close or
  /// open, or before the first update.
  std::optional<double> NextMoment() const;
  /// Names that moment to `Engine::WakeAt`; without one, it needs every frame.
  bool CanRest() const;
  /// Until the next update, the time passing does not count: its figure is hidden or stands still.
  void Pause() { _countedAt.reset(); }

 private:
  enum class Status { Wait, Transit };

  void StartTimer();
  void WaitExpression(float seconds);
  void TransitExpression();

  Ref<CharacterRenderer> _eyes;
  float _swapSeconds;
  Status _status = Status::Wait;
  /// 0 is open and 1 closed.
  float _blendRatio = 0;
  bool _areEyesOpened = true;
  DeferredValue<bool> _stayExpression{true, false};
  /// The moment of the last update; empty while the time passing does not count.
  std::optional<double> _countedAt;
};

}  // namespace meridian::story

/*
 * Reveals a message at a given rate. Update turns the frame time into a letter count and sends a
 * longer prefix only when that count has changed, while Flush jumps to the end.
 */
#include "story/driver/text/typematic.h"

#include <cmath>
#include <utility>
#include "platform/scene/engine.h"
#include "story/driver/ui_controller.h"

namespace meridian::story {

void Typematic::Update(IUiController& uiController, float secPerLetter) {
  if (!_isBusy) return;
  if (secPerLetter <= 0) return Flush(uiController);

  const int count = CountLetters(secPerLetter);
  if (count == _numLetters) return;
  // The count may run past the end after a long frame; ToString cuts it to the length.
  uiController.SetMessageText(_message.ToString(count));
  _numLetters = count;
  _isBusy = count < _message.GetLength();
}

void Typematic::Flush(IUiController& uiController) {
  _isBusy = false;
  _numLetters = _message.GetLength();
  uiController.SetMessageText(GetFullText());
}

int Typematic::CountLetters(float secPerLetter) {
  if (std::exchange(_firstTime, false)) return 1;
  const float elapsed = _elapsed + Time::Delta();
  const float letters = std::floor(elapsed / secPerLetter);
  // Keeps the time that made no whole letter: at 0.1 seconds per letter, 0.25 gives two letters
  // and leaves 0.05. The lower bound catches a rounding error below zero.
  _elapsed = std::max(0.f, elapsed - letters * secPerLetter);
  return _numLetters + static_cast<int>(letters);
}

}  // namespace meridian::story

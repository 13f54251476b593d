#pragma once

#include "story/driver/text/novel_string.h"

namespace meridian::story {

class IUiController;

/// The typewriter: hands a growing prefix of its text to the message window.
class Typematic {
 public:
  explicit Typematic(NovelString message) : _message(std::move(message)) {}

  /// A rate of 0 or less shows the whole text.
  void Update(IUiController& uiController, float secPerLetter);
  void Flush(IUiController& uiController);
  bool IsBusy() const { return _isBusy; }
  std::string GetFullText() const { return _message.ToString(); }

 private:
  int CountLetters(float secPerLetter);

  NovelString _message;
  bool _firstTime = true;
  float _elapsed = 0;
  int _numLetters = 1;
  bool _isBusy = true;
};

}  // namespace meridian::story

#pragma once

#include <string>
#include "story/driver/text/hyphenator.h"

namespace meridian::story {

/// Beside the label of the message window: breaks its lines.
class NovelTextArea : public Component {
 public:
  static void Describe(Schema<NovelTextArea>& schema);

  const std::string& GetHyphenationLetters() const { return _hyphenationLetters; }
  /// Replaces the built-in set of letters that may not begin a line.
  void SetHyphenationLetters(std::string letters);
  void SetText(const std::string& message) {
    _hyphenator.UpdateText(GetComponent<Text>(), message);
  }
  void Clear() { SetText(""); }

 private:
  std::string _hyphenationLetters;
  Hyphenator _hyphenator;
};

}  // namespace meridian::story

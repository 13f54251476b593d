/*
 * Pairs the label with the name it shows, so that others can ask who is speaking.
 */
#pragma once

#include <string>
#include "foundation/option.h"
#include "platform/text/text.h"

namespace meridian::story {

/// The plate with the speaker's name.
class NovelNameWindow : public Component {
 public:
  static void Describe(Schema<NovelNameWindow>& schema);

  const Option<std::string>& GetSpeakerName() const { return _speakerName; }
  void SetSpeakerName(Option<std::string> name);

 private:
  // Empty until a name is set, and again when there is no speaker.
  Option<std::string> _speakerName;
  Ref<Text> _text;
};

}  // namespace meridian::story

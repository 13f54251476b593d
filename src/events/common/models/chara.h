#pragma once

#include <string>

#include "events/common/models/record.h"

namespace meridian::events {

/// A row of "chara/mst", as far as the event screens need it.
struct Chara : Record {
  struct SelectedVoice : Record {
    using Record::Record;

    std::string sheet = ReadText("sheet");
    std::string voiceCd = ReadText("voice_cd");
    std::string text = ReadText("text");
  };

  using Record::Record;

  std::string charaCode = ReadText("chara_cd");
  std::string charaName = ReadText("chara_name");
  SelectedVoice selectedVoice{ReadObject("select").GetAsDictionary("selected_voice")};
};

}  // namespace meridian::events

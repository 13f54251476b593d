#pragma once

#include <string>
#include "platform/text/text.h"
#include "story/driver/backlog/text_log.h"
#include "ui/views/list_view.h"

namespace meridian::story {

/// A row of the backlog as it is shown, with the variables' present values.
struct TextLogCellData {
  static constexpr float NameHeight = 60;
  static constexpr float TopBottomMargine = 12;
  static constexpr float NoNameMessageHeight = 30;

  TextLogCellData(const TextLogRow& row, const NovelContext& context);

  /// Measures on a label that is set like those of the rows.
  float GetHeight(Text& text) const;

  int Index;
  Option<std::string> Name;
  Option<std::string> Voice;
  std::string Message;
};

/// One of a row's two layouts. It may lack the name and the voice button.
class TextLogCellView : public Component {
 public:
  static constexpr float VoiceIconMargin = 48;

  static void Describe(Schema<TextLogCellView>& schema);

  void SetName(const std::string& speakerName);
  void SetText(const std::string& text);
  /// After `SetName`, since the button follows the name.
  void SetVoice(Option<std::string> voiceName);
  void PlayVoice();

 private:
  Ref<Text> _message;
  Ref<Text> _name;
  Ref<GameObject> _voice;
  Option<std::string> _voiceName;
};

class TextLogCell : public ListViewCell<TextLogCellData> {
 public:
  static void Describe(Schema<TextLogCell>& schema);

  void UpdateContent(const TextLogCellData& itemData) override;

 private:
  Ref<GameObject> _bar;
  Ref<TextLogCellView> _cellWithName;
  Ref<TextLogCellView> _cellWithoutName;
};

}  // namespace meridian::story

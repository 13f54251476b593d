/*
 * Turns logged rows into what the backlog shows. TextLogCellData fills in the variables once, when
 * it is built, so the measured height and the drawn message come from the same string. TextLogCell
 * then picks the layout with or without a name and passes name, text and voice to that layout's
 * TextLogCellView.
 */
#include "story/driver/backlog/text_log_cell.h"

#include "sound/voice.h"
#include "story/driver/novel_context.h"
#include "story/driver/text/novel_string.h"

namespace meridian::story {

MERIDIAN_COMPONENT(TextLogCellView);
MERIDIAN_COMPONENT(TextLogCell);

TextLogCellData::TextLogCellData(const TextLogRow& row, const NovelContext& context)
    : Index(row.Index), Voice(row.VoiceName), Message(ExpandText(row.Text, context.BlackBoard)) {
  if (row.SpeakerName) Name = ExpandText(*row.SpeakerName, context.BlackBoard);
}

// Overwrites the label's text, so the label must be one kept for measuring. With a preferred
// height of 40, a row with a name takes 60 + 40 + 12 = 112, and one without takes 30 + 40 + 12 =
// 82.
float TextLogCellData::GetHeight(Text& text) const {
  text.SetText(Message);
  return (Name ? NameHeight : NoNameMessageHeight) + text.GetPreferredHeight() + TopBottomMargine;
}

void TextLogCellView::Describe(Schema<TextLogCellView>& schema) {
  schema.Field("_message", &TextLogCellView::_message);
  schema.Optional("_name", &TextLogCellView::_name);
  schema.Optional("_voice", &TextLogCellView::_voice);
  schema.Handler("PlayVoice", &TextLogCellView::PlayVoice);
}

void TextLogCellView::SetName(const std::string& speakerName) {
  if (!_name) return;
  _name->SetText(speakerName);
  // Fits the width to the name and keeps the height.
  _name->Object().SetSize({_name->GetPreferredWidth(), _name->Object().GetSize().y});
}

void TextLogCellView::SetText(const std::string& text) {
  _message->SetText(text);
  // Keeps the width, so only the height grows with the message.
  _message->Object().SetSize({_message->Object().GetSize().x, _message->GetPreferredHeight()});
}

void TextLogCellView::SetVoice(Option<std::string> voiceName) {
  if (!_voice) return;
  // An empty value replaces the earlier voice too, so PlayVoice cannot speak the voice of a row
  // shown before.
  _voiceName = std::move(voiceName);
  _voice->SetActive(_voiceName.NonEmpty());
  Vec3 position = _voice->GetLocalPosition();
  // A name 120 wide puts the button at 168; without a name label it stands at 48.
  position.x = (_name ? _name->GetPreferredWidth() : 0) + VoiceIconMargin;
  _voice->SetLocalPosition(position);
}

void TextLogCellView::PlayVoice() {
  if (!_voiceName) return;
  Speak(*_voiceName);
}

void TextLogCell::Describe(Schema<TextLogCell>& schema) {
  schema.Field("_bar", &TextLogCell::_bar);
  schema.Field("_cellWithName", &TextLogCell::_cellWithName);
  schema.Field("_cellWithoutName", &TextLogCell::_cellWithoutName);
}

void TextLogCell::UpdateContent(const TextLogCellData& itemData) {
  _cellWithName->Object().SetActive(itemData.Name.NonEmpty());
  _cellWithoutName->Object().SetActive(itemData.Name.IsEmpty());
  // The row with index 1 goes without the bar.
  _bar->SetActive(itemData.Index != 1);

  // Only the chosen layout is filled. The other is inactive and keeps its old contents.
  TextLogCellView& view = itemData.Name ? *_cellWithName : *_cellWithoutName;
  view.SetName(itemData.Name.GetOrElse(""));
  view.SetText(itemData.Message);
  view.SetVoice(itemData.Voice);
}

}  // namespace meridian::story

/*
 * Edits UTF-8 text by byte offsets, with the selection lying between `_anchor` and `_caret`. Moves
 * and edits end in `SetCaret`, which keeps the caret out of the middle of a character; `SelectAll`
 * sets both offsets itself, to the two ends of the text. Erasing without a selection first selects
 * what the move passes over, so both cases share one path.
 */
#include "platform/controls/text_editor.h"

#include <algorithm>

#include "foundation/text/unicode.h"

namespace meridian {
namespace {

bool IsContinuation(const std::string& text, size_t at) {
  // In UTF-8, the bytes after a character's first have the form 10xxxxxx.
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

bool IsAllowed(char32_t character, const TextEditor::Rules& rules) {
  if (rules.digitsOnly) return character >= U'0' && character <= U'9';
  if (character == U'\n') return rules.multiLine;
  return character >= U' ' && character != U'\x7F';
}

std::string KeepAllowed(std::string_view text, const TextEditor::Rules& rules) {
  std::u32string characters = ToUtf32(text);
  std::erase_if(characters, [&](char32_t character) { return !IsAllowed(character, rules); });
  return ToUtf8(characters);
}

}  // namespace

void TextEditor::SetText(std::string_view text, const Rules& rules) {
  TextEditor fresh;
  // `text` may point into the text being replaced, so the new text is complete before the old one
  // goes.
  fresh.Insert(text, rules);
  *this = std::move(fresh);
}

void TextEditor::SetCaret(size_t position, bool select) {
  _caret = std::min(position, _text.size());
  while (IsContinuation(_text, _caret)) --_caret;
  if (!select) _anchor = _caret;
}

void TextEditor::MoveCaret(Move move, bool select) {
  const bool collapses = HasSelection() && !select;
  // A move to either side without `select` only closes the selection, at the end that lies in that
  // direction.
  if (collapses && move == Move::Previous) return SetCaret(GetSelectionStart());
  if (collapses && move == Move::Next) return SetCaret(GetSelectionEnd());
  SetCaret(Target(move), select);
}

size_t TextEditor::GetSelectionStart() const { return std::min(_anchor, _caret); }

size_t TextEditor::GetSelectionEnd() const { return std::max(_anchor, _caret); }

std::string TextEditor::GetSelection() const {
  return _text.substr(GetSelectionStart(), GetSelectionEnd() - GetSelectionStart());
}

void TextEditor::SelectAll() {
  _anchor = 0;
  _caret = _text.size();
}

void TextEditor::Insert(std::string_view text, const Rules& rules) {
  std::string inserted = KeepAllowed(text, rules);
  // Input with nothing allowed in it leaves the selection as it is.
  if (inserted.empty()) return;
  EraseSelection();
  if (rules.characterLimit > 0) {
    // Room is counted after the selection is gone: with a limit of 5 and "bc" selected in "abcd",
    // "xyzw" finds room for 3 units and gives "axyzd".
    inserted = Utf16Substring(inserted, 0, std::max(0, rules.characterLimit - Utf16Length(_text)));
  }
  _text.insert(_caret, inserted);
  SetCaret(_caret + inserted.size());
}

void TextEditor::Erase(Move move) {
  if (!HasSelection()) SetCaret(Target(move), true);
  EraseSelection();
}

size_t TextEditor::Target(Move move) const {
  size_t at = _caret;
  switch (move) {
    case Move::Previous:
      return at == 0 ? 0 : at - 1;  // `SetCaret` goes on to the start of that character.
    case Move::Next:
      if (at < _text.size()) NextCodePoint(_text, at);
      return at;
    case Move::LineStart:
      while (at > 0 && _text[at - 1] != '\n') --at;
      return at;
    case Move::LineEnd:
      // On the last line `find` returns `npos`, which `min` turns into the end of the text.
      return std::min(_text.find('\n', at), _text.size());
  }
  return at;
}

void TextEditor::EraseSelection() {
  const size_t start = GetSelectionStart();
  _text.erase(start, GetSelectionEnd() - start);
  SetCaret(start);
}

}  // namespace meridian

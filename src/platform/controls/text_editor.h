#pragma once

#include <string>
#include <string_view>

namespace meridian {

/// The text, caret and selection of an input field. Positions are byte offsets that always lie
/// between two characters.
class TextEditor {
 public:
  enum class Move { Previous, Next, LineStart, LineEnd };

  struct Rules {
    /// In UTF-16 units; 0 for no limit.
    int characterLimit = 0;
    bool multiLine = false;
    bool digitsOnly = false;
  };

  const std::string& GetText() const { return _text; }
  /// Keeps what `rules` allow and puts the caret at the end.
  void SetText(std::string_view text, const Rules& rules);

  size_t GetCaret() const { return _caret; }
  /// With `select`, the selection reaches from where it began to the new place.
  void SetCaret(size_t position, bool select = false);
  void MoveCaret(Move move, bool select = false);

  size_t GetSelectionStart() const;
  size_t GetSelectionEnd() const;
  bool HasSelection() const { return _anchor != _caret; }
  std::string GetSelection() const;
  void SelectAll();

  /// Replaces the selection with as much of `text` as `rules` allow.
  void Insert(std::string_view text, const Rules& rules);
  /// Erases the selection, or else what `move` passes over.
  void Erase(Move move);

 private:
  size_t Target(Move move) const;
  void EraseSelection();

  std::string _text;
  size_t _caret = 0;
  size_t _anchor = 0;
};

}  // namespace meridian

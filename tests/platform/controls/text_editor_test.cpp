/*
 * Checks the editing rules of a text field on bare editors, with no engine or scene: what is
 * filtered on entry, and how the caret and the selection move and erase.
 */
#include "platform/controls/text_editor.h"

#include <gtest/gtest.h>

namespace meridian {
namespace {

using Move = TextEditor::Move;

TEST(TextEditorTest, KeepsOnlyWhatTheRulesAllow) {
  const struct {
    TextEditor::Rules rules;
    std::string typed;
    std::string kept;
  } cases[] = {
      {{}, "a\r\nb\t", "ab"},
      {{.multiLine = true}, "a\r\nb", "a\nb"},
      {{.digitsOnly = true}, "12-3 ４", "123"},
      {{.characterLimit = 3}, "子午鐘塔", "子午鐘"},
      {{.characterLimit = 2}, "a😀", "a"},
      {{}, "a\xFF", "a\uFFFD"},
  };
  for (const auto& [rules, typed, kept] : cases) {
    TextEditor editor;
    editor.Insert(typed, rules);
    EXPECT_EQ(editor.GetText(), kept);
  }
}

TEST(TextEditorTest, MovesAndErasesByWholeCharacters) {
  TextEditor editor;
  editor.SetText("子😀港", {});
  editor.MoveCaret(Move::Previous);
  editor.Erase(Move::Previous);
  editor.Insert("午", {});
  EXPECT_EQ(editor.GetText(), "子午港");

  // At the start, erasing backwards changes nothing; erasing forwards takes the first character.
  editor.MoveCaret(Move::LineStart);
  editor.Erase(Move::Previous);
  editor.Erase(Move::Next);
  EXPECT_EQ(editor.GetText(), "午港");
}

TEST(TextEditorTest, TypingReplacesTheSelectionEvenInAFullField) {
  const TextEditor::Rules rules{.characterLimit = 3};
  TextEditor editor;
  editor.SetText("abc", rules);
  editor.MoveCaret(Move::Previous, true);
  editor.MoveCaret(Move::Previous, true);
  EXPECT_EQ(editor.GetSelection(), "bc");
  // The selection goes first, which leaves "a" and room for two of the three letters.
  editor.Insert("xyz", rules);
  EXPECT_EQ(editor.GetText(), "axy");
}

}  // namespace
}  // namespace meridian

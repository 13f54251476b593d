#pragma once

#include <string>
#include <vector>

#include "platform/controls/selectable.h"
#include "platform/controls/text_editor.h"
#include "platform/input/keyboard_focus.h"

namespace meridian {

class Text;

/// A field to type in. Its label shows the text without tags, and slides to keep the caret in view.
class TextInput : public Selectable, public IDragHandler, public IKeyboardHandler {
 public:
  static void Describe(Schema<TextInput>& schema);

  /// Without what an input method is still composing.
  const std::string& GetText() const { return _editor.GetText(); }
  /// Keeps what the field's rules allow, and raises `OnValueChanged` if that is a change.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);

  /// In UTF-16 units; 0 for no limit.
  int GetCharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  bool IsReadOnly() const { return _readOnly; }
  void SetReadOnly(bool readOnly) { _readOnly = readOnly; }

  bool IsFocused() const;
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override;
  void OnKey(const KeyInput& key) override;
  void OnTyped(const TypedInput& typed) override;
  void OnFocusLost() override;

  Event<const std::string&> OnValueChanged;
  /// When the focus ends, as it does at Enter in a field of one line.
  Event<const std::string&> OnEndEdit;

 protected:
  void Awake() override;
  void LateUpdate() override;
  /// Unfocused, it waits for a tap; focused, for input or the caret's next turn, which it names.
  bool CanRest() override;
  void OnDisable() override;

 private:
  TextEditor::Rules GetRules() const { return {_characterLimit, _multiLine, _digitsOnly}; }
  void ClipLabel();
  void Edit(const KeyInput& key);
  void Navigate(const KeyInput& key);
  void MoveByLine(float lines, bool select);
  void Changed(const std::string& before);

  /// Between offsets in the text and in what the label shows.
  size_t ToShown(size_t offset) const;
  size_t OffsetAt(Vec2 labelPoint) const;

  void Show();
  void ShowCaret();
  void ShowSelection();
  Ref<GameObject> AddMark(const Rect& rect, float alpha);

  Ref<Text> _label;
  Ref<GameObject> _placeholder;
  Ref<GameObject> _caret;
  /// The caret and the selection; they exist only while the field has the focus.
  std::vector<Ref<GameObject>> _marks;
  TextEditor _editor;
  std::string _initialText;
  std::string _composition;
  /// How far the label has slid from its place.
  Vec2 _slide{};
  double _blinkStart = 0;
  int _characterLimit = 0;
  bool _multiLine = false;
  bool _digitsOnly = false;
  bool _password = false;
  bool _readOnly = false;
};

}  // namespace meridian

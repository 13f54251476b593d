/*
 * Connects a `TextEditor` to the keyboard focus and to a label. Keys, typed text and the pointer
 * change the editor, and `Show` then rebuilds what is seen: the label's text first, then the marks
 * for selection and caret, which are measured on that text. Text still being composed stays out of
 * the editor and is only drawn at the caret. Offsets pass through `ToShown` and `OffsetAt` on
 * their way to and from the label, because a password shows one mark for each character.
 */
#include "platform/controls/text_input.h"

#include <cmath>

#include "foundation/text/unicode.h"
#include "platform/graphics/image.h"
#include "platform/graphics/mask.h"
#include "platform/graphics/screen_space.h"
#include "platform/input/clipboard.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"

namespace meridian {
namespace {

using Move = TextEditor::Move;

constexpr float kCaretWidth = 2;
// The caret is on for the first half, 0.53, and off for the second.
constexpr double kBlinkPeriod = 1.06;
constexpr float kSelectionAlpha = 0.25f;
constexpr char kPasswordMark = '*';

void PlaceMark(GameObject& mark, const Rect& rect) {
  mark.SetSize(rect.Size());
  mark.SetLocalPosition({rect.Center(), 0});
}

}  // namespace

MERIDIAN_COMPONENT(TextInput);

void TextInput::Describe(Schema<TextInput>& schema) {
  schema.Inherit<Selectable>();
  schema.Element();
  schema.Field("label", &TextInput::_label);
  schema.Optional("placeholder", &TextInput::_placeholder);
  // Waits in `_initialText` until `Awake`, which filters it by the rules that the fields below
  // set.
  schema.Field("text", &TextInput::_initialText);
  schema.Field("characterLimit", &TextInput::_characterLimit);
  schema.Field("multiLine", &TextInput::_multiLine);
  schema.Field("digitsOnly", &TextInput::_digitsOnly);
  schema.Field("password", &TextInput::_password);
  schema.Field("readOnly", &TextInput::_readOnly);
  schema.Field("onValueChanged", &TextInput::OnValueChanged);
  schema.Field("onEndEdit", &TextInput::OnEndEdit);
}

void TextInput::SetText(const std::string& text) {
  const std::string before = GetText();
  SetTextWithoutNotify(text);
  Changed(before);
}

void TextInput::SetTextWithoutNotify(const std::string& text) {
  _editor.SetText(text, GetRules());
  // Otherwise `Awake` would put the template's text over one that was set before it ran.
  _initialText.clear();
  _composition.clear();
  Show();
}

void TextInput::SetCharacterLimit(int limit) {
  _characterLimit = limit;
  // Setting the text again applies the new limit: "hello" under a limit of 3 becomes "hel", and
  // `OnValueChanged` is raised.
  if (!GetText().empty()) SetText(GetText());
}

bool TextInput::IsFocused() const { return KeyboardFocus::Get().GetHolder() == this; }

void TextInput::Focus() {
  if (!CanInteract() || _readOnly) return;
  KeyboardFocus::Get().SetHolder(this);
  Show();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
  Focus();
  // The focus may have been refused, and a composition is drawn at the caret, so the caret must
  // stay put until it ends.
  if (!IsFocused() || !_composition.empty()) return;
  _editor.SetCaret(OffsetAt(event.PositionIn(_label->Object())));
  Show();
}

bool TextInput::WantsDrag(Vec2) const { return IsFocused(); }

void TextInput::OnDrag(const PointerEvent& event) {
  if (!IsFocused() || !_composition.empty()) return;
  _editor.SetCaret(OffsetAt(event.PositionIn(_label->Object())), true);
  Show();
}

void TextInput::OnKey(const KeyInput& key) {
  if (!_composition.empty()) return;  // The input method is using the keys.
  if (key.key == Key::Enter && !_multiLine) return KeyboardFocus::Get().SetHolder({});
  // A copy, since `GetText` returns a reference to the very text that the key may change.
  const std::string before = GetText();
  // No key is handled by both calls. After a mere move `Changed` still redraws the caret, but
  // raises no event.
  Navigate(key);
  Edit(key);
  Changed(before);
}

void TextInput::OnTyped(const TypedInput& typed) {
  const std::string before = GetText();
  // Each composing input replaces the one before. The final text clears the composition and goes
  // through the rules like any other insertion.
  _composition = typed.composing ? typed.text : "";
  if (!typed.composing) _editor.Insert(typed.text, GetRules());
  Changed(before);
}

void TextInput::OnFocusLost() {
  _composition.clear();
  // Setting the caret to its own place drops the selection. The unfinished composition is
  // discarded, not inserted.
  _editor.SetCaret(_editor.GetCaret());
  Show();
  OnEndEdit.Invoke(std::string(GetText()));
}

void TextInput::Awake() {
  Selectable::Awake();
  // Tags stay ordinary characters, so that offsets in the label can match those in the editor.
  _label->SetRichText(false);
  _label->SetWrapping(_multiLine);
  _label->SetMayOverflow(true);
  ClipLabel();
  if (!_initialText.empty()) _editor.SetText(_initialText, GetRules());
  Show();
}

void TextInput::LateUpdate() {
  if (!IsFocused()) return;
  // A field that is switched off or made read-only while it has the focus gives it up here, a
  // frame later at most.
  if (!CanInteract() || _readOnly) return KeyboardFocus::Get().SetHolder({});
  if (_caret)
    _caret->SetActive(std::fmod(Time::Now() - _blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

bool TextInput::CanRest() {
  if (!IsFocused()) return true;
  if (!CanInteract() || _readOnly) return false;  // The next frame lets go of the focus.
  if (_caret) {
    // The caret turns on or off every half period from the moment that it was placed.
    const double half = kBlinkPeriod / 2;
    // At 1.2 after the start, 1.2 / 0.53 gives 2 full turns, so the next one is due at 3 * 0.53 =
    // 1.59.
    const double turns = std::floor((Time::Now() - _blinkStart) / half);
    Engine::WakeAt(_blinkStart + (turns + 1) * half);
  }
  return true;
}

void TextInput::OnDisable() {
  Selectable::OnDisable();
  if (IsFocused()) KeyboardFocus::Get().SetHolder({});
}

/// The label's rectangle becomes a window, within which the label can slide.
void TextInput::ClipLabel() {
  GameObject& label = _label->Object();
  // Already clipped by a parent of its own. A mask on the field's own object does not count, as
  // the label would then have no separate window.
  if (label.GetParent() != &Object() && label.GetParent()->GetComponent<Mask>()) return;
  const Ref<GameObject> area = GameObject::Create("TextArea", label.GetParent());
  // The area takes over the label's place and order, so both are read before the label moves into
  // it.
  area->SetSiblingIndex(label.GetSiblingIndex());
  area->SetPlacement(label.GetPlacement());
  area->AddComponent<Mask>();
  label.SetParent(area);
  label.Stretch();
}

void TextInput::Edit(const KeyInput& key) {
  const bool copies = key.key == Key::Copy || key.key == Key::Cut;
  // A password never reaches the clipboard, and since cutting depends on the same test, it is not
  // cut either.
  if (copies && _editor.HasSelection() && !_password) {
    Clipboard::SetText(_editor.GetSelection());
    // With a selection present, the direction given to `Erase` has no effect.
    if (key.key == Key::Cut) _editor.Erase(Move::Next);
  }
  switch (key.key) {
    case Key::Backspace:
      return _editor.Erase(Move::Previous);
    case Key::Delete:
      return _editor.Erase(Move::Next);
    case Key::Enter:
      // Reached only in a field of several lines, as `OnKey` ends the focus otherwise. With
      // `digitsOnly` the rules still drop the line break.
      return _editor.Insert("\n", GetRules());
    case Key::Paste:
      return _editor.Insert(Clipboard::GetText(), GetRules());
    default:
      return;
  }
}

void TextInput::Navigate(const KeyInput& key) {
  switch (key.key) {
    case Key::Left:
      return _editor.MoveCaret(Move::Previous, key.shift);
    case Key::Right:
      return _editor.MoveCaret(Move::Next, key.shift);
    case Key::Home:
      return _editor.MoveCaret(Move::LineStart, key.shift);
    case Key::End:
      return _editor.MoveCaret(Move::LineEnd, key.shift);
    case Key::Up:
      // Up is positive, as y grows upwards in the label.
      return MoveByLine(1, key.shift);
    case Key::Down:
      return MoveByLine(-1, key.shift);
    case Key::SelectAll:
      return _editor.SelectAll();
    default:
      return;
  }
}

void TextInput::MoveByLine(float lines, bool select) {
  // Finds the place by geometry: a caret 20 high with a line spacing of 1.2 is moved by 24, and
  // the character nearest to its centre there is looked up by the label.
  const Rect caret = _label->GetCaretRect(ToShown(_editor.GetCaret()));
  const float step = caret.height * _label->GetLineSpacing();
  _editor.SetCaret(OffsetAt(caret.Center() + Vec2(0, lines * step)), select);
}

void TextInput::Changed(const std::string& before) {
  Show();
  // A copy, since a listener may set the text.
  if (GetText() != before) OnValueChanged.Invoke(std::string(GetText()));
}

size_t TextInput::ToShown(size_t offset) const {
  // In a password "né", the 3 bytes before the end are 2 characters, so offset 3 becomes 2.
  return _password ? ToUtf32(GetText().substr(0, offset)).size() : offset;
}

size_t TextInput::OffsetAt(Vec2 labelPoint) const {
  const size_t shown = _label->GetOffsetAt(labelPoint);
  // The way back: 2 marks of the password "né" become 3 bytes.
  return _password ? ToUtf8(ToUtf32(GetText()).substr(0, shown)).size() : shown;
}

void TextInput::Show() {
  std::string shown = GetText();
  // Only the shown copy receives the composition. It also hides the placeholder, even while the
  // text itself is empty.
  shown.insert(_editor.GetCaret(), _composition);
  if (_password) shown.assign(ToUtf32(shown).size(), kPasswordMark);
  if (_placeholder) _placeholder->SetActive(shown.empty());
  _label->SetText(std::move(shown));

  // The caret is among these marks, so each call replaces it along with the selection.
  for (const Ref<GameObject>& mark : std::exchange(_marks, {})) {
    mark->SetActive(false);
    mark->Destroy();
  }
  if (!IsFocused()) {
    // Back to its place, but the label is touched only if it had slid.
    if (std::exchange(_slide, {}) != Vec2(0)) _label->Object().SetAnchoredPosition(_slide);
    return;
  }
  ShowSelection();
  ShowCaret();
}

void TextInput::ShowCaret() {
  const size_t composed = _password ? ToUtf32(_composition).size() : _composition.size();
  Rect caret = _label->GetCaretRect(ToShown(_editor.GetCaret()) + composed);
  caret.width = kCaretWidth;
  _caret = AddMark(caret, 1);
  // Starting the blink anew keeps the caret visible right after each edit or move.
  _blinkStart = Time::Now();

  GameObject& label = _label->Object();
  const Rect& window = label.GetRect();
  const int axis = _multiLine ? 1 : 0;
  const bool fits = (_multiLine ? _label->GetPreferredHeight() : _label->GetPreferredWidth()) <
                    window.Size()[axis];
  if (fits) _slide = {};
  // Slides no further than needed. In a window from 0 to 100, a caret from 130 to 132 gives a
  // slide of -32; if it then goes to 10, the slide becomes -10, which puts it at the left edge.
  _slide[axis] = std::max(_slide[axis], window.Min()[axis] - caret.Min()[axis]);
  _slide[axis] = std::min(_slide[axis], window.Max()[axis] - caret.Max()[axis]);
  label.SetAnchoredPosition(_slide);
  // Taken after the slide, which moves the label and with it this point on the screen.
  KeyboardFocus::Get().CaretPoint = LocalToScreen(label, caret.Min());
}

/// One mark for each line of the selection, or of the composition.
void TextInput::ShowSelection() {
  const std::string& shown = _label->GetText();
  const bool composing = !_composition.empty();
  size_t at = ToShown(composing ? _editor.GetCaret() : _editor.GetSelectionStart());
  const size_t end = std::min(
      shown.size(), composing ? at + _composition.size() : ToShown(_editor.GetSelectionEnd()));

  Rect line = _label->GetCaretRect(at);
  // Walks on by one character at a time and widens `line` until the caret drops to another line.
  // That line's mark then runs to the label's right edge, and the next begins. With all of
  // "ab\ncd" selected, the first mark starts at "a" and ends at the edge, and the second covers
  // "cd".
  while (at < end) {
    NextCodePoint(shown, at);
    const Rect next = _label->GetCaretRect(at);
    if (next.y == line.y) {
      line = line.Union(next);
      continue;
    }
    line.width = _label->Object().GetRect().Max().x - line.x;
    AddMark(std::exchange(line, next), kSelectionAlpha);
  }
  if (!line.IsEmpty()) AddMark(line, kSelectionAlpha);
}

Ref<GameObject> TextInput::AddMark(const Rect& rect, float alpha) {
  // A child of the label, so that the mark slides along with the text.
  const Ref<GameObject> mark = _marks.emplace_back(GameObject::Create("Mark", _label->Object()));
  const Ref<Image> image = mark->AddComponent<Image>();
  SetField(*image, "plain", "true");
  image->SetColor(_label->GetColor().WithAlpha(alpha));
  PlaceMark(*mark, rect);
  return mark;
}

}  // namespace meridian

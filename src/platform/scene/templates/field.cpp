/*
 * Turns text from templates into typed field values. A codec's `Read` passes the text to shared
 * parsers for numbers, colours, choices and handlers. Parsers that return an optional leave it to
 * their caller to report bad text through `Fail`, and code after such calls relies on `Fail` not
 * returning. Handler calls become bindings to a component that has the method, and `CopyBindings`
 * later points those bindings at the copies when objects are cloned.
 */
#include "platform/scene/templates/field.h"

#include <charconv>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template_file.h"

namespace meridian {
namespace {

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "12" is read, while "12px", an empty text and a number out of
  // range give nothing.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

Ref<Component> FindHandler(const GameObject& object, std::string_view method) {
  // The first component with the method wins, so component order decides between two that share a
  // name.
  for (const auto& component : object.Components()) {
    const TypeInfo* type = FindComponentType(*component);
    if (type && type->handlers.contains(method)) return component.get();
  }
  return {};
}

/// "Method", "#Id.Method", and either with "(argument)".
HandlerBinding ReadBinding(std::string_view call, const FieldValue& value) {
  HandlerBinding binding;
  if (const std::size_t open = call.find('('); open != call.npos) {
    if (!call.ends_with(')')) value.Fail("a handler's argument lacks its \")\"");
    // Drops both parentheses: in "Open(5)" the opening one is at 4 and the size is 7, which leaves
    // one character, "5".
    const std::string_view argument = call.substr(open + 1, call.size() - open - 2);
    if (argument.starts_with('#')) {
      binding.argument = Ref<Tracked>(value.Object(argument));
    } else if (!argument.empty()) {
      binding.argument = std::string(argument);
    }
    // Cut off before the search for the dot, so that the one in "Set(1.5)" is not taken for the
    // end of an object's id.
    call = call.substr(0, open);
  }

  const std::size_t dot = call.rfind('.');
  // Without a dot, `npos + 1` wraps round to 0 and the whole call is the method.
  binding.method = call.substr(dot + 1);
  if (dot != call.npos) {
    const Ref<GameObject> object = value.Object(call.substr(0, dot));
    if (object) binding.target = FindHandler(*object, binding.method);
  } else {
    // A method without an id is looked for on the object itself and then up through its parents,
    // so the nearest one that has it answers.
    for (Ref<GameObject> at = value.Self(); at && !binding.target; at = at->GetParent()) {
      binding.target = FindHandler(*at, binding.method);
    }
  }
  if (!binding.target) value.Fail("unknown handler \"" + binding.method + "\"");
  return binding;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  const int width = digits.size() == 3 ? 1 : 2;
  if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha stays at 255 unless eight digits are given.
  int channels[] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    const char* const first = digits.data() + i * width;
    // Comparing the end catches a half-read pair: "1g" stops after the "1" and is refused.
    if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) {
      return std::nullopt;
    }
    // Doubles the digit, as 17 is 0x11: "f80" gives 255, 136 and 0, the same as "ff8800".
    if (width == 1) channels[i] *= 17;
  }
  return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  const std::size_t slash = text.find('/');
  const std::string_view base = text.substr(0, slash);
  const auto color = base.starts_with('#') ? ParseHexColor(base.substr(1)) : FindThemeColor(base);
  // Without a slash `base` is the whole text. With one, as in "#f80/0.5", an unreadable alpha
  // makes the whole colour fail rather than count as opaque.
  if (!color || slash == text.npos) return color;
  const auto alpha = ToNumber<float>(text.substr(slash + 1));
  return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

// Relies on the order of the names: "true" and "1" stand at the odd places 1 and 3.
bool FieldValue::AsBool() const { return AsChoice({"false", "true", "0", "1"}) % 2 == 1; }

std::int64_t FieldValue::AsInteger() const {
  const auto number = ToNumber<std::int64_t>(Text());
  if (!number) Fail("\"" + Text() + "\" is not a whole number");
  return *number;
}

std::vector<float> FieldValue::AsNumbers(int least, int most) const {
  std::vector<float> numbers;
  numbers.reserve(most);
  ForEachWord(Text(), " ,", [&](std::string_view word) {
    const auto number = ToNumber<float>(word);
    // `from_chars` also reads "inf" and "nan", which the second test refuses.
    if (!number || !std::isfinite(*number)) Fail("\"" + std::string(word) + "\" is not a number");
    numbers.push_back(*number);
  });
  // Callers index the result without a check of their own, and rely on this range for it.
  if (std::ssize(numbers) < least || std::ssize(numbers) > most) {
    Fail("\"" + Text() + "\" has the wrong count of numbers");
  }
  return numbers;
}

// The answer is the place of the exact, case-sensitive match, so reordering `names` changes what
// callers get.
int FieldValue::AsChoice(std::initializer_list<std::string_view> names) const {
  const auto found = std::ranges::find(names, Text());
  if (found == names.end()) Fail("unknown value \"" + Text() + "\"");
  return static_cast<int>(found - names.begin());
}

Tracked* CloneMap::Map(Tracked* original) const {
  const auto copy = _copies.find(original);
  // What was not copied maps to itself, so a clone's reference to something outside the cloned
  // objects keeps its target.
  return copy == _copies.end() ? original : copy->second;
}

bool FieldCodec<bool>::Read(const FieldValue& value) { return value.AsBool(); }

int FieldCodec<int>::Read(const FieldValue& value) { return static_cast<int>(value.AsInteger()); }

std::int64_t FieldCodec<std::int64_t>::Read(const FieldValue& value) { return value.AsInteger(); }

float FieldCodec<float>::Read(const FieldValue& value) { return value.AsNumbers(1, 1)[0]; }

std::string FieldCodec<std::string>::Read(const FieldValue& value) {
  std::string text = value.Text();
  // Replaces a backslash followed by "n", two characters in the text, with a real line break.
  for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

Vec2 FieldCodec<Vec2>::Read(const FieldValue& value) {
  const auto numbers = value.AsNumbers(1, 2);
  // A single number is both front and back: "8" gives 8 for both parts.
  return {numbers.front(), numbers.back()};
}

Vec3 FieldCodec<Vec3>::Read(const FieldValue& value) {
  const auto numbers = value.AsNumbers(2, 3);
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

Color FieldCodec<Color>::Read(const FieldValue& value) {
  const auto color = ParseColor(value.Text());
  if (!color) value.Fail("unknown colour \"" + value.Text() + "\"");
  return *color;
}

Rect FieldCodec<Rect>::Read(const FieldValue& value) {
  const auto n = value.AsNumbers(4, 4);
  return {n[0], n[1], n[2], n[3]};
}

Insets FieldCodec<Insets>::Read(const FieldValue& value) {
  const auto n = value.AsNumbers(1, 4);
  // The range lets three through, so they are refused here. Two repeat in turn: "4 8" gives 4, 8,
  // 4, 8.
  if (n.size() == 3) value.Fail("insets take one, two or four numbers");
  if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
  return {n.front(), n.back(), n.front(), n.back()};
}

Template FieldCodec<Template>::Read(const FieldValue& value) {
  // An empty text or "-" means no template, which is not an error, unlike a name that does not
  // load.
  if (value.Text().empty() || value.Text() == "-") return {};
  const Template found = Template::Load(value.Text(), value.Source());
  if (!found) value.Fail("unknown template \"" + value.Text() + "\"");
  return found;
}

void detail::FailNoComponent(const FieldValue& value, const std::type_info& type) {
  value.Fail("\"" + value.Text() + "\" has no " + TypeName(type));
}

std::vector<HandlerBinding> detail::ReadBindings(const FieldValue& value) {
  std::vector<HandlerBinding> bindings;
  for (const std::string& call : SplitWords(value.Text(), ";")) {
    bindings.push_back(ReadBinding(call, value));
  }
  return bindings;
}

void detail::CopyBindings(const EventBase& from, EventBase& to, const CloneMap& map) {
  // Works on a copy, so the original event keeps its own targets. Object arguments are remapped
  // like the targets, while text arguments carry over unchanged.
  std::vector<HandlerBinding> bindings = from.GetBindings();
  for (HandlerBinding& binding : bindings) {
    RemapField(binding.target, map);
    if (auto* object = std::get_if<Ref<Tracked>>(&binding.argument)) RemapField(*object, map);
  }
  to.SetBindings(std::move(bindings));
}

}  // namespace meridian

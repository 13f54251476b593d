#include <fmt/format.h>
#include <simdjson.h>

#include <cmath>
#include <vector>

#include "foundation/json/json.h"
#include "foundation/text/unicode.h"

namespace meridian {
namespace {

// Far beyond any real document, and shallow enough for the recursion below.
constexpr size_t kMaxDepth = 128;

Json Convert(simdjson::dom::element element) {
  using Type = simdjson::dom::element_type;
  switch (element.type()) {
    case Type::ARRAY: {
      JsonArray elements;
      for (const auto child : simdjson::dom::array(element)) elements.push_back(Convert(child));
      return elements;
    }
    case Type::OBJECT: {
      std::vector<JsonMember> members;
      for (const auto [key, child] : simdjson::dom::object(element)) {
        members.push_back({std::string(key), Convert(child)});
      }
      return JsonObject::FromMembers(std::move(members));
    }
    case Type::INT64:
      return int64_t(element);
    case Type::UINT64:
    case Type::DOUBLE:
      return double(element);
    case Type::STRING:
      return std::string_view(element);
    case Type::BOOL:
      return bool(element);
    default:
      return nullptr;
  }
}

void WriteString(std::string_view text, std::string& out) {
  constexpr std::u16string_view kEscaped = u"\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
  out += '"';
  for (const char16_t unit : ToUtf16(text)) {
    if (const size_t place = kEscaped.find(unit); place != kEscaped.npos) {
      out += {'\\', kEscapeLetters[place]};
    } else if (unit >= u' ' && unit <= u'~') {
      out += static_cast<char>(unit);
    } else {
      out += fmt::format("\\u{:04x}", static_cast<int>(unit));
    }
  }
  out += '"';
}

void WriteScalar(const Json& value, std::string& out) {
  if (value.IsString()) {
    WriteString(*value.AsString(), out);
  } else if (value.IsBool()) {
    out += *value.AsBool() ? "true" : "false";
  } else if (value.IsInteger()) {
    out += fmt::to_string(*value.AsLong());
  } else if (value.IsReal()) {
    const double number = *value.AsDouble();
    if (!std::isfinite(number))
      throw JsonError(fmt::format("JSON cannot write the number {}", number));
    out += fmt::to_string(number);
  } else {
    out += "null";
  }
}

/// Without recursion, so that a value built in code may be nested however deep.
void Write(const Json& root, std::string& out) {
  struct Open {
    const Json* value;
    size_t written;
  };
  std::vector<Open> open;
  const auto begin = [&](const Json& value) {
    if (value.IsObject()) {
      out += '{';
      open.push_back({&value, 0});
    } else if (value.IsArray()) {
      out += '[';
      open.push_back({&value, 0});
    } else {
      WriteScalar(value, out);
    }
  };
  begin(root);
  while (!open.empty()) {
    const Json& value = *open.back().value;
    const size_t next = open.back().written++;
    const bool isObject = value.IsObject();
    if (next == (isObject ? value.Members().size() : value.Elements().size())) {
      out += isObject ? '}' : ']';
      open.pop_back();
      continue;
    }
    if (next > 0) out += ',';
    if (isObject) {
      const JsonMember& member = value.Members().begin()[next];
      WriteString(member.key, out);
      out += ':';
      begin(member.value);
    } else {
      begin(value.Elements()[next]);
    }
  }
}

}  // namespace

Json Json::Parse(std::string_view text) {
  text = WithoutByteOrderMark(text);
  const simdjson::padded_string padded(text);
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  auto error = text.empty() ? simdjson::EMPTY : parser.allocate(text.size(), kMaxDepth);
  if (!error) error = parser.parse(padded).get(root);
  if (error) throw JsonError(fmt::format("Invalid JSON: {}", simdjson::error_message(error)));
  return Convert(root);
}

Option<Json> Json::TryParse(std::string_view text, std::string* error) {
  try {
    return Parse(text);
  } catch (const JsonError& failure) {
    if (error) *error = failure.what();
    return {};
  }
}

Option<JsonObject> Json::TryParseObject(std::string_view text, std::string* error) {
  const Option<Json> value = TryParse(text, error);
  if (!value) return {};
  if (!value->IsObject() && error) *error = "Invalid JSON: an object was expected";
  return value->AsObject();
}

std::string Json::Serialize() const {
  std::string out;
  Write(*this, out);
  return out;
}

}  // namespace meridian

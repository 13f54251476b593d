/*
 * Keeps every variable as text and parses it only when a number is asked for, so a later Set
 * replaces a value whatever its kind was.
 */
#include "story/driver/black_board.h"

#include <fmt/format.h>
#include "foundation/text/strings.h"

namespace meridian::story {

Option<int> ParamValue::AsInt() const { return ParseInt(Value); }

Option<float> ParamValue::AsFloat() const { return ParseFloat(Value); }

Option<ParamValue> BlackBoard::Get(const std::string& key) const {
  return GetOption(_parameters, key).Map([](const std::string& text) { return ParamValue{text}; });
}

void BlackBoard::Set(const std::string& key, std::string value) {
  _parameters[key] = std::move(value);
}

// The default format gives the shortest text that reads back as the same float: 0.1f is kept as
// "0.1".
void BlackBoard::Set(const std::string& key, float value) { Set(key, fmt::format("{}", value)); }

void BlackBoard::Set(const std::string& key, int value) { Set(key, std::to_string(value)); }

}  // namespace meridian::story

#pragma once

#include <map>
#include <string>

#include "foundation/option.h"

namespace meridian::story {

struct ParamValue {
  const std::string& AsString() const { return Value; }
  /// Empty when the text is no such number.
  Option<int> AsInt() const;
  Option<float> AsFloat() const;

  std::string Value;
};

/// The story's variables, which its texts name as `%KEY%`. Numbers are kept as decimal text.
class BlackBoard {
 public:
  BlackBoard() = default;
  explicit BlackBoard(std::map<std::string, std::string> parameters)
      : _parameters(std::move(parameters)) {}

  Option<ParamValue> Get(const std::string& key) const;
  void Set(const std::string& key, std::string value);
  void Set(const std::string& key, float value);
  void Set(const std::string& key, int value);

 private:
  std::map<std::string, std::string> _parameters;
};

}  // namespace meridian::story

#pragma once

#include <stdexcept>
#include <string>

namespace meridian::server {

/// Thrown by an action to answer with HTTP 400. Nothing of its batch is saved.
/// `throw Refusal("0108", "NotHaveStoryTicketError");`
struct Refusal : std::runtime_error {
  Refusal(std::string code, std::string name, const std::string& message = "")
      : std::runtime_error(message.empty() ? name : message),
        code(std::move(code)),
        name(std::move(name)) {}

  static Refusal BadParameters(const std::string& message) {
    return {"0101", "ParametersError", message};
  }

  std::string code;
  std::string name;
};

}  // namespace meridian::server

/*
 * Reads the refusal's texts from the body's "header" object; if TryParseObject yields nothing,
 * they all stay empty.
 */
#include "net/recoverable_error.h"

#include "foundation/json/json.h"

namespace meridian {

WWWRecoverbleError::WWWRecoverbleError(std::string_view body) {
  const auto envelope = Json::TryParseObject(body);
  if (!envelope) return;
  const JsonObject header = envelope->GetAsDictionary("header");
  Status = header.GetAsString("status");
  Name = header.GetAsString("error_name");
  Message = header.GetAsString("error_msg");
}

}  // namespace meridian

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "net/statuses.h"
#include "platform/scene/callback.h"

namespace meridian {

/// Why the server refused a call. What the body does not say is an empty text.
struct WWWRecoverbleError {
  using Statuses = meridian::Statuses;

  /// Reads the body of an HTTP 400 answer.
  explicit WWWRecoverbleError(std::string_view body);

  std::string Status;
  std::string Name;
  std::string Message;
};

using OnRecoverbleError = Callback<const WWWRecoverbleError&>;
/// By status code: `{{Statuses::NotHaveStoryTicketError, {this, &Screen::OnNoTicket}}}`.
using ErrorHandlers = std::map<std::string, OnRecoverbleError>;
/// Handlers that need no owner, by status code, as an action carries them wherever it is sent.
using Refusals = std::map<std::string, void (*)(const WWWRecoverbleError&)>;

}  // namespace meridian

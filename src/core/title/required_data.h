#pragma once

#include "net/request.h"

namespace meridian {

/// Shows the common error notice for a reply that lacks the data of `action`, or holds it in a
/// shape that cannot be read, and forgets the cached masters.
void ReportMissingData(std::string_view action);

/// Sends one user action whose data must be a dictionary. When the answer is empty, also for a
/// reply without that data, a notice is leading back to the title.
Task<Option<Response>> RequestRequiredData(Owner owner, std::string action, JsonObject params = {});

}  // namespace meridian

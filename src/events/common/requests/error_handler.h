#pragma once

#include "events/common/kit.h"
#include "net/recoverable_error.h"

/// The refusals that an event's requests expect. Each ends in a notice that leads to the title.
namespace meridian::events::ErrorHandler {

/// What every request of an event of this kind expects: its period's status ends in the notice.
/// Each action of the kind carries it (`EventAction`); a batch of other actions on the kind's
/// behalf passes it as its handlers.
Refusals CommonRefusals(const Kit& kit);
ErrorHandlers CommonHandler(const Kit& kit);
/// For spending items as votes from a web page.
ErrorHandlers CollectEventElectionUseTicketHandler();
inline constexpr auto CollectEventElectUseTicketHandler = CollectEventElectionUseTicketHandler;

void ShowEventPeriodErrorModal(const WWWRecoverbleError& error);
void ShowCollectEventResetMarathonErrorModal(const WWWRecoverbleError& error);
void ShowCollectEventHLIDErrorModal(const WWWRecoverbleError& error);
void ShowCollectEventNetworkErrorModal(const WWWRecoverbleError& error);
void ShowCollectEventElectionTicketNumErrorModal(const WWWRecoverbleError& error);
inline constexpr auto ShowCollectEventElectTicketNumErrorModal =
    ShowCollectEventElectionTicketNumErrorModal;

}  // namespace meridian::events::ErrorHandler

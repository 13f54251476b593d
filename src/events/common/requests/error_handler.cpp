/*
 * Ties the statuses that an event's requests may be refused with to the notices that answer them.
 * The tables map a status to one of the `Show...` functions, and each of these passes its notice
 * to `Report`, which logs the message and then shows it.
 */
#include "events/common/requests/error_handler.h"

#include "core/ui_manager/ui_manager.h"
#include "foundation/log.h"

namespace meridian::events::ErrorHandler {
namespace {

// `showNotice` points to a member of the UI manager, so a new notice needs only its method's
// address, and the logging stays in one place.
void Report(const WWWRecoverbleError& error, void (IUIManager::*showNotice)()) {
  LogInfo("{}", error.Message);
  (UIManager::Instance().*showNotice)();
}

}  // namespace

Refusals CommonRefusals(const Kit& kit) {
  return {{std::string(kit.periodStatus), ShowEventPeriodErrorModal}};
}

// Built from `CommonRefusals`, so that a refusal added there reaches both the single actions and
// the batches that take a table.
ErrorHandlers CommonHandler(const Kit& kit) {
  ErrorHandlers handlers;
  for (const auto& [status, handler] : CommonRefusals(kit)) handlers.emplace(status, handler);
  return handlers;
}

// Takes no kit: its period status is the collect event's constant, not `kit.periodStatus`.
ErrorHandlers CollectEventElectionUseTicketHandler() {
  return {{Statuses::NotPeriodCollectEventError, ShowEventPeriodErrorModal},
          {Statuses::CollectEventHLIDError, ShowCollectEventHLIDErrorModal},
          {Statuses::CollectEventResetMarathonError, ShowCollectEventResetMarathonErrorModal},
          {Statuses::CollectEventNetworkError, ShowCollectEventNetworkErrorModal}};
}

void ShowEventPeriodErrorModal(const WWWRecoverbleError& error) {
  Report(error, &IUIManager::ShowEventPeriodErrorModal);
}

void ShowCollectEventResetMarathonErrorModal(const WWWRecoverbleError& error) {
  Report(error, &IUIManager::showCollectEventResetMarathonErrorNotice);
}

void ShowCollectEventHLIDErrorModal(const WWWRecoverbleError& error) {
  Report(error, &IUIManager::showCollectEventHLIDErrorNotice);
}

void ShowCollectEventNetworkErrorModal(const WWWRecoverbleError& error) {
  Report(error, &IUIManager::showCollectEventNetworkErrorNotice);
}

void ShowCollectEventElectionTicketNumErrorModal(const WWWRecoverbleError& error) {
  Report(error, &IUIManager::showCollectEventElectionTicketNumErrorNotice);
}

}  // namespace meridian::events::ErrorHandler

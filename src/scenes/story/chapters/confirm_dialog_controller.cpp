/*
 * Turns a way of playing a chapter into a modal dialog on the foremost canvas. Each public call
 * packs its arguments into an `Opening` and hands it, with a template, to `OpenModal`, which does
 * the shared work: create, fill, connect the buttons, show. For a normal reading the template
 * follows from the result of the cost check; mission, premium and resume dialogs have fixed ones.
 * The answer comes back later through the callback, after the call has returned.
 */
#include "scenes/story/chapters/confirm_dialog_controller.h"

#include "platform/scene/templates/schema.h"
#include "story/content/dialogs/confirm_dialogs.h"
#include "ui/foremost_canvas_controller.h"

namespace meridian::story {
namespace {

// The arguments of one opening, bundled for `OpenModal`. `status` is only a reference, so an
// `Opening` must not be kept after the call; whatever the button needs later is copied out of it.
struct Opening {
  const UserChapterStatus& status;
  Holdings holdings;
  ConfirmDialogController::Answer callback;
  Ref<GameObject> parent;
  Option<DialogLetterInfo> letter = {};
  Option<std::string> decidingRoute = {};
};

/// Empty, and nothing opens, unless there is a template and its root is a `Dialog`.
template <class Dialog = ConfirmDialogBase>
Ref<Dialog> OpenModal(const Template& prefab, const Opening& opening) {
  // This check comes before the canvas is touched, so an absent template neither creates an object
  // nor moves the canvas.
  if (!prefab) return {};
  const auto canvas = ForemostCanvasController::Instance();
  const auto dialog = canvas->InstantiateModal(prefab)->GetComponent<Dialog>();
  canvas->Object().SetParent(opening.parent, /*keepWorld=*/true);
  if (!dialog) return {};

  const UserChapterStatus& status = opening.status;
  // The dialog is filled before it is shown. `letter` and `decidingRoute` stay empty for the
  // mission, premium and resume dialogs, whose callers leave them out.
  dialog->Open(
      {status.Number(), status.Progression, status.RouteType(), status.Cost(), opening.holdings},
      opening.letter, opening.decidingRoute);
  // The callback is captured by value because `opening` is gone by the time a button is pressed.
  // The dialog closes first, so the callback is free to open another dialog or change the scene.
  dialog->OnClick.AddListener(dialog, [dialog, callback = opening.callback](auto result) {
    dialog->Close();
    callback(result);
  });
  // The callback given here is empty: the reader's answer travels through `OnClick` alone.
  canvas->ShowModal(Callback<>());
  return dialog;
}

}  // namespace

MERIDIAN_COMPONENT(ConfirmDialogController);

void ConfirmDialogController::Describe(Schema<ConfirmDialogController>& schema) {
  using Self = ConfirmDialogController;
  // These templates are optional, so an object may carry just the ones it needs; `OpenModal` opens
  // nothing for one that is empty.
  schema.Optional("_dialogPlayByFreeTicket", &Self::_dialogPlayByFreeTicket);
  schema.Optional("_dialogPlayByTicketItem", &Self::_dialogPlayByTicketItem);
  schema.Optional("_dialogReplayPov", &Self::_dialogReplayPov);
  schema.Optional("_dialogPlayByKey", &Self::_dialogPlayByKey);
  schema.Optional("_dialogPlayByPoint", &Self::_dialogPlayByPoint);
  schema.Optional("_dialogCanNotPlay", &Self::_dialogCanNotPlay);
  schema.Optional("_dialogPlayByPointKey", &Self::_dialogPlayByPointKey);
  schema.Optional("_dialogCanNotPlayPov", &Self::_dialogCanNotPlayPov);
  schema.Optional("_dialogResume", &Self::_dialogResume);
  schema.Optional("_dialogMission", &Self::_dialogMission);
  schema.Optional("_dialogPremium", &Self::_dialogPremium);
  schema.Optional("_dialogResumePremium", &Self::_dialogResumePremium);
}

void ConfirmDialogController::Open(const UserChapterStatus& status, Holdings holdings,
                                   Option<DialogLetterInfo> letter,
                                   VerifyStoryCostService::Result verifyResult,
                                   Option<std::string> decidingRoute, Answer callback,
                                   Ref<GameObject> parent) {
  // The cost check alone picks the dialog: `Key`, for example, leads to `_dialogPlayByKey`, while
  // `NotEnough` leads to `_dialogCanNotPlay`.
  OpenModal(GetDialogPrefab(verifyResult),
            {status, holdings, callback, parent, std::move(letter), std::move(decidingRoute)});
}

void ConfirmDialogController::OpenMission(const UserChapterStatus& status, Holdings holdings,
                                          const models::Mission& mission, Answer callback,
                                          Ref<GameObject> parent) {
  const auto dialog =
      OpenModal<DialogMission>(_dialogMission, {status, holdings, callback, parent});
  // The reference is empty when the template is absent or its root is not a `DialogMission`, and
  // then there is no name to set.
  if (dialog) dialog->SetMissionName(mission);
}

void ConfirmDialogController::OpenPremium(const UserChapterStatus& status, Holdings holdings,
                                          Answer callback, Ref<GameObject> parent) {
  OpenModal<DialogPlayPremium>(_dialogPremium, {status, holdings, callback, parent});
}

void ConfirmDialogController::OpenResume(const UserChapterStatus& status, Holdings holdings,
                                         Answer callback) {
  OpenModal(_dialogResume, {status, holdings, callback, Object()});
}

void ConfirmDialogController::OpenResumePremium(const UserChapterStatus& status, Holdings holdings,
                                                Answer callback) {
  OpenModal(_dialogResumePremium, {status, holdings, callback, Object()});
}

// There is no default case, so a compiler that checks enum switches can point out a result that
// was added without a dialog.
Template ConfirmDialogController::GetDialogPrefab(VerifyStoryCostService::Result result) const {
  switch (result) {
    using enum VerifyStoryCostService::Result;
    case NotEnough:
      return _dialogCanNotPlay;
    case FreeTicket:
      return _dialogPlayByFreeTicket;
    case Ticket:
      return _dialogPlayByTicketItem;
    case Key:
      return _dialogPlayByKey;
    case Point:
      return _dialogPlayByPoint;
    case PointSubstitutionForKey:
      return _dialogPlayByPointKey;
    case NotEnoughPointForPov:
      return _dialogCanNotPlayPov;
    case ReplayPov:
      return _dialogReplayPov;
  }
  // Reached only by a value that no case covers. The empty template makes `OpenModal` return
  // early, and the callback is then not called.
  return {};
}

}  // namespace meridian::story

#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/templates/template.h"
#include "story/content/chapters/chapter_services.h"
#include "story/content/dialogs/confirm_dialog_result.h"

namespace meridian::story {

class ConfirmDialogBase;

/// Opens the dialog that comes before a reading. Any button closes the dialog and then gives its
/// result to the callback; what follows is the caller's affair. The style `confirm-dialogs` gives
/// an object this component with the usual templates.
class ConfirmDialogController : public Component {
 public:
  using Answer = Callback<ConfirmDialogResult>;

  static void Describe(Schema<ConfirmDialogController>& schema);

  // The foremost canvas moves under `parent`, and so goes when that does.
  void Open(const UserChapterStatus& status, Holdings holdings, Option<DialogLetterInfo> letter,
            VerifyStoryCostService::Result verifyResult, Option<std::string> decidingRoute,
            Answer callback, Ref<GameObject> parent);
  void OpenMission(const UserChapterStatus& status, Holdings holdings,
                   const models::Mission& mission, Answer callback, Ref<GameObject> parent);
  void OpenPremium(const UserChapterStatus& status, Holdings holdings, Answer callback,
                   Ref<GameObject> parent);

  // These open under the controller's own object.
  void OpenResume(const UserChapterStatus& status, Holdings holdings, Answer callback);
  void OpenResumePremium(const UserChapterStatus& status, Holdings holdings, Answer callback);

  Template GetDialogPrefab(VerifyStoryCostService::Result result) const;

 private:
  Template _dialogPlayByFreeTicket;
  Template _dialogPlayByTicketItem;
  Template _dialogReplayPov;
  Template _dialogPlayByKey;
  Template _dialogPlayByPoint;
  Template _dialogCanNotPlay;
  Template _dialogPlayByPointKey;
  Template _dialogCanNotPlayPov;
  Template _dialogResume;
  Template _dialogMission;
  Template _dialogPremium;
  Template _dialogResumePremium;
};

}  // namespace meridian::story

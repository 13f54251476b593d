/*
 * Hands the context's text log rows to a list view when the dialog starts, and shows a notice if
 * there are none.
 */
#include "story/driver/dialogs/text_log_dialog_controller.h"

#include "story/driver/backlog/text_log_list_view_controller.h"
#include "story/driver/novel_context.h"

namespace meridian::story {

MERIDIAN_COMPONENT(TextLogDialogController);

void TextLogDialogController::Describe(Schema<TextLogDialogController>& schema) {
  schema.Inherit<SystemDialogBase>();
  schema.Field("_listViewController", &TextLogDialogController::_listViewController);
  schema.Field("_emptyNotice", &TextLogDialogController::_emptyNotice);
  schema.Handler("OnBack", &TextLogDialogController::OnBack);
}

void TextLogDialogController::StartInner() {
  const auto& rows = Context->TextLog.GetRows();
  _emptyNotice->SetActive(rows.empty());
  _listViewController->SetTextLogRows(rows, *Context);
}

// SwitchTo passes the abort handler on, so the reopened settings can still leave the story.
void TextLogDialogController::OnBack() { SwitchTo(Context->SettingDialogPrefab); }

}  // namespace meridian::story

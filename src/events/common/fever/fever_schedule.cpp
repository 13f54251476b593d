/*
 * Fills the fever schedule dialog by cloning a skeleton row for each fever. The dialog hides the
 * skeleton, and each clone then sets its own icons and text and shows itself.
 */
#include "events/common/fever/fever_schedule.h"

#include "platform/text/text.h"

namespace meridian::events {

MERIDIAN_COMPONENT(FeverScheduleModalListCell);
MERIDIAN_COMPONENT(FeverScheduleModal);

void FeverScheduleModalListCell::Describe(Schema<FeverScheduleModalListCell>& schema) {
  schema.Field("icon2", &FeverScheduleModalListCell::icon2);
  schema.Field("icon3", &FeverScheduleModalListCell::icon3);
  schema.Field("text", &FeverScheduleModalListCell::text);
}

void FeverScheduleModalListCell::SetUP(const FeverRow& fever) {
  // Rewards of 2 and 2 show icon2, 3 and 3 show icon3, and a mixed pair such as 2 and 3 hides
  // both.
  icon2->SetActive(fever.IsDouble());
  icon3->SetActive(fever.IsTriple());
  text->SetText(fever.text);
  // The skeleton was switched off before it was cloned, so the row is switched on here, once it is
  // filled.
  Object().SetActive(true);
}

void FeverScheduleModal::Describe(Schema<FeverScheduleModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("feverScheduleModalList", &FeverScheduleModal::feverScheduleModalList);
  schema.Field("feverScheduleModalListCellSkelton",
               &FeverScheduleModal::feverScheduleModalListCellSkelton);
  schema.Handler("OnClickButton", &FeverScheduleModal::OnClickButton);
}

// Rows are added and none removed, so call this once per dialog; an empty list leaves the dialog
// without rows.
void FeverScheduleModal::SetUP(const std::vector<FeverRow>& fevers) {
  feverScheduleModalListCellSkelton->SetActive(false);
  // The dialog's frame grows with its rows.
  for (const FeverRow& fever : fevers) {
    feverScheduleModalListCellSkelton->Clone(feverScheduleModalList)
        ->GetComponent<FeverScheduleModalListCell>()
        ->SetUP(fever);
  }
}

}  // namespace meridian::events

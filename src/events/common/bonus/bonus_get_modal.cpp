/*
 * Binds the notice's picture, texts and handlers to its schema, and passes its dismissal on to
 * whoever showed it.
 */
#include "events/common/bonus/bonus_get_modal.h"

#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"

namespace meridian::events {

MERIDIAN_COMPONENT(SimpleBonusGetModal);

void SimpleBonusGetModal::Describe(Schema<SimpleBonusGetModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("thumbnailImage", &SimpleBonusGetModal::thumbnailImage);
  schema.Field("bonusNameText", &SimpleBonusGetModal::bonusNameText);
  schema.Field("contentsText", &SimpleBonusGetModal::contentsText);
  schema.Field("announceText", &SimpleBonusGetModal::announceText);
  schema.Handler("OnClickButton", &SimpleBonusGetModal::OnClickButton);
  schema.Handler("OnDismissEvent", &SimpleBonusGetModal::OnDismissEvent);
}

void SimpleBonusGetModal::OnDismissEvent() {
  LogInfo("Modal. OnDismiss");
  // The callback is taken out before it runs, so it runs once, and one that it sets for the next
  // notice is not wiped afterwards.
  std::exchange(ModalCloseCallback, {})();
}

}  // namespace meridian::events

namespace meridian {
MERIDIAN_COMPONENT(ScenarioEventSimpleBonusGetModal);
}

/*
 * Loads what a running collect event needs, then places its information and fever icon beside the
 * dialog. Start fetches the data and clears the busy flag when it is done. Setup and ShowModeless
 * read the fetched data, so they belong after that.
 */
#include "scenes/story/complete/collect_event_info_view.h"

#include "events/elect/elect_event_manager.h"
#include "events/notices/main_part_scene_component.h"
#include "events/notices/modeless_launcher.h"
#include "platform/scene/templates/schema.h"
#include "scenes/home/fever_ribbons.h"
#include "scenes/story/complete/dialog.h"
#include "scenes/story/requests/collect_item_info.h"

namespace meridian::story::ticket_complete {

MERIDIAN_COMPONENT(CollectEventInfoView);

void CollectEventInfoPosition::Describe(Schema<CollectEventInfoPosition>& schema) {
  schema.Field("Info", &CollectEventInfoPosition::Info);
  schema.Field("FeverIcon", &CollectEventInfoPosition::FeverIcon);
}

void CollectEventInfoView::Describe(Schema<CollectEventInfoView>& schema) {
  using Self = CollectEventInfoView;
  schema.Field("_collectEventInfo", &Self::_collectEventInfo);
  schema.Field("_collectEventFeverIcon", &Self::_collectEventFeverIcon);
  schema.Field("_collectEventInfoPositions", &Self::_collectEventInfoPositions);
  schema.Field("_collectItemInfoApi", &Self::_collectItemInfoApi);
}

Routine CollectEventInfoView::Start() {
  // The request is started before the managers are set up and awaited after them, so the two waits
  // overlap instead of adding up.
  const RoutineHandle request = _collectItemInfoApi->Request();
  co_await ElectEventManager::SetupCollectEventManagerAndElectEventManager();
  co_await request;
  _isBusy = false;
}

void CollectEventInfoView::Setup(const Dialog& dialog) {
  using MainPart = CollectEventMainPartSceneComponent;
  const Ref<MainPart> mainPart = GetComponent<MainPart>();
  // There may be no popup to show, hence the check below.
  const auto popup = mainPart->MakeCollectItemAppielPpoup(MainPart::MessageType::CompleteTicket,
                                                          _collectItemInfoApi->GetEventStatus());
  if (popup) popup->Show();
  ShowFeverRibbons(mainPart, _collectItemInfoApi->GetTimestamp());

  // The dialog answers from its base panel, which is switched only when its first page is
  // prepared, so an earlier call could pick the wrong entry. The list needs two entries: at()
  // throws if the chosen one is missing.
  const auto& position = _collectEventInfoPositions.at(dialog.HasAnyInformation() ? 1 : 0);
  _collectEventInfo->SetLocalPosition({position.Info, 0});
  _collectEventFeverIcon->SetLocalPosition({position.FeverIcon, 0});
}

// Hands the launcher's routine to the caller, who has to run it.
Routine CollectEventInfoView::ShowModeless() {
  return CollectEventModelessLauncher::Launch(this, _collectItemInfoApi->GetResponse());
}

}  // namespace meridian::story::ticket_complete

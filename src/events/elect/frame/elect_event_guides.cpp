/*
 * Runs the elect event's two my page guides one after the other. The first is the shared modal,
 * whose closing sets a flag that the routine waits for. The second is a dialog of the collect
 * event, filled from the elect event's texture package and active master.
 */
#include "events/elect/frame/elect_event_guides.h"

#include "events/collect/mypage/collect_event_mypage_controller.h"
#include "events/elect/elect_event_manager.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "ui/dialogs.h"

namespace meridian::elect_event {

MERIDIAN_COMPONENT(ElectEventGuideManager);

void ElectEventGuideManager::Describe(Schema<ElectEventGuideManager>& schema) {
  schema.Inherit<events::GuideManager>();
  schema.Field("modalPrefab", &ElectEventGuideManager::modalPrefab);
}

Routine ElectEventGuideManager::ShowMypageGuides() {
  modalType = static_cast<int>(ModalType::Mypage);
  // Cleared on each run, since an earlier one leaves it true and the wait below would end at once.
  _isClose = false;
  const Callback<> closed{this, [this] { _isClose = true; }};
  co_await ShowModal(closed, closed);
  co_await Until([this] { return _isClose; });
  // Asked for only after the wait, so the second guide works with the event active at that moment,
  // or is left out when there is none.
  const auto mst = ElectEventManager::Instance().ActiveEvent();
  if (!mst) co_return;
  const PackageDataRequest package = EventPackage();
  if (!co_await LoadPackage({package})) co_return;
  const auto guide = CreateDialog<collect_event::CollectEventChangedPartnerGuideModal>(modalPrefab);
  if (!guide) co_return;
  // The dialog already exists when its contents are prepared, so a failed Init has to remove it.
  if (co_await guide->Init(package, mst)) {
    guide->Show();
  } else {
    guide->Destory();
  }
}

std::shared_ptr<const events::EventRecord> ElectEventGuideManager::ActiveEvent() const {
  return ElectEventManager::Instance().ActiveEvent();
}

PackageDataRequest ElectEventGuideManager::EventPackage() const {
  return PackageTextureElectEvent();
}

}  // namespace meridian::elect_event

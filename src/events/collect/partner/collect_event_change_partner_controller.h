#pragma once

#include <optional>

#include "events/collect/partner/collect_event_change_partner_models.h"
#include "resources/package_catalogue.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event {

class CollectEventChangePartnerDetailController;
class CollectEventChangePartnerGridViewController;
class CollectEventChangePartnerSelectedModal;
class CollectEventGuideManager;
class CollectEventScene;

/// The choice of the partner whose stages the touch game plays: a grid of the routes, one route
/// up close, and his greeting once chosen. Before the very first choice there is no way back.
class CollectEventChangePartnerController : public Component {
 public:
  static constexpr char TitleKey[] = "COLLECT_EVENT_CHANGE_PARTNER_TITLE";

  static void Describe(Schema<CollectEventChangePartnerController>& schema);

  Routine OnRouteSelected(ChangePartnerRoute model);
  void OnClickBack();
  /// Where the greeting leads: the my page, with its first guide after a first choice.
  void OpenMypageAfterChoice() const;

  const CollectMst::EventPtr& Master() const { return _mst; }
  const PackageTextureCollectevent& Package() const { return packageTextureCollectevent; }
  Template SelectedModal() const { return _selectedModal; }

 private:
  Routine Start() override;
  void Update() override;
  /// It follows the grid's showing, which changes only with input, in a frame that changes the
  /// picture.
  bool CanRest() override { return true; }
  Routine LoadStatus();
  Routine BackToGrid();

  Ref<CollectEventScene> _eventComponent;
  Ref<GameObject> _baseComponents;
  Ref<CollectEventChangePartnerDetailController> _detailComponents;
  Ref<CollectEventChangePartnerGridViewController> _gridViewController;
  Ref<Text> _totalCollectItemCountLabel;
  Ref<Text> _totalCollectItemCount;
  Ref<Text> _totalTouchCount;
  Ref<Image> _backgroundImage;
  Ref<Image> _bannerImage;
  Ref<GameObject> _bannerCompleteImage;
  Template _selectedModal;
  Ref<CollectEventGuideManager> _guideModalManager;

  CollectMst::EventPtr _mst;
  std::optional<UserStatus> userStatus;
  PackageTextureCollectevent packageTextureCollectevent;
  PackageVoiceEvent _packageVoiceEvent;
  PackageVoiceCommon _packageVoiceCommon;
  PackageVoiceStory _packageVoiceStory;
  bool _hasHeader = false;
};

}  // namespace meridian::collect_event

#pragma once

#include <memory>

#include "events/common/frame/event_scene.h"
#include "events/common/frame/menu.h"
#include "events/common/requests/request_caches.h"
#include "events/elect/elect_kit.h"
#include "events/elect/elect_mst.h"
#include "events/elect/frame/scene_database.h"
#include "events/elect/select/character_select_content.h"
#include "resources/package_catalogue.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::elect_event {

/// The frame of every vote scene. It starts when its scene's controller asks: it loads the
/// keepers' master, the player's vote status and the elect event's pictures, keeps them in its
/// scene database, and paints the period band. Once `Status` is `Done`, `Master` is the active
/// vote, or null when a scene was opened with none.
///
///     _eventComponent->RequestInitialize(_masterWrapper, _userWrapper, _packageWrapper);
///     co_await _eventComponent->UntilReady();
class ElectEventScene : public events::EventScene {
 public:
  using MasterWrapper = std::shared_ptr<ElectEventRequestMasterAPICoroutineWrapper>;
  using UserWrapper = std::shared_ptr<ElectEventRequestUserAPICoroutineWrapper>;
  using PackageWrapper = std::shared_ptr<ElectEventRequestLoadPackageCoroutineWrapper>;

  ElectEventScene() : EventScene(events::kElectKit) {}
  static void Describe(Schema<ElectEventScene>& schema);

  /// The keys that a controller added to its wrappers travel in the frame's requests. A wrapper
  /// that is null is made by the frame. A scene whose controller asks nothing by the end of its
  /// first frame is started with the frame's own.
  void RequestInitialize(MasterWrapper master = {}, UserWrapper user = {},
                         PackageWrapper package = {});

  const ElectMst::EventPtr& Master() const { return _master; }
  /// Null until the start-up has read the player's status.
  const std::shared_ptr<VariableElectSceneDatabase>& GetElectEventSceneDatabase() const {
    return _sceneDatabase;
  }
  /// Loaded once `Status` is `Done`.
  /// Rebuilds the scene database from a fresher "collect/user/status", as after the keeper on the
  /// my page has changed.
  void ApplyUserStatus(const JsonObject& userStatus);
  const PackageDataRequest& GetPackageTextureElectEvent() const { return _packageElectEvent; }
  void ShowMenuModal() override;
  /// The choice of the keeper that the my page shows. Deciding sends it, lets him greet her and
  /// then opens the my page, which shows him as it shows him on any visit.
  void OpenChangePartnerModal();

 private:
  Routine Start() override;
  Routine Initialize(MasterWrapper master, UserWrapper user, PackageWrapper package);
  Routine PaintBand();
  void OnClickChangePartnerModalButton(ElectEventChangePartnerModal::ButtonType type,
                                       std::string charaCd);
  Routine OnRouteChanged(std::string charaCd);

  Template _electEventMenuModal;
  Template _changePartnerModal;
  Template _selectedModal;
  Ref<Image> bandBackgroundImage;
  Ref<Text> bandText;

  ElectMst::EventPtr _master;
  std::shared_ptr<VariableElectSceneDatabase> _sceneDatabase;
  Option<JsonObject> _characterMaster;
  PackageDataRequest _packageElectEvent = PackageTextureElectEvent();
  bool _requested = false;
};

/// The elect event's menu (`events::kElectMenu`): its set sale, its fevers, its prologue, the
/// keeper shown on the my page, the special page that her status names and its help page.
class ElectEventMenuModal : public events::EventMenuModal {
 public:
  static void Describe(Schema<ElectEventMenuModal>& schema) {
    schema.Inherit<events::EventMenuModal>();
  }
  /// `status` is null while the player's status is unknown.
  static events::MenuState StateFor(const ElectEvent& mst, const UserStatus* status);

  void Open(Ref<ElectEventScene> root);

 private:
  void ShowFeverSchedule() override;
  bool OnKindButton(const events::MenuButton& button) override;

  Ref<ElectEventScene> _electRoot;
};

}  // namespace meridian::elect_event

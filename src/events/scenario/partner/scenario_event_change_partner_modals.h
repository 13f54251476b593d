#pragma once

#include <array>
#include <memory>

#include "events/scenario/partner/change_partner_views.h"
#include "events/scenario/partner/scenario_event_change_partner_models.h"
#include "ui/modal.h"
#include "ui/views/data_view.h"

namespace meridian {

class Image;
class Row;
class Text;

namespace scenario_event {

/// The chapter marks and endings of a route on a screen. A null picture leaves what the screen
/// shows.
struct RouteProgressView {
  std::array<Ref<Image>, 3> marks;
  const Sprite* litMark = nullptr;
  const Sprite* unlitMark = nullptr;
  /// The "cleared" marks, the names and the pictures of endings a, b and c.
  std::array<Ref<GameObject>, 3> clearMarks;
  std::array<Ref<Text>, 3> names;
  std::array<Ref<Image>, 3> images;
  std::array<const Sprite*, 3> clearedImages{};
  std::array<const Sprite*, 3> notClearedImages{};
  /// An ending that the master does not name hides its whole entry, the picture's parent.
  bool hidesUnnamed = false;

  void Bind(const RouteProgress& progress) const;
};

/// The fields of a route's marks and endings that each view of them names alike.
template <class Self>
void DescribeRouteProgress(Schema<Self>& schema) {
  schema.Field("statusImage1", &Self::statusImage1);
  schema.Field("statusImage2", &Self::statusImage2);
  schema.Field("statusImage3", &Self::statusImage3);
  schema.Field("activeStatusSprite", &Self::activeStatusSprite);
  schema.Field("endClearImageA", &Self::endClearImageA);
  schema.Field("endClearImageB", &Self::endClearImageB);
  schema.Field("endClearImageC", &Self::endClearImageC);
  schema.Field("endNameA", &Self::endNameA);
  schema.Field("endNameB", &Self::endNameB);
  schema.Field("endNameC", &Self::endNameC);
  schema.Field("endImageA", &Self::endImageA);
  schema.Field("endImageB", &Self::endImageB);
  schema.Field("endImageC", &Self::endImageC);
}

/// Asks the player to take the centred route, and takes it.
class ScenarioEventChangePartnerConfirmModal : public Modal {
 public:
  static void Describe(Schema<ScenarioEventChangePartnerConfirmModal>& schema);

  /// `context` runs the picture's load, since the dialog is hidden until it is shown.
  void SetUP(const PartnerPage& viewModel, Component& context);
  void OnClickButton(Ref<Modal> modal, int index);
  const Option<PartnerPage>& ViewModel() const { return _viewmodel; }

 private:
  Routine Start() override;
  Routine ChangeRoute(PartnerPage page);

  Ref<Button> positiveButton;
  Ref<Image> routeImage;
  Ref<Text> routeNameText;
  Ref<GameObject> epexegesisText;
  Option<PartnerPage> _viewmodel;
};

/// One route of the story progress.
struct StoryProgressListViewModel {
  std::string route_cd;
  PartnerPage page;
};

class StoryProgressListView : public DataListView<StoryProgressListViewModel> {
 public:
  /// The list is a ring of routes, so it gives when pulled past its ends.
  Routine Start() override;
};

class StoryProgressListViewCell : public ListViewCell<StoryProgressListViewModel> {
 public:
  static void Describe(Schema<StoryProgressListViewCell>& schema);
  void UpdateContent(const StoryProgressListViewModel& vm) override;

 private:
  template <class Self>
  friend void DescribeRouteProgress(Schema<Self>& schema);

  Routine Start() override;

  std::vector<Ref<GameObject>> currentRouteAppielObjects;
  Ref<Text> routeName;
  Ref<Image> routeImage;
  Ref<Image> statusImage1, statusImage2, statusImage3;
  Sprite activeStatusSprite, notActiveStatusSprite;
  Ref<GameObject> endClearImageA, endClearImageB, endClearImageC;
  Ref<Text> endNameA, endNameB, endNameC;
  Ref<Image> endImageA, endImageB, endImageC;
  Sprite clearEndImageA, clearEndImageB, clearEndImageC;
  Sprite notClearEndImageA, notClearEndImageB, notClearEndImageC;
  Ref<GameObject> _routeCRoot;
  Ref<GameObject> _routeAObject, _routeBObject, _routeCObject;
  Ref<GameObject> _routeCLockImage;
  /// Where the A and B groups stand on a route without C.
  Ref<GameObject> _routeABParent;
};

/// Every route's progress, over the player's event parameter and rank.
class StoryProgressModal : public Modal {
 public:
  static void Describe(Schema<StoryProgressModal>& schema);

  void SetUP(const PartnerPage& page);
  void OnClickButton(Ref<Modal> modal, int index);

 private:
  Routine Start() override;

  Ref<StoryProgressListView> listView;
  Ref<Text> eventParameterText;
  Ref<Text> rankText;
};

}  // namespace scenario_event
}  // namespace meridian

#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/templates/field.h"
#include "platform/scene/templates/template.h"
#include "resources/package_data_request.h"

namespace meridian {

class DownLoadPageMakerControl;
class DownLoadPartnerImageControl;
struct PointerEvent;

/// The pages to leaf through during the download: all the keepers, and then each with his voice.
class DownloadPages : public Component {
 public:
  enum class ArrowType { Left, Right };

  static constexpr int LOADING_IMAGE_TYPE_MAX = 13;

  static void Describe(Schema<DownloadPages>& schema);

  /// Shows the first page out of the loaded package, and lets the player turn them.
  Routine Open(PackageDataRequest pictures);
  void OnArrowButton(ArrowType arrowType);

 private:
  enum class ScrollDirection { None, NextPage, RetuenPage };

  /// A slide of the panel, in canvas units.
  struct ScrollStatus {
    float panelPosition = 0;
    float reachPosition = 0;
    float leapTime = 0;
  };

  Routine Start() override;
  void Update() override;

  void DragBegin(const PointerEvent& event);
  void DragPointer(const PointerEvent& event);
  void DragEnd();
  void StartTurn(float from);
  void ScrollNextPage();
  void ScrollReturnPage();
  float GetPanelX() const;
  void SetPanelX(float x);

  void ShowPage(int page);
  Routine LoadCharaResource(int page);
  void PlayVoice();

  Template _panelPrefab;
  Template _markPrefab;
  Ref<GameObject> _markParent;
  Ref<DownLoadPartnerImageControl> _scrollPanels;
  std::vector<Ref<DownLoadPageMakerControl>> _markControls;
  PackageDataRequest _pictures;
  RoutineHandle _pageLoad;
  int _page = 0;
  /// The page whose voice was started last.
  int _prevPage = 0;
  /// From the panel to the pointer, while a drag holds it.
  std::optional<float> _diffPosX;
  ScrollDirection _direction = ScrollDirection::None;
  ScrollStatus _scrollStatus;
};

inline EnumNames<DownloadPages::ArrowType> NamesOf(DownloadPages::ArrowType) {
  return {{"Left", DownloadPages::ArrowType::Left}, {"Right", DownloadPages::ArrowType::Right}};
}

}  // namespace meridian

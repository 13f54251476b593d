#pragma once

#include <string>
#include <vector>

#include "platform/controls/scroll_view.h"
#include "scenes/home/banners/banner.h"
#include "scenes/home/banners/my_page_banner.h"

namespace meridian::home {

/// The endless banner carousel of the home screen and the events ("Prefabs/BannerCarousel").
/// Its content starts with two empty slots, which become copies of the last and the first banner
/// at its two ends: on reaching a copy it jumps to the original.
class MyPageCunstomScrollView : public ScrollView {
 public:
  static void Describe(Schema<MyPageCunstomScrollView>& schema);

  /// Adds a banner whose tap runs its action on `caller`. Call `Init` after the last.
  Ref<MyPageBanner> MakeBannerObject(const Banner& banner, Ref<Component> caller);
  /// With an event's code, the pictures come from that event's folder of the loaded package.
  void Init(const PackageDataRequest& package, const std::string& eventCode = {});

  void SetScrollTimerMax(float seconds) { _scrollTimerMax = seconds; }
  /// One step forward.
  void SetScroll();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  /// The wheel would leave it between two banners.
  bool OnWheel(const PointerEvent&) override { return false; }

 private:
  void Update() override;
  /// Between turns it waits for the moment of the next, rather than counting frames.
  bool CanRest() override;
  void SetUpSlots();
  Routine ShowFirstBanner();
  Routine SnapAfterDrag();
  void MoveTo(int index);
  void JumpTo(int index);
  void Approach();
  void ShowAppeal();
  void SetDraging(bool isDraging);
  int GetLastIndex() const { return static_cast<int>(_contentObjects.size()) - 1; }
  float GetPositionOf(int index) const;

  Ref<GameObject> _bannerSkeleton;
  float _scrollTimerMax = 10;

  std::vector<Ref<MyPageBanner>> _contentObjects;
  int _index = 1;
  /// Since when, on the game's clock, the next turn has been waited for.
  double _waitFrom = 0;
  bool _isLooping = false;
  bool _isScroll = false;
  /// Until the move after the drag has settled.
  bool _isDrag = false;
};

}  // namespace meridian::home

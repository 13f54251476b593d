/*
 * Runs a looping carousel on a plain scroll view. Banners are cloned into the content, then Init
 * turns the two slots into end copies, loads the pictures and jumps to the first real banner. From
 * there a timed turn or a finished drag sets _index and _isScroll, Approach glides there over
 * several frames, and on arrival an end copy is swapped for its original. _waitFrom is reset by
 * turns and drags and decides when the next turn is due.
 */
#include "scenes/home/banners/my_page_cunstom_scroll_view.h"

#include <cmath>

#include "platform/scene/engine.h"

namespace meridian::home {
namespace {

constexpr int kSlotCount = 2;
constexpr float kApproachPerFrame = 0.2f;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

MERIDIAN_COMPONENT(MyPageCunstomScrollView);

void MyPageCunstomScrollView::Describe(Schema<MyPageCunstomScrollView>& schema) {
  schema.Inherit<ScrollView>();
  schema.Element();
  schema.Field("bannerSkeleton", &MyPageCunstomScrollView::_bannerSkeleton);
  schema.Field("scrollTimerMax", &MyPageCunstomScrollView::_scrollTimerMax);
}

Ref<MyPageBanner> MyPageCunstomScrollView::MakeBannerObject(const Banner& banner,
                                                            Ref<Component> caller) {
  const Ref<GameObject> object = _bannerSkeleton->Clone(GetContent());
  object->SetName("Banner_" + banner.Code);
  object->SetActive(true);
  const auto view = object->GetComponent<MyPageBanner>();
  // The action is copied into the callback, so the Banner may go away once this returns.
  view->Init(banner.Code, banner.ImportantFlg != 0,
             {caller, [caller, scene = banner.Scene] { ActionRunner::Run(scene, *caller); }});
  return view;
}

void MyPageCunstomScrollView::Init(const PackageDataRequest& package,
                                   const std::string& eventCode) {
  _contentObjects = GetContent()->GetComponentsInChildren<MyPageBanner>(true);
  // An empty frame would only be in the way.
  if (std::ssize(_contentObjects) <= kSlotCount) return Object().SetActive(false);
  // This comes before the pictures, because the copies need their banners' codes to find the same
  // files. Without looping the slots keep an empty code and are skipped below.
  SetUpSlots();
  for (const Ref<MyPageBanner>& banner : _contentObjects) {
    if (banner->GetBannerCode().empty()) continue;
    if (eventCode.empty()) {
      banner->LoadTexture(package);
    } else {
      banner->LoadTextureAtEventCode(package, eventCode);
    }
  }
  meridian::StartRoutine(this, ShowFirstBanner());
}

void MyPageCunstomScrollView::SetUpSlots() {
  // Looping takes two real banners. With one, the list has three entries and the slots are hidden.
  _isLooping = std::ssize(_contentObjects) > kSlotCount + 1;
  Horizontal = _isLooping;
  _waitFrom = Time::Now();
  if (_isLooping) {
    _contentObjects[0]->Init(_contentObjects[kSlotCount]->GetBannerCode(), false);
    _contentObjects[1]->Init(_contentObjects.back()->GetBannerCode(), false);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    _contentObjects[slot]->Object().SetActive(_isLooping);
  }
  _contentObjects[0]->Object().SetAsLastSibling();
  // The list must follow the new sibling order: slots S0, S1 and banners A, B, C become S1, A, B,
  // C, S0, where S1 shows C and S0 shows A. Index 1 is then the first real banner.
  std::ranges::rotate(_contentObjects, _contentObjects.begin() + 1);
}

Routine MyPageCunstomScrollView::ShowFirstBanner() {
  co_await EndOfFrame();
  JumpTo(1);
  ShowAppeal();
}

void MyPageCunstomScrollView::Update() {
  if (!_isLooping) return;
  if (_isScroll) Approach();
  // The wait begins again once the player lets go.
  if (_isDrag) {
    _waitFrom = Time::Now();
    return;
  }
  if (Time::Now() - _waitFrom > _scrollTimerMax) SetScroll();
}

bool MyPageCunstomScrollView::CanRest() {
  if (!_isLooping) return ScrollView::CanRest();
  if (_isScroll || _isDrag) return false;
  Engine::WakeAt(_waitFrom + _scrollTimerMax);
  return ScrollView::CanRest();
}

void MyPageCunstomScrollView::SetScroll() {
  _waitFrom = Time::Now();
  MoveTo(_index + 1);
}

void MyPageCunstomScrollView::MoveTo(int index) {
  _index = std::clamp(index, 0, GetLastIndex());
  _isScroll = true;
}

void MyPageCunstomScrollView::JumpTo(int index) {
  _index = index;
  SetHorizontalNormalizedPosition(GetPositionOf(index));
}

void MyPageCunstomScrollView::Approach() {
  const float target = GetPositionOf(_index);
  const float position = Lerp(GetHorizontalNormalizedPosition(), target, kApproachPerFrame);
  // With three banners a step is 0.25 of the range and each frame leaves 0.8 of the distance, so a
  // turn arrives on the 15th frame.
  if (std::abs(position - target) >= kArrivalDistance) {
    return SetHorizontalNormalizedPosition(position);
  }
  _isScroll = false;
  _isDrag = false;
  // With five entries, 0 becomes 3 and 4 becomes 1. This comes before ShowAppeal because the
  // copies carry no important flag.
  if (_index == 0) _index = GetLastIndex() - 1;
  if (_index == GetLastIndex()) _index = 1;
  JumpTo(_index);
  ShowAppeal();
}

float MyPageCunstomScrollView::GetPositionOf(int index) const {
  return static_cast<float>(index) / GetLastIndex();
}

void MyPageCunstomScrollView::ShowAppeal() {
  GetComponent<MyPageBannerAppealControl>()->SetActiveBannerAppeal(*_contentObjects[_index]);
}

void MyPageCunstomScrollView::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  if (!_isLooping) return;
  GetComponent<MyPageBannerAppealControl>()->SetInactiveBannerAppeal();
  SetDraging(true);
  _waitFrom = Time::Now();
  // Stops a glide under way, which would pull against the finger. _isDrag stays set after the
  // release until Approach arrives, so no timed turn begins in between.
  _isScroll = false;
  _isDrag = true;
}

void MyPageCunstomScrollView::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  if (_isLooping) meridian::StartRoutine(this, SnapAfterDrag());
}

Routine MyPageCunstomScrollView::SnapAfterDrag() {
  co_await EndOfFrame();
  const float step = GetPositionOf(1);
  MoveTo(static_cast<int>(std::nearbyint(GetHorizontalNormalizedPosition() / step + step / 2)));
  co_await EndOfFrame();
  // Cleared a frame after the move is set, so that a click reported along with the release still
  // counts as part of the drag.
  SetDraging(false);
}

void MyPageCunstomScrollView::SetDraging(bool isDraging) {
  for (const Ref<MyPageBanner>& banner : _contentObjects) banner->SetDraging(isDraging);
}

}  // namespace meridian::home

/*
 * Runs a row of thumbnail buttons as a sliding window, with a strip of markers that shows which
 * are in view. Two numbers, both counted in thumbnails, drive the motion: a whole-number target,
 * set by the arrows or at the end of a drag, and a fractional scroll position that Update eases
 * towards it. A drag moves the scroll position directly. The markers take over the target once the
 * row has settled on it. Both components measure their spacing from a template in Awake, which
 * must run before the row is filled.
 */
#include "scenes/shop/scenario_sale/thumbnail_carousel.h"

#include <cmath>

#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"

namespace meridian::scenario_sale {

MERIDIAN_COMPONENT(ThumbnailMarkerController);
MERIDIAN_COMPONENT(ThumbnailScrollController);

// With 5 thumbnails and 2 shown, 3.7 rounds to 4 and is cut to 3, the start of the last window;
// 1.5 and 2.5 both give 2. The max is applied last so that a row shorter than its window, where
// count - shown is negative, rests at 0.
int RestingTarget(float scrollPos, int count, int shown) {
  const int nearest = static_cast<int>(std::nearbyint(scrollPos));  // Halves to the even one.
  return std::max(0, std::min(nearest, count - shown));
}

void ThumbnailMarkerController::Describe(Schema<ThumbnailMarkerController>& schema) {
  using Self = ThumbnailMarkerController;
  schema.Field("_markerMargin", &Self::_markerMargin);
  schema.Field("_marker", &Self::_marker);
  schema.Field("_activeSprite", &Self::_activeSprite);
  schema.Field("_inactiveSprite", &Self::_inactiveSprite);
}

void ThumbnailMarkerController::Awake() {
  // The template gives the spacing and stays hidden; its clones are what shows.
  _markerSpace = _marker->Object().GetSizeDelta().x + static_cast<float>(_markerMargin);
  _marker->Object().SetActive(false);
}

void ThumbnailMarkerController::SetMarker(int markerNum) {
  Clear();
  for (int i = 0; i < markerNum; ++i) {
    const auto marker = _marker->Object().Clone(Object())->GetComponent<Image>();
    marker->Object().SetActive(true);
    _markerList.push_back(marker);
  }
  UpdateMarkers();
}

void ThumbnailMarkerController::SetActiveIndex(int activeIndex) {
  _activeIndex = activeIndex;
  UpdateMarkers();
}

void ThumbnailMarkerController::SetActiveNum(int activeNum) {
  _activeNum = activeNum;
  UpdateMarkers();
}

void ThumbnailMarkerController::Clear() {
  for (const Ref<Image>& marker : _markerList) {
    if (marker) marker->Object().Destroy();
  }
  _markerList.clear();
}

// Centres the strip on x = 0: three markers 20 apart stand at -20, 0 and 20. An active index of 1
// with two in view lights markers 1 and 2.
void ThumbnailMarkerController::UpdateMarkers() {
  const float y = _marker->Object().GetAnchoredPosition().y;
  const float middle = (static_cast<float>(_markerList.size()) - 1) / 2;
  for (int i = 0; i < std::ssize(_markerList); ++i) {
    const Ref<Image>& marker = _markerList[i];
    marker->Object().SetAnchoredPosition({_markerSpace * (static_cast<float>(i) - middle), y});
    const bool lit = _activeIndex <= i && i < _activeIndex + _activeNum;
    marker->SetSprite(lit ? _activeSprite : _inactiveSprite);
  }
}

void ThumbnailScrollController::Describe(Schema<ThumbnailScrollController>& schema) {
  using Self = ThumbnailScrollController;
  schema.Field("_showThumbnailNum", &Self::_showThumbnailNum);
  schema.Field("_scrollSpeed", &Self::_scrollSpeed);
  schema.Field("_thumbnailMergin", &Self::_thumbnailMergin);
  schema.Field("_thumbailButton", &Self::_thumbailButton);
  schema.Field("_markerController", &Self::_markerController);
  schema.Optional("_leftArrowButton", &Self::_leftArrowButton);
  schema.Optional("_rightArrowButton", &Self::_rightArrowButton);
  schema.Optional("buttonColor", &Self::buttonColor);
}

void ThumbnailScrollController::Awake() {
  _markerController->SetActiveIndex(0);
  _markerController->SetActiveNum(_showThumbnailNum);
  _thumbnailSpace =
      _thumbailButton->Object().GetSizeDelta().x + static_cast<float>(_thumbnailMergin);
  _thumbailButton->Object().SetActive(false);
  if (_leftArrowButton)
    _leftArrowButton->OnClick.AddListener(this, &ThumbnailScrollController::OnLeftArrowClick);
  if (_rightArrowButton)
    _rightArrowButton->OnClick.AddListener(this, &ThumbnailScrollController::OnRightArrowClick);
}

// Starts the row over at its first thumbnail and drops a drag in progress. The list is taken by
// value so that the actions can be moved into the buttons.
void ThumbnailScrollController::SetThumbails(std::vector<Thumbnail> thumbnails) {
  Clear();
  for (Thumbnail& thumbnail : thumbnails) {
    const auto button = _thumbailButton->Object().Clone(Object())->GetComponent<Button>();
    const auto image = button->Object().GetComponent<Image>();
    image->SetSprite(thumbnail.sprite);
    if (thumbnail.action) button->OnClick.AddListener(std::move(thumbnail.action));
    const auto label = button->Object().GetComponentInChildren<Text>(true);
    if (!thumbnail.text.empty()) {
      image->SetColor(buttonColor);
      label->SetText(thumbnail.text);
      label->SetColor(Color::White());
    }
    if (label) label->Object().SetActive(!thumbnail.text.empty());
    button->Object().SetActive(true);
    _thumbnailButtonList.push_back(button);
  }
  _markerController->SetMarker(CountThumbnails());
  for (const Ref<Button>& arrow : {_leftArrowButton, _rightArrowButton}) {
    if (arrow) arrow->Object().SetActive(IsScrollEnabled());
  }
}

void ThumbnailScrollController::Clear() {
  for (const Ref<Button>& button : _thumbnailButtonList) {
    if (button) button->Object().Destroy();
  }
  _thumbnailButtonList.clear();
  _isDragging = false;
  _targetPosX = 0;
  _scrollPosX = 0;
}

bool ThumbnailScrollController::IsScrollEnabled() const {
  return CountThumbnails() > _showThumbnailNum;
}

void ThumbnailScrollController::Update() {
  if (!_isDragging) {
    const float target = static_cast<float>(_targetPosX);
    // Easing covers a fixed share of the remaining distance on each update: at 0.2, a move from 0
    // to 1 passes 0.2, 0.36 and 0.488. The snap ends it on the exact value, which CanRest compares
    // for equality.
    if (std::abs(target - _scrollPosX) <= 0.01f) {
      _scrollPosX = target;
      if (_markerController->GetActiveIndex() != _targetPosX) {
        _markerController->SetActiveIndex(_targetPosX);
      }
    } else {
      _scrollPosX += _scrollSpeed * (target - _scrollPosX);
    }
  }
  // With two shown, middle is 0.5, so at scroll 0 and a spacing of 100 the first two buttons stand
  // at -50 and 50; at scroll 1 they stand at -150 and -50.
  const float middle = static_cast<float>(_showThumbnailNum - 1) / 2;
  for (int i = 0; i < CountThumbnails(); ++i) {
    GameObject& button = _thumbnailButtonList[i]->Object();
    const float x = _thumbnailSpace * (static_cast<float>(i) - _scrollPosX - middle);
    button.SetAnchoredPosition({x, button.GetAnchoredPosition().y});
  }
}

// The marker is checked too, so that the row does not rest before Update has passed a new target
// on to it, as after Clear sets both positions to 0.
bool ThumbnailScrollController::CanRest() {
  return _isDragging || (_scrollPosX == static_cast<float>(_targetPosX) &&
                         _markerController->GetActiveIndex() == _targetPosX);
}

void ThumbnailScrollController::OnLeftArrowClick() {
  if (IsScrollEnabled() && _targetPosX > 0) --_targetPosX;
}

void ThumbnailScrollController::OnRightArrowClick() {
  if (IsScrollEnabled() && _targetPosX < CountThumbnails() - _showThumbnailNum) ++_targetPosX;
}

bool ThumbnailScrollController::WantsDrag(Vec2 direction) const {
  return std::abs(direction.x) >= std::abs(direction.y);
}

void ThumbnailScrollController::OnBeginDrag(const PointerEvent&) {
  if (IsScrollEnabled()) _isDragging = true;
}

// Moving left by half a spacing adds 0.5 to the position. Nothing clamps it here, so the row can
// be pulled past its ends until OnEndDrag picks a target within them. The drag flag is checked
// because Clear may have reset it in mid-gesture.
void ThumbnailScrollController::OnDrag(const PointerEvent& event) {
  if (!IsScrollEnabled() || !_isDragging) return;
  _scrollPosX -= event.DeltaIn(Object()).x / _thumbnailSpace;
}

void ThumbnailScrollController::OnEndDrag(const PointerEvent&) {
  if (!IsScrollEnabled() || !_isDragging) return;
  _targetPosX = RestingTarget(_scrollPosX, CountThumbnails(), _showThumbnailNum);
  _isDragging = false;
}

}  // namespace meridian::scenario_sale

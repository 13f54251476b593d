#pragma once

#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/callback.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class Button;
class Image;
}  // namespace meridian

// A row of thumbnails of which a few show at once. It is dragged, or turned by its arrows, and
// always comes to rest on a whole thumbnail; markers below light those in view.
namespace meridian::scenario_sale {

/// Where the row comes to rest after a drag: the nearest whole thumbnail, halves to the even one,
/// within the first and the last window.
int RestingTarget(float scrollPos, int count, int shown);

class ThumbnailMarkerController : public Component {
 public:
  static void Describe(Schema<ThumbnailMarkerController>& schema);

  void SetMarker(int markerNum);
  void SetActiveIndex(int activeIndex);
  void SetActiveNum(int activeNum);
  void Clear();
  int GetActiveIndex() const { return _activeIndex; }

 private:
  void Awake() override;
  void UpdateMarkers();

  int _activeIndex = 0;
  int _activeNum = 0;
  float _markerSpace = 0;
  std::vector<Ref<Image>> _markerList;
  int _markerMargin = 0;
  Ref<Image> _marker;
  Sprite _activeSprite;
  Sprite _inactiveSprite;
};

class ThumbnailScrollController : public Component, public IDragHandler {
 public:
  struct Thumbnail {
    Sprite sprite;
    /// None for a thumbnail that leads nowhere.
    Callback<> action;
    /// Empty for none.
    std::string text;
  };

  static void Describe(Schema<ThumbnailScrollController>& schema);

  void SetThumbails(std::vector<Thumbnail> thumbnails);
  void Clear();
  bool IsScrollEnabled() const;
  void OnLeftArrowClick();
  void OnRightArrowClick();

  int GetTarget() const { return _targetPosX; }
  float GetScrollPos() const { return _scrollPosX; }

 private:
  void Awake() override;
  void Update() override;
  /// Held by a finger, or come to rest on its thumbnail, it waits for input.
  bool CanRest() override;
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  int CountThumbnails() const { return static_cast<int>(_thumbnailButtonList.size()); }

  int _targetPosX = 0;
  float _scrollPosX = 0;
  bool _isDragging = false;
  float _thumbnailSpace = 0;
  std::vector<Ref<Button>> _thumbnailButtonList;
  int _showThumbnailNum = 2;
  float _scrollSpeed = 0.2f;
  int _thumbnailMergin = 0;
  Ref<Button> _thumbailButton;
  Ref<ThumbnailMarkerController> _markerController;
  Ref<Button> _leftArrowButton;
  Ref<Button> _rightArrowButton;
  Color buttonColor = Color::FromBytes(160, 160, 160, 255);
};

}  // namespace meridian::scenario_sale

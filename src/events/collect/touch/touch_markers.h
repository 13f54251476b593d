#pragma once

#include <string>
#include <vector>

#include "events/collect/collect_mst.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class CanvasGroup;
class Image;
class ParticleSystem;
}  // namespace meridian

namespace meridian::collect_event::touch_game {

class TouchMarker;

using TouchGameTouchEvent = Event<Ref<TouchMarker>>;

/// A pulse between `Min` and `Max`, held within the clamps.
struct MinMax {
  static void Describe(Schema<MinMax>& schema);

  float DiodeClip(float radian) const;
  /// As `DiodeClip`, but above 92 % of the upper clamp it climbs only the rest of the way.
  float DiodeClipAndRoundOff(float radian) const;

  float Min = 0;
  float Max = 1;
  float LowerClamp = 0;
  float HigherClamp = 1;
};

/// One place to touch: it pulses until it is touched, then fades away.
class TouchMarker : public Component, public IPointerPressHandler {
 public:
  static constexpr float FadeSeconds = 0.5f;

  static void Describe(Schema<TouchMarker>& schema);

  void SetPosition(float x, float y, float degree);
  /// At once with `cancelEffect`, else after its fade. It takes no touch meanwhile.
  void DestroySelf(bool cancelEffect);
  void ShowLastEffect(bool show);
  bool IsDying() const { return _dying; }

  TouchGameTouchEvent Touched;

 private:
  Routine Start() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;

  Ref<Image> _image;
  Ref<GameObject> _particle;
  MinMax _alpha;
  MinMax _size;
  float _velocityMin = 3;
  float _velocityMax = 5;
  float _radian = 0;
  bool _dying = false;
  Vec2 _imageSize{};
  float _velocity = 0;
};

/// Places the markers that a stage lists, and hands their touches on.
class TouchMarkerController : public Component {
 public:
  static constexpr float HideSeconds = 0.4f;

  static void Describe(Schema<TouchMarkerController>& schema);

  bool Enabled() const;
  void SetEnabled(bool enabled);
  void CreateMarkers(std::vector<Stage::Marker> markers, int numRequiredTouches);
  /// As many markers as touches, at distinct places of the list, as far as it goes.
  void RestoreMarkers(int numRequiredTouches);
  void CreateMarker(float x, float y, float rotationDegree);
  void NotifyMarkerTouch(Ref<TouchMarker> marker);
  void Remove(Ref<TouchMarker> marker);
  /// Up to `removeCount` of the markers that are not fading, chosen at random.
  void Remove(int removeCount, bool cancelEffect);
  void RemoveAll();
  void UpdateMarkerEffect(bool isLast);
  Routine HideMarkers();

  /// Placed and not yet removed; never below zero.
  int NumMarkers() const { return _numMarkers; }
  std::vector<Ref<TouchMarker>> LiveMarkers() const;

  TouchGameTouchEvent OnTouchEvent;

 private:
  Template _touchObjectPrefab;
  Ref<CanvasGroup> _canvasGroup;
  Ref<GameObject> _markersRoot;
  int _numMarkers = 0;
  std::vector<Stage::Marker> _markers;
};

/// The burst where a marker was touched, chosen by the pattern's effect code.
class TouchGameMarkerEffect : public Component {
 public:
  struct TouchParticle {
    static void Describe(Schema<TouchParticle>& schema);

    std::string Code;
    Ref<ParticleSystem> Particle;
  };

  static void Describe(Schema<TouchGameMarkerEffect>& schema);

  void Show(const std::string& code, Vec2 position);

 private:
  std::vector<TouchParticle> _particlePatterns;
};

}  // namespace meridian::collect_event::touch_game

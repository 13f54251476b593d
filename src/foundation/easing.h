#pragma once

#include <functional>

// Progress timers and the curves that map their progress to a weight. Floats and vectors are
// eased as they are.
namespace meridian {

/// Progress from 0 to 1 over `Length` seconds. It keeps no clock: its owner calls `Update`.
struct DurationFunction {
  /// Finished from the start.
  DurationFunction() = default;
  explicit DurationFunction(float length) : Length(length), Value(0) {}

  void Reset() { Value = 0; }
  /// A length of 0 or less finishes at the first update.
  void Update(float deltaTime);
  void Flush() { Value = 1; }
  bool IsFinished() const { return Value >= 1; }

  float Length = -1;
  float Value = 1;
};

/// A curve, held by value. The functions below make one.
class IEasingMap {
 public:
  explicit IEasingMap(std::function<float(float)> curve) : _curve(std::move(curve)) {}

  float Map(float ratio) const { return _curve(ratio); }

 private:
  std::function<float(float)> _curve;
};

namespace Easing {

IEasingMap Linear();
IEasingMap Fixed(float fixedValue);
/// One whole sine wave.
IEasingMap Cyclic();
/// Falls from 1 to 0, unlike the usual curve of this name.
IEasingMap EaseInSine();
IEasingMap EaseOutSine();
/// From 0 up to 1 and back.
IEasingMap EaseSemiCircle();
IEasingMap EaseUpCos();
IEasingMap EaseDownCos();
/// From 0 up to 1 at `apex`, which lies strictly between 0 and 1, and back.
IEasingMap EaseTriangle(float apex = 0.5f);

template <typename T>
T Interpolate(const IEasingMap& map, const T& start, const T& end,
              const DurationFunction& duration) {
  return start + (end - start) * map.Map(duration.Value);
}

}  // namespace Easing

/// A curve over three points. `GetPoint` is an offset: zero at 0, and `c - b` at 1.
template <typename T>
class CatmullRom {
 public:
  CatmullRom(const T& a, const T& b, const T& c) : _ab(b - a), _bc(c - b) {}

  T GetPoint(float ratio) const {
    const T p = _ab * ratio;
    const T q = _bc * ratio;
    return p + (q - p) * ratio;
  }

 private:
  T _ab;
  T _bc;
};

}  // namespace meridian

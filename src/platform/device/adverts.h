#pragma once

#include <string>
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"

namespace meridian {

/// The desktop's advertising service, used as `Service<Adverts>()`. It contacts nothing: its one
/// advert is the object "NativeAdvert", which ends by itself or is skipped with its part "Skip".
class Adverts : public Tracked {
 public:
  enum class Result { Failed, Skipped, Finished };
  enum class Supply { Ready, None, Broken };

  static constexpr float kLength = 5;

  void Initialize(std::string_view gameId);
  bool IsReady(std::string_view placement) const;
  /// The advert takes taps whatever the game does with the input lock.
  void Show(std::string_view placement, Callback<Result> onResult);

  /// A random identifier that lasts as long as the preferences do.
  void RequestAdvertisingId(const Callback<const std::string&>& onAnswer);

  /// For tests: has no advert to offer, or one that breaks off.
  void SetSupply(Supply supply) { _supply = supply; }

 private:
  Routine Play(Callback<Result> onResult);
  Task<Result> Watch(Ref<GameObject> advert);

  bool _isInitialized = false;
  Supply _supply = Supply::Ready;
  RoutineHandle _playing;
};

}  // namespace meridian

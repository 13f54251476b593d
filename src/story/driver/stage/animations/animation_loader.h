#pragma once

#include <memory>
#include <string>

#include "foundation/log.h"
#include "resources/packed_asset_loader_base.h"

namespace meridian::story {

/// An animation on the stage. It stays there, also after its last play, until `Destroy`.
class IAnimationEntity {
 public:
  virtual ~IAnimationEntity() = default;

  virtual const std::string& GetName() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual void SetPosition(Vec3 position) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Destroy() = 0;
};

/// Lives on an object of its own. A load ends in one of the two callbacks.
class IAnimationLoader : public PackedAssetLoaderBase {
 public:
  using SuccessCallback = Callback<std::shared_ptr<IAnimationEntity>>;

  void SetLoadSuccessCallback(SuccessCallback callback) { _callback = std::move(callback); }
  void SetLoadFailedCallback(Callback<> callback) { _failedCallback = std::move(callback); }
  virtual void Load() = 0;

  /// A load that is under way ends here, and makes nothing.
  void Dispose() {
    Object().SetActive(false);
    Object().Destroy();
  }

 protected:
  void OnLoadFailed(Reason /*reason*/) override {
    LogError("Cannot load the effect animation \"{}\"", Object().GetName());
    _failedCallback();
  }
  void OnFinish() override {}

  SuccessCallback _callback;
  Callback<> _failedCallback;
};

class AbstractAnimationLoaderFactory : public Component {
 public:
  /// Empty for an id that it does not know.
  virtual Ref<IAnimationLoader> Create(const std::string& animationId) = 0;
};

}  // namespace meridian::story

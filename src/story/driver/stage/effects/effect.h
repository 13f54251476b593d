#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/driver/novel_context.h"
#include "story/driver/stage/layers/layer_manager.h"

namespace meridian::story {

/// A change on the stage, used once. An `EffectCommand` runs it exactly like a command.
class IEffect {
 public:
  virtual ~IEffect() = default;

  virtual bool IsBusy() const = 0;
  virtual bool IsFlushable() const { return true; }
  virtual void Start(NovelContext& context) = 0;
  virtual void Update(NovelContext& context) = 0;
  /// Leaves the state that running out would have left.
  virtual void Flush(NovelContext& context) = 0;
};

using EffectPtr = std::unique_ptr<IEffect>;

/// An effect on the layer of one name. Without such a layer, of the kind `T`, it does nothing.
template <class T>
class LayerEffectBase : public IEffect {
 public:
  explicit LayerEffectBase(std::string layerName) : LayerName(std::move(layerName)) {}

  bool IsBusy() const final { return _isBusy; }

  void Start(NovelContext& context) final {
    _target = context.GetLayerManager().Find<T>(LayerName);
    _isBusy = _target && StartInner(context, *_target);
  }

  void Update(NovelContext&) final {
    if (_isBusy) _isBusy = UpdateInner(*_target);
  }

  void Flush(NovelContext&) final {
    if (std::exchange(_isBusy, false)) FlushInner(*_target);
  }

  std::string LayerName;

 protected:
  // These two answer whether there is more to do.
  virtual bool StartInner(NovelContext&, T&) { return true; }
  virtual bool UpdateInner(T& layer) = 0;
  virtual void FlushInner(T& layer) = 0;

 private:
  T* _target = nullptr;
  bool _isBusy = false;
};

/// Runs its members side by side.
class MultiEffectContainer : public IEffect {
 public:
  explicit MultiEffectContainer(std::vector<EffectPtr> effects) : _effects(std::move(effects)) {}

  bool IsBusy() const override;
  /// Only when all members are, the finished ones too.
  bool IsFlushable() const override;
  void Start(NovelContext& context) override;
  void Update(NovelContext& context) override;
  void Flush(NovelContext& context) override;

 private:
  std::vector<EffectPtr> _effects;
};

/// Shakes the handset once.
class VibrationEffect : public IEffect {
 public:
  bool IsBusy() const override { return _isBusy; }
  bool IsFlushable() const override { return false; }
  void Start(NovelContext&) override { _isBusy = true; }
  void Update(NovelContext&) override;
  void Flush(NovelContext&) override { _isBusy = false; }

 private:
  bool _isBusy = false;
};

}  // namespace meridian::story

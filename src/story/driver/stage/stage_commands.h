/*
 * Holds the commands that alter the stage: background, layers, particles, animations and effects.
 * Each constructor only stores its arguments and leaves the work to Start, so a command can be
 * built well before it runs. AnimationCommand and EffectCommand can also stay busy over several
 * frames: Update carries them on, and IsFlushable tells whether Flush may cut them short.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "story/driver/novel_command.h"
#include "story/driver/stage/effects/effect.h"
#include "story/driver/stage/image_commands.h"
#include "story/driver/stage/images/image_position.h"

// The commands that change what is drawn. One that names no layer of the stage does nothing.
namespace meridian::story {

class BackgroundColorCommand : public INovelCommand {
 public:
  /// `color` is hexadecimal.
  explicit BackgroundColorCommand(std::string color) : _color(std::move(color)) {}

  void Start(NovelContext& context) override;

 private:
  // Kept as the text that was given; the constructor neither parses nor checks it.
  std::string _color;
};

class ClearCharacterCommand : public INovelCommand {
 public:
  explicit ClearCharacterCommand(std::string layerName) : _layerName(std::move(layerName)) {}

  void Start(NovelContext& context) override;

 private:
  std::string _layerName;
};

class LayerCommand : public INovelCommand {
 public:
  enum class Kind { Show, Hide, Clear, SetPosition, AspectOptimize, AspectHeightFit, ResetScale };

  // `position` falls back to `Origin`, so that the kinds that need none can leave it out.
  LayerCommand(std::string layerName, Kind kind, ImagePosition position = ImagePosition::Origin)
      : _layerName(std::move(layerName)), _commandKind(kind), _position(position) {}

  void Start(NovelContext& context) override;

 private:
  std::string _layerName;
  Kind _commandKind;
  ImagePosition _position;
};

class ParticleCommand : public INovelCommand {
 public:
  /// Removes all particles.
  ParticleCommand() = default;
  explicit ParticleCommand(int particleId) : _particleId(particleId) {}

  bool IsFlushable() const override { return false; }
  void Start(NovelContext& context) override;

 private:
  // Empty stands for the removal of all particles, so an id of 0 is still an id and not "none".
  std::optional<int> _particleId;
};

/// Busy only while the animation loads; it then plays on by itself.
class AnimationCommand : public INovelCommand {
 public:
  /// Stops the channel.
  explicit AnimationCommand(int channelId) : _channelId(channelId) {}
  AnimationCommand(int channelId, std::string animationId, Vec3 position)
      : _channelId(channelId), _animationId(std::move(animationId)), _position(position) {}

  bool IsAsync() const override { return true; }
  bool IsBusy() const override { return _isBusy; }
  // Only the form that stops a channel, which has no animation id, may be flushed; the form that
  // plays may not.
  bool IsFlushable() const override { return !_animationId; }
  void Start(NovelContext& context) override;
  void Update(NovelContext& context) override;
  // Ends the waiting and no more: the channel is not touched here.
  void Flush(NovelContext&) override { _isBusy = false; }

 private:
  int _channelId;
  std::optional<std::string> _animationId;
  Vec3 _position{0, 0, 0};
  bool _isBusy = false;
};

// Passes each step on to its effect and keeps no progress of its own. The effect must not be null,
// since even IsBusy and IsFlushable go straight to it. Whether the command is async is the
// caller's choice, not the effect's.
class EffectCommand : public INovelCommand {
 public:
  EffectCommand(EffectPtr effect, bool isAsync) : _effect(std::move(effect)), _isAsync(isAsync) {}

  bool IsAsync() const override { return _isAsync; }
  bool IsBusy() const override { return _effect->IsBusy(); }
  bool IsFlushable() const override { return _effect->IsFlushable(); }
  void Start(NovelContext& context) override { _effect->Start(context); }
  void Update(NovelContext& context) override { _effect->Update(context); }
  void Flush(NovelContext& context) override { _effect->Flush(context); }

 private:
  EffectPtr _effect;
  bool _isAsync;
};

}  // namespace meridian::story

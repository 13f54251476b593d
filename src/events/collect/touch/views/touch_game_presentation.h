#pragma once

#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "platform/tween/tween.h"
#include "sound/sound_sub_system.h"

namespace meridian {
class Animator;
class CanvasGroup;
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event::touch_game {

/// Plays one sound to its end and then calls back. A sound that never starts is given up after
/// `StartTimeoutSeconds`, so that nobody waits on it for ever.
class TouchGameSoundPlayer {
 public:
  static constexpr float StartTimeoutSeconds = 3;

  TouchGameSoundPlayer(SoundChannelKind kind, std::string soundName, Callback<> completion,
                       Component& coroutineHost);
  TouchGameSoundPlayer(const TouchGameSoundPlayer&) = delete;
  TouchGameSoundPlayer& operator=(const TouchGameSoundPlayer&) = delete;
  /// The completion is not called once the player is gone: it may write into the frame of a
  /// routine that was stopped while the sound played.
  ~TouchGameSoundPlayer() { _coroutine.Stop(); }

  /// Ends it early, or tidies up after it. A second call does nothing.
  void Stop();

 private:
  static Routine Play(SoundChannelKind kind, std::string soundName, Callback<> completion);

  SoundChannelKind _kind;
  std::string _soundName;
  RoutineHandle _coroutine;
};

/// The keeper's line after a touch, with its voice.
class SerifView : public Component {
 public:
  static void Describe(Schema<SerifView>& schema);

  /// The caller waits until `IsShown`, then hides it.
  Routine Show(std::string serif, std::string voice);
  Routine Hide();
  bool IsShown() const { return _isShown; }

 private:
  void Setup(const std::string& serif, const std::string& voice);
  void KillPresentTween();
  Routine FadeTo(float alpha, float seconds);
  Routine PlayVoice();

  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _serif;
  Ref<GameObject> _voiceIcon;
  float _fadeInSeconds = 0.2f;
  float _fadeOutSeconds = 0.2f;
  float _voicelessWaitSeconds = 1;
  std::string _voice;
  Tween _tween;
  bool _isFading = false;
  bool _isShown = false;
};

/// A full-screen effect that plays and then says that it has ended.
class TouchGameEffect : public Component {
 public:
  virtual bool IsPlaying() const = 0;
  virtual void Play() = 0;
  /// Stops its sounds with it.
  void DestroySelf();
};

/// Plays every clip animation under it once, each on its first clip.
class TouchGameEffectAnimation : public TouchGameEffect {
 public:
  bool IsPlaying() const override;
  void Play() override;

 private:
  void Gather();

  std::vector<Ref<Animator>> _animations;
  bool _gathered = false;
};

/// Runs the state machine under it until its current state has played through.
class TouchGameEffectAnimator : public TouchGameEffect {
 public:
  bool IsPlaying() const override;
  void Play() override;

 private:
  Ref<Animator> Find();

  Ref<Animator> _animator;
};

/// The title, bulk-touch, clear and completion effects, by code.
class TouchGameEffectController : public Component {
 public:
  static constexpr char TitleEffect[] = "title";
  static constexpr char BulkTouchEffect[] = "bulk_touch";
  static constexpr char ClearEffect[] = "clear";
  static constexpr char CompleteEffect[] = "complete";

  struct EffectInfo {
    static void Describe(Schema<EffectInfo>& schema);

    std::string Code;
    Template Prefab;
  };

  static void Describe(Schema<TouchGameEffectController>& schema);

  /// Ends with the effect, at once for a code without one.
  Routine Show(std::string effectCode);
  void Hide();
  bool IsCompleted() const { return _isCompleted; }
  Ref<TouchGameEffect> CreateEffect(const std::string& effectCode) const;
  Ref<TouchGameEffect> GetEffect() const;
  bool IsEffectPlaying() const;

 private:
  Ref<GameObject> _effectRoot;
  std::vector<EffectInfo> _effects;
  bool _isCompleted = false;
};

}  // namespace meridian::collect_event::touch_game

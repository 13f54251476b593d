#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace meridian {

class ClipPlayback;
class Texture;
struct ClipSet;

/// The player of a canned effect (docs/animation.md). Its parts are the objects below it, and its
/// animations are clips, numbered from 0. A child that is named after an animation shows only
/// while that animation is the current one.
class SpriteAnimation : public Component {
 public:
  static constexpr int kEndless = 0;
  static constexpr int kNoAnimation = -1;

  static void Describe(Schema<SpriteAnimation>& schema);

  int GetAnimationCount() const;
  /// `kNoAnimation` when there is none of that name.
  int GetAnimationIndex(std::string_view name) const;

  /// Starts from the first frame. A number that names no animation is logged, and that play ends
  /// in the next frame, so that nobody waits for ever.
  void Play(int index, int playCount = 1);
  void Play(std::string_view name, int playCount = 1) { Play(GetAnimationIndex(name), playCount); }
  /// Holds the present frame, without raising `OnPlayEnd`.
  void Stop();
  bool IsPlaying() const;
  /// The animation last started.
  int GetCurrentIndex() const { return _index; }

  /// Shows the picture in every part whose `TextureSlot` has that number; null changes nothing.
  void SetSlotTexture(int slot, const std::shared_ptr<Texture>& texture);

  /// After the last of the plays; the last frame stays on screen.
  Event<> OnPlayEnd;
  /// With the text of a key frame that playback passes.
  Event<const std::string&> OnUserData;

 private:
  void Awake() override;
  void LateUpdate() override;
  void ShowGroup(int index);

  std::shared_ptr<const ClipSet> _clips;
  /// What plays by itself from the start, if anything.
  std::string _autoPlay;
  int _autoPlayCount = 1;
  int _index = kNoAnimation;
  bool _endIsDue = false;
  std::shared_ptr<ClipPlayback> _playback;
};

/// Marks the image on its object as replaceable under one or more numbers.
class TextureSlot : public Component {
 public:
  static void Describe(Schema<TextureSlot>& schema);

  bool Has(int slot) const;

 private:
  std::vector<int> _slots;
};

}  // namespace meridian

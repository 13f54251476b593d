/*
 * Plays clips by number over the objects below, one ClipPlayback at a time. Play stops the present
 * run, switches the child groups and shows the first pose at once; LateUpdate then advances the
 * run and raises OnPlayEnd when its last play is done. A start that fails sets _endIsDue instead,
 * so its end comes through LateUpdate too.
 */
#include "platform/animation/sprite_animation.h"

#include "foundation/log.h"
#include "platform/animation/clip_playback.h"
#include "platform/graphics/image.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(SpriteAnimation);
MERIDIAN_COMPONENT(TextureSlot);

void SpriteAnimation::Describe(Schema<SpriteAnimation>& schema) {
  schema.Element();
  schema.Field("clips", &SpriteAnimation::_clips);
  schema.Field("play", &SpriteAnimation::_autoPlay);
  schema.Field("playCount", &SpriteAnimation::_autoPlayCount);
  schema.Field("onPlayEnd", &SpriteAnimation::OnPlayEnd);
  schema.Field("onUserData", &SpriteAnimation::OnUserData);
}

int SpriteAnimation::GetAnimationCount() const {
  return _clips ? static_cast<int>(_clips->clips.size()) : 0;
}

int SpriteAnimation::GetAnimationIndex(std::string_view name) const {
  // kNoAnimation and ClipSet::kNone are both -1, so the result needs no translation.
  return _clips ? _clips->IndexOf(name) : kNoAnimation;
}

void SpriteAnimation::Play(int index, int playCount) {
  Stop();
  _index = index;
  // Comes before the range check, so a number without an animation hides every group.
  ShowGroup(index);
  if (index < 0 || index >= GetAnimationCount()) {
    _endIsDue = true;
    return LogError("{} has no animation {}", Object().GetPath(), index);
  }
  const auto playback =
      std::make_shared<ClipPlayback>(_clips, index, Object(), std::max(playCount, kEndless),
                                     [this](const std::string& text) { OnUserData.Invoke(text); });
  _playback = playback;
  // Posing may start another animation and replace _playback; the local pointer keeps this one
  // alive until it returns.
  playback->Pose();
}

void SpriteAnimation::Stop() {
  // Also cancels the end still owed by a failed Play.
  _endIsDue = false;
  if (_playback) _playback->Stop();
}

bool SpriteAnimation::IsPlaying() const {
  return _endIsDue || (_playback && _playback->IsPlaying());
}

void SpriteAnimation::SetSlotTexture(int slot, const std::shared_ptr<Texture>& texture) {
  if (!texture) return;
  for (const Ref<TextureSlot>& part : Object().GetComponentsInChildren<TextureSlot>(true)) {
    const Ref<Image> image = part->GetComponent<Image>();
    if (image && part->Has(slot)) image->SetSprite(Sprite(texture));
  }
}

void SpriteAnimation::Awake() {
  // A play started before Awake takes precedence over the automatic one.
  if (IsPlaying()) return;
  if (_autoPlay.empty()) return ShowGroup(kNoAnimation);
  Play(_autoPlay, _autoPlayCount);
}

void SpriteAnimation::LateUpdate() {
  const auto playback = _playback;
  // The flag is cleared before the event goes out, so a handler can call Play again. While an end
  // is due, the playback is not advanced.
  if (std::exchange(_endIsDue, false) || (playback && playback->Advance(Time::Delta()))) {
    OnPlayEnd.Invoke();
  }
}

void SpriteAnimation::ShowGroup(int index) {
  for (const Ref<GameObject>& child : Object().GetChildren()) {
    const int own = GetAnimationIndex(child->GetName());
    // Children not named after a clip keep their state.
    if (own == kNoAnimation) continue;
    // Off and on again, so that the particles in a group start afresh when it is replayed.
    child->SetActive(false);
    child->SetActive(own == index);
  }
}

void TextureSlot::Describe(Schema<TextureSlot>& schema) {
  schema.Field("slots", &TextureSlot::_slots);
}

// A part may answer to several numbers; with an empty list it answers to none.
bool TextureSlot::Has(int slot) const { return std::ranges::count(_slots, slot) > 0; }

}  // namespace meridian

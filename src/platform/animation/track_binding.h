#pragma once

#include <optional>

#include "platform/animation/clip.h"

namespace meridian {

/// A track joined to the object that it moves.
class TrackBinding {
 public:
  /// Throws `TemplateError` when `root` has no such target or property. `track` must outlive this.
  TrackBinding(const ClipTrack& track, GameObject& root, std::shared_ptr<const AssetSource> source);

  /// Writes only a value that differs from the last, so that code may override one that rests.
  void Apply(float time);
  /// Takes back an offset; other properties stay as they are.
  void Release();

  using Setter = void (*)(GameObject&, Vec4 value);

 private:
  void ApplyNumbers(Vec4 value);
  void ApplyText(const std::string& text);

  const ClipTrack* _track;
  std::shared_ptr<const AssetSource> _source;
  Ref<GameObject> _target;
  /// Null for what is written as text: the active flag and a component's field.
  Setter _setter = nullptr;
  bool _isOffset = false;
  Ref<Component> _component;
  std::string _field;
  std::optional<Vec4> _lastValue;
  std::optional<std::string> _lastText;
};

}  // namespace meridian

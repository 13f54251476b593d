/*
 * Raises progress by each frame's share of the duration and clamps it, so a long last frame stops
 * at `to`.
 */
#include "ui/fades.h"

#include "platform/graphics/canvas_group.h"
#include "platform/scene/engine.h"

namespace meridian {

Routine FadeAlpha(Ref<CanvasGroup> group, float from, float to, float seconds) {
  for (float progress = 0; progress < 1; co_await NextFrame()) {
    progress += Time::Delta() / seconds;
    group->SetAlpha(Lerp(from, to, Clamp01(progress)));
  }
}

}  // namespace meridian

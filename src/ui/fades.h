#pragma once

#include "platform/scene/routine.h"

namespace meridian {

class CanvasGroup;

/// Fades at an even pace. Unlike a tween, it stops with the routine that awaits it.
Routine FadeAlpha(Ref<CanvasGroup> group, float from, float to, float seconds);

}  // namespace meridian

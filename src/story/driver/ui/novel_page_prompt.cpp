/*
 * Moves the prompt up and down along a cosine, measured from the place it had in Awake.
 */
#include "story/driver/ui/novel_page_prompt.h"

#include <cmath>
#include <numbers>
#include "platform/scene/engine.h"

namespace meridian::story {

namespace {

constexpr float kDefaultBounceSeconds = 0.5f;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

MERIDIAN_COMPONENT(NovelPagePrompt);

void NovelPagePrompt::Describe(Schema<NovelPagePrompt>& schema) {
  schema.Field("Action", &NovelPagePrompt::Action);
  schema.Field("Width", &NovelPagePrompt::Width);
  schema.Field("Speed", &NovelPagePrompt::Speed);
}

// OnEnable and Update both place the object from `_origin`, so it must be read before either moves
// it.
void NovelPagePrompt::Awake() { _origin = Object().GetAnchoredPosition(); }

void NovelPagePrompt::OnEnable() {
  Object().SetAnchoredPosition(_origin);
  _rad = 0;
}

void NovelPagePrompt::Update() {
  if (Action == PromptAction::Static) return;
  // The offset runs from 0 down to -2 * Width and back: a width of 10 reaches -20 at half a turn.
  // It never rises above the origin.
  Object().SetAnchoredPosition(_origin + Vec2{0, Width * (std::cos(_rad) - 1)});
  const float seconds = Speed > 0 ? Speed : kDefaultBounceSeconds;
  // Wrapping at a full turn keeps the angle small, and with it the precision, however long the
  // prompt stays.
  _rad = std::fmod(_rad + Time::Delta() * kFullTurn / seconds, kFullTurn);
}

}  // namespace meridian::story

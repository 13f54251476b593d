/*
 * Fills a reward card with texts and a picture, fades it in, plays its voice line, and later fades
 * it out and destroys it. Setup comes first, because Show plays the voice that Setup stores. Show
 * and HideView are routines, so a caller that awaits them goes on only once the fade time has
 * passed.
 */
#include "events/scenario/story/complete/route_clear_bonus_view.h"

#include "platform/graphics/canvas_group.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(RouteClearBonusView);

namespace {
// Used for the tween and for the wait after it, so that each routine ends together with its fade.
constexpr float kCardFadeSeconds = 0.2f;
}  // namespace

void RouteClearBonusView::Describe(Schema<RouteClearBonusView>& schema) {
  schema.Field("_canvasGroup", &RouteClearBonusView::_canvasGroup);
  schema.Optional("_headLine", &RouteClearBonusView::_headLine);
  schema.Optional("_name", &RouteClearBonusView::_name);
  schema.Optional("_thumbnail", &RouteClearBonusView::_thumbnail);
  schema.Optional("_message", &RouteClearBonusView::_message);
}

void RouteClearBonusView::Setup(const ClearInfo& info, const PresentCatalogue& presents,
                                const PresentPictures& pictures, const Sprite& thumbnail) {
  if (_headLine) _headLine->SetText(info.HeadLine);
  if (_name) _name->SetText(info.Name);
  if (_message) _message->SetText(info.Message);
  if (_thumbnail) {
    // An empty code skips the lookup; both that and a code the catalogue lacks end in the
    // thumbnail passed by the caller.
    const auto item =
        info.PresentCode.empty() ? Option<BonusItem>() : presents.Find(info.PresentCode);
    if (item) {
      pictures.Show(_thumbnail, *item);
    } else {
      _thumbnail->SetSprite(thumbnail);
    }
  }
  _voice = info.Voice;
}

Routine RouteClearBonusView::Show(bool transition) {
  _canvasGroup->SetAlpha(transition ? 0 : 1);
  Object().SetActive(true);
  if (transition) {
    const Ref<CanvasGroup> group = _canvasGroup;
    Tween::Run(this, kCardFadeSeconds, [group](float t) { group->SetAlpha(t); });
    co_await Seconds(kCardFadeSeconds);
  }
  if (!_voice.empty()) {
    GetSound().Stop(SoundChannelKind::Voice);
    GetSound().Play(SoundChannelKind::Voice, _voice);
  }
}

Routine RouteClearBonusView::HideView() {
  const Ref<CanvasGroup> group = _canvasGroup;
  Tween::Run(this, kCardFadeSeconds, [group](float t) { group->SetAlpha(1 - t); });
  co_await Seconds(kCardFadeSeconds);
  Object().Destroy();
}

}  // namespace meridian::scenario_event::story

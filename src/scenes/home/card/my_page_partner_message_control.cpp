/*
 * Shows or hides the speech balloon with a short fade and scale. The voice flag only switches the
 * icon, while the sound itself is started by the card view.
 */
#include "scenes/home/card/my_page_partner_message_control.h"

#include "platform/graphics/canvas_group.h"
#include "platform/text/text.h"

namespace meridian::home {
namespace {

constexpr float kHiddenScale = 0.95f;

}  // namespace

MERIDIAN_COMPONENT(MyPagePartnerMessageControl);

void MyPagePartnerMessageControl::Describe(Schema<MyPagePartnerMessageControl>& schema) {
  schema.Field("_canvasGorup", &MyPagePartnerMessageControl::_canvasGorup);
  schema.Field("_messageText", &MyPagePartnerMessageControl::_messageText);
  schema.Field("_voiceIcon", &MyPagePartnerMessageControl::_voiceIcon);
}

void MyPagePartnerMessageControl::SetMessage(std::string message, bool isPlayVoice) {
  // Read before the text is moved away below.
  const bool isShown = !message.empty();
  _canvasGorup->SetInteractable(isShown);
  _canvasGorup->SetBlocksRaycasts(isShown);
  _messageText->SetText(std::move(message));
  _voiceIcon->SetActive(isPlayVoice);
  // A fade still under way would go on driving the same alpha and scale against the new one.
  _fade.Kill();
  _fade = Sequence(this)
              .Append(TweenAlpha(_canvasGorup, isShown ? 1 : 0, FADE_SEC))
              .Join(TweenScale(Object(), Vec3(isShown ? 1 : kHiddenScale), FADE_SEC));
}

}  // namespace meridian::home

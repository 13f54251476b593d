/*
 * Holds two small widgets of the download pages: a marker that DownloadPages lights for the
 * current page, and an arrow that swings around the place where Start found it.
 */
#include "core/download/page_widgets.h"

#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(DownLoadPageMakerControl);
MERIDIAN_COMPONENT(DownLoadArrowAnimationControl);

void DownLoadPageMakerControl::Describe(Schema<DownLoadPageMakerControl>& schema) {
  schema.Field("pageOnMaker", &DownLoadPageMakerControl::_pageOnMaker);
}

void DownLoadArrowAnimationControl::Describe(Schema<DownLoadArrowAnimationControl>& schema) {
  schema.Field("reachPos", &DownLoadArrowAnimationControl::_reachPos);
  schema.Field("loopTime", &DownLoadArrowAnimationControl::_loopTime);
}

Routine DownLoadArrowAnimationControl::Start() {
  _initPos = Object().GetAnchoredPosition();
  co_return;
}

void DownLoadArrowAnimationControl::ActionArrow() {
  _flipTime += _loopTime;
  if (_flipTime >= 1) {
    _flipTime = 0;
    _isFlipFlop = !_isFlipFlop;
  }
  // Flipping at the moment progress returns to 0 keeps the motion unbroken. With a reach of 20 the
  // arrow goes out to 20, and the way back starts from 20 as well.
  const float offset = _reachPos * (_isFlipFlop ? 1 - _flipTime : _flipTime);
  Object().SetAnchoredPosition(_initPos + Vec2(offset, 0));
}

}  // namespace meridian

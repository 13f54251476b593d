/*
 * Creates the card view and passes calls on to it. Init loads the first card with the buttons off,
 * and InitMessage, which needs the view that Init makes, later opens input and starts the talking.
 */
#include "scenes/home/card/my_page_card_control.h"

#include "foundation/engine/game_object_extension.h"
#include "scenes/home/card/my_page_card_view.h"

namespace meridian::home {

MERIDIAN_COMPONENT(MyPageCardControl);

void MyPageCardControl::Describe(Schema<MyPageCardControl>& schema) {
  schema.Field("_myPageCardViewPrefab", &MyPageCardControl::_myPageCardViewPrefab);
  schema.Field("_myPageUI", &MyPageCardControl::_myPageUI);
}

Routine MyPageCardControl::Init(std::vector<JsonObject> cards, JsonObject userStatusMin,
                                int64_t timeStamp) {
  // Stored before the first wait, so HoldAnimation already reaches the view while its card is
  // loading.
  _myPageCardView = _myPageCardViewPrefab.Instantiate<MyPageCardView>(Object());
  co_await _myPageCardView->Init(this, CardInfo::MakeThree(cards, userStatusMin), userStatusMin,
                                 timeStamp);
  _myPageCardView->EnableButton(false);
}

void MyPageCardControl::InitMessage() {
  _myPageCardView->EnableButton(true);
  _myPageCardView->SetRandomMessage();
}

void MyPageCardControl::HoldAnimation(bool hold) {
  if (_myPageCardView) _myPageCardView->HoldAnimation(hold);
}

void MyPageCardControl::SetEnableMypageUI(bool enabled) { SetAllActive(_myPageUI, enabled); }

}  // namespace meridian::home

#include "core/ui_manager/connecting_display_control.h"

#include "platform/graphics/image.h"
#include "platform/reactive/observable.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

MERIDIAN_COMPONENT(ConnectingDisplayControl);

void ConnectingDisplayControl::Describe(Schema<ConnectingDisplayControl>& schema) {
  using Self = ConnectingDisplayControl;
  schema.Field("connectingImage", &Self::_connectingImage);
  schema.Field("_img", &Self::_img);
  schema.Optional("backGround", &Self::_backGround);
  schema.Field("animeTime", &Self::_animeTime);
}

void ConnectingDisplayControl::OnEnable() {
  // Not while it is hidden: each new picture would have an unchanged screen drawn again, and the
  // loop would wake for it.
  Interval(_animeTime / 1000).Subscribe(_turning, [this] { ChangeImage(); });
}

void ConnectingDisplayControl::ChangeImage() {
  if (_connectingImage.empty()) return;
  _page = (_page + 1) % _connectingImage.size();
  _img->SetSprite(_connectingImage[_page]);
}

void ConnectingDisplayControl::Show(bool showBG) {
  Object().SetActive(true);
  if (_backGround) _backGround->Object().SetActive(showBG);
}

void ConnectingDisplayControl::Close() {
  Object().SetActive(false);
  if (_backGround) _backGround->Object().SetActive(false);
}

}  // namespace meridian

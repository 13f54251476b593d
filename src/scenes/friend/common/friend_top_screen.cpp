/*
 * Brings a hub up in a fixed order: cover, check of the template's lists, `Prepare`, pictures,
 * badge bindings, `Present`, and last the request for the counts. Subclasses fill in `Prepare`,
 * `Present` and `AskCounts`, and may rely on that order. The counts reach the badges through
 * reactive properties, which are subscribed to before the reply sets them.
 */
#include "scenes/friend/common/friend_top_screen.h"

#include "core/screen.h"
#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "ui/widgets/badge.h"

namespace meridian {

void FriendTopScreen::Describe(Schema<FriendTopScreen>& schema) {
  using Self = FriendTopScreen;
  schema.Field("_buttons", &Self::_buttons);
  schema.Field("_badges", &Self::_badges);
  schema.Field("_images", &Self::_images);
}

Routine FriendTopScreen::Start() {
  co_await CoverScreen();
  const size_t count = _layout.buttons.size();
  // The lists are read with the same index as `_layout.buttons`, so their lengths must agree. A
  // mismatch ends the routine before `Present`.
  if (_buttons.size() != count || _badges.size() != count || _images.size() != count) {
    LogError("A friend hub needs {} buttons, badges and pictures", count);
    co_return;
  }
  for (const Ref<Badge>& badge : _badges) badge->SetVisibility(false);
  if (!co_await Prepare()) co_return;
  const NotPackageTextureDownload pictures;
  if (!co_await LoadPackage({pictures})) co_return;  // A notice leads back to the title.
  for (size_t i = 0; i < count; ++i) {
    _images[i]->SetTexture(co_await pictures.LoadTexture(_layout.buttons[i].picture));
    // One tap leaves; the cover takes any further one.
    Observe(_buttons[i]->OnClick).First().Subscribe(this, [open = _layout.buttons[i].open] {
      open();
    });
  }
  BindBadges();
  co_await Present();

  // The badges appear when the reply arrives, after the screen has shown.
  const Option<FriendTopCounts> counts = co_await AskCounts();
  if (!counts) co_return;
  _friendListCount.SetValue(counts->newFriends);
  _friendAgreeCount.SetValue(counts->waiting);
  _messageHistoryEnable.SetValue(counts->newMessages);
}

void FriendTopScreen::BindBadges() {
  // The index picks both the property and the badge: with `list` 0 and `agree` 1, new friends go
  // to `_badges[0]` and waiting applications to `_badges[1]`.
  for (const size_t index : {_layout.list, _layout.agree}) {
    auto& count = index == _layout.list ? _friendListCount : _friendAgreeCount;
    count.Subscribe(this, [badge = _badges[index]](int value) {
      // Zero, which is also the starting value, must not light a badge.
      if (value <= 0) return;
      badge->SetText(value);
      badge->SetVisibility(true);
    });
  }
  if (!_layout.history) return;
  _messageHistoryEnable.Subscribe(this, [badge = _badges[*_layout.history]](bool on) {
    badge->SetText("!");
    badge->SetVisibility(on);
  });
}

}  // namespace meridian

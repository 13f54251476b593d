#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "foundation/option.h"
#include "platform/reactive/observable.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {

class Badge;
class Button;
class RawImage;

/// One button of a friend hub: its picture in the shared pictures, and the screen it opens.
struct FriendTopButton {
  const char* picture;
  void (*open)();
};

/// What a friend hub's badges count, from its reply.
struct FriendTopCounts {
  /// Friends new since the list was last seen.
  int newFriends = 0;
  /// Applications waiting for her answer.
  int waiting = 0;
  /// Whether there are messages she has not read; only a hub with a history button shows it.
  bool newMessages = false;
};

/// A hub of friend screens: picture buttons, each opening one screen, with badges for the friends
/// new since the list was seen, the applications waiting and, where there is a history button, new
/// messages. The hub's friends and the running event's each configure it with their buttons, their
/// header and the request that the badges count.
class FriendTopScreen : public Component {
 public:
  static void Describe(Schema<FriendTopScreen>& schema);

 protected:
  /// Which buttons there are, in the order of the template's lists, and which carry which badge.
  struct Layout {
    std::span<const FriendTopButton> buttons;
    size_t list = 0;
    size_t agree = 0;
    std::optional<size_t> history;
  };

  explicit FriendTopScreen(Layout layout) : _layout(layout) {}

  /// Runs under the cover before the pictures load; false stops the screen (a notice shows).
  virtual Task<bool> Prepare() { co_return true; }
  /// Sets the header up and reveals the screen.
  virtual Task<void> Present() = 0;
  /// Asks what the badges count, once the screen shows; nothing when no reply came.
  virtual Task<Option<FriendTopCounts>> AskCounts() = 0;

 private:
  Routine Start() override;
  void BindBadges();

  Layout _layout;
  std::vector<Ref<Button>> _buttons;
  std::vector<Ref<Badge>> _badges;
  std::vector<Ref<RawImage>> _images;
  ReactiveProperty<int> _friendListCount{0};
  ReactiveProperty<int> _friendAgreeCount{0};
  ReactiveProperty<bool> _messageHistoryEnable{false};
};

}  // namespace meridian

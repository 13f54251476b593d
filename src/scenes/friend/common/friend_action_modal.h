#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/option.h"
#include "net/recoverable_error.h"
#include "scenes/friend/common/friend_models.h"
#include "ui/modal.h"

namespace meridian {

class Button;
class Image;
class Text;
class TextInput;
class ThumbnailLoader;

/// The one dialog of the friend screens: a player with a text, an optional message field, and up
/// to three buttons (0 the action, 1 the second choice, 2 close). Each step sets what it shows.
class FriendActionModal : public Modal {
 public:
  static void Describe(Schema<FriendActionModal>& schema);

  struct Look {
    std::string title;
    std::string announce;
    /// Empty hides the button.
    std::string positive;
    std::string negative;
    bool close = true;
    /// Shows the message field: editable, or read-only.
    bool input = false;
    bool inputEditable = true;
    /// The gold before and after, when there is any.
    Option<std::pair<int, int>> gold;
    bool showNoGold = false;
  };

  /// The player's name, picture and partner; `detail` is the line under her name, her own words
  /// when it is empty.
  void Bind(const FriendPtr& player, const FriendMasters& masters, Ref<ThumbnailLoader> loader,
            const std::string& detail = {});
  void BindNobody();
  void SetLook(const Look& look);
  const std::string& GetMessage() const;
  void SetMessage(const std::string& text);

 private:
  Ref<GameObject> _player;
  Ref<Image> _avatar;
  Ref<Text> _nickname;
  Ref<Text> _introduction;
  Ref<Text> _charaName;
  Ref<Text> _announceText;
  Ref<TextInput> _message;
  Ref<GameObject> _gold;
  Ref<Text> _beforeText;
  Ref<Text> _afterText;
  Ref<Text> _noGoldGetText;
  Ref<Button> _positive;
  Ref<Button> _negative;
  Ref<Button> _close;
};

/// Sends one friend action with input locked until it has ended; empty when a handler or the
/// common notice dealt with a refusal. `refused` is the status code that one of `codes` took;
/// `common` are the handlers that every request of the screen carries, such as an event's period.
Task<Option<JsonObject>> SendFriendAction(Component* host, std::string action, JsonObject params,
                                          std::vector<std::string> codes, std::string* refused,
                                          ErrorHandlers common = {});
/// A notice in the friend screens' dialog; answers the button that closed it.
Task<int> ShowFriendError(Template dialogTemplate, std::string title, std::string message);

}  // namespace meridian

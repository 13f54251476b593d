#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/templates/schema.h"
#include "scenes/friend/common/friend_models.h"

namespace meridian {

class Button;
class FriendListCell;
class FriendListScreen;
class Text;
class TextInput;

/// The search by friend code: the player's own code with its copy button, the code input, and the
/// one row of the player found or the text that says why nobody was. The block stands at one of
/// three markers: high while a row shows, a little lower while a text does, else in the middle.
class FriendSearchIDSearchControl : public Component {
 public:
  static void Describe(Schema<FriendSearchIDSearchControl>& schema);

  void DoIdCopy();
  void DoFriendSearch();
  /// Hides the row and shows the text.
  void CatchError(const std::string& message);
  /// Binds the row again when it shows `target`, whose status has changed, or hides it.
  void Refresh(const FriendPtr& target, bool hide);

 private:
  Routine Start() override;
  void Update() override;
  Routine RunSearch(std::string code);
  Routine RunIdCopy();

  Ref<FriendListScreen> _root;
  Ref<TextInput> _idSearchInputField;
  Ref<Button> _searchButton;
  Ref<Text> _userIdText;
  Ref<FriendListCell> _cell;
  Template _idCopyModal;
  Ref<GameObject> _position1;
  Ref<GameObject> _position2;
  Ref<GameObject> _position3;
  Ref<Text> _errorText;
};

}  // namespace meridian

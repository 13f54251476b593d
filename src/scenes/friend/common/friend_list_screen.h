#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/recoverable_error.h"
#include "net/request_data.h"
#include "resources/package_catalogue.h"
#include "scenes/friend/common/friend_models.h"
#include "ui/modal.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
class FriendSearchIDSearchControl;
class Image;
class Text;
class TextInput;
class ThumbnailLoader;
class FriendListScreen;

/// Which of the friend list screens a template is: each lists one kind of player and gives its
/// rows their own buttons.
enum class FriendListKind { FriendList, Search, Applicate, ApplovalPending, Blacklist };

inline EnumNames<FriendListKind> NamesOf(FriendListKind) {
  using enum FriendListKind;
  return {{"FriendList", FriendList},
          {"Search", Search},
          {"Applicate", Applicate},
          {"ApplovalPending", ApplovalPending},
          {"Blacklist", Blacklist}};
}

/// What tells one list screen from another. The event's friend screens bring their own.
struct FriendListSpec {
  std::string listAction;
  JsonObject listParams;
  std::string titleKey;
  std::string emptyKey;
  /// The most rows the counter names, or 0 for no counter.
  int limit = 0;
};

const FriendListSpec& SpecOf(FriendListKind kind);

/// A player's row. It is bound again as the list scrolls, so each binding sets all of it.
class FriendListCell : public ListViewCell<FriendPtr> {
 public:
  static void Describe(Schema<FriendListCell>& schema);

  void UpdateContent(const FriendPtr& model) override;
  const FriendPtr& Model() const { return _model; }
  /// The local time as "2024-03-05 09:07".
  static std::string DateTimeFormat(int64_t timestamp);

 private:
  void Update() override;
  void OnClickMessage();
  void OnClickGreet();
  void OnClickCancel();
  void OnClickRefuse();
  void OnClickAccept();
  void OnClickApply();
  void OnClickBlacklistDelete();
  void OnClickCheck();
  /// Opens the player's profile; its back button returns to this list.
  void OnClickAvatar();
  /// A partner card opens its dialog; an empty slot does nothing.
  void OnClickMainCard();
  void OnClickSubCard();

  Ref<FriendListScreen> _root;
  Ref<Text> _statusLabel;
  Ref<Text> _statusValue;
  Ref<Text> _dateLabelText;
  Ref<Text> _anyText;
  Ref<Text> _nickName;
  Ref<Image> _avatar;
  Ref<Image> _mainPartnerImage;
  Ref<Image> _subPartnerImage;
  Ref<GameObject> _newMark;
  Ref<Button> _messageButton;
  Ref<Button> _greetButton;
  Ref<Button> _cancelButton;
  Ref<Button> _refuseButton;
  Ref<Button> _acceptButton;
  Ref<Button> _applyButton;
  Ref<Button> _applingButton;
  Ref<Button> _isFriendButton;
  Ref<Button> _blacklistDeleteButton;
  Ref<Button> _checkToggleButton;
  Ref<GameObject> _checkOn;
  FriendPtr _model;
};

class FriendListView : public DataListView<FriendPtr> {
 public:
  void Refresh() { UpdateContents(); }
  void RefreshAndGoToTop() {
    UpdateContents();
    GoToTop();
  }
};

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

  void Bind(const FriendPtr& player, const FriendMasters& masters, Ref<ThumbnailLoader> loader);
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

// The flows that the friend screens share, each on the screen's `FriendActionModal` template.

/// Sends one friend action with input locked until it has ended; empty when a handler or the
/// common notice dealt with a refusal. `refused` is the status code that a handler took, if any.
Task<Option<JsonObject>> SendFriendAction(Component* host, std::string action, JsonObject params,
                                          std::vector<std::string> codes, std::string* refused);
/// A notice in the friend screens' dialog; answers the button that closed it.
Task<int> ShowFriendError(Template dialogTemplate, std::string title, std::string message);
/// A message to a friend: the write step, the confirm step, one send and the gold it brought. A
/// refusal for its words comes back to the write step with the text kept.
Routine RunFriendMessage(Component* host, Template dialogTemplate, Ref<FriendActionModal> dialog,
                         FriendPtr target);
/// An application with its message; true once it was sent and its completion closed. `applied`
/// runs as soon as the server has taken it.
Task<bool> RunFriendApply(Component* host, Template dialogTemplate, Ref<FriendActionModal> dialog,
                          FriendPtr target, std::function<void()> applied = {});

/// One of the friend list screens (the friend list, the search, the player's own applications,
/// the applications received, the blacklist): it loads its list, shows it in recycled rows and runs
/// each row's action through a question, one request and its completion.
class FriendListScreen : public Component {
 public:
  static void Describe(Schema<FriendListScreen>& schema);

  FriendListKind Kind() const { return _kind; }
  const FriendMasters& Masters() const { return _masters; }
  const PackageTextureCard& CardPackage() const { return _cards; }
  Ref<ThumbnailLoader> AvatarLoader() const { return _avatarThumbnailLoader; }

  /// The row actions, started by the rows. Each locks input until its request has ended.
  void Message(FriendPtr target);
  void Greet(FriendPtr target);
  void Cancel(FriendPtr target);
  void Refuse(FriendPtr target);
  void Accept(FriendPtr target);
  void Apply(FriendPtr target);
  void BlacklistDelete(FriendPtr target);
  void ToggleCheck(FriendPtr target);

  /// Removes the player from the list, by identity, and shows the list from its top.
  void RemoveAndUpdate(const FriendPtr& target);
  /// The dialog of one partner card of the master; a code that it lacks is logged.
  void ShowCard(const std::string& code);

 private:
  Routine Start() override;
  void Update() override;
  void OnClickAllGreetButton();
  void OnClickAllCheckButton();
  void OnClickAllAcceptButton();
  void OnClickSortMenu();
  void OnClickBlacklistManage();

  Routine RunMessage(FriendPtr target);
  Routine RunGreet(std::vector<FriendPtr> targets, bool isSummary);
  Routine RunCancel(FriendPtr target);
  Routine RunRefuse(FriendPtr target);
  Routine RunAccept(std::vector<FriendPtr> targets, bool asked);
  Routine RunApply(FriendPtr target);
  Routine RunBlacklistDelete(FriendPtr target);
  Routine RunSort();

  /// Sends one friend action; empty when a handler or the common notice dealt with a refusal.
  /// `refused` is the status code that a handler took, if any.
  Task<Option<JsonObject>> SendAction(std::string action, JsonObject params,
                                      std::vector<std::string> codes, std::string* refused);
  Ref<FriendActionModal> MakeDialog(const FriendPtr& player);
  Task<int> ShowError(std::string title, std::string message);
  void ShowList(std::vector<FriendPtr> list);
  std::vector<FriendPtr> Checked() const;

  FriendListKind _kind = FriendListKind::FriendList;
  Ref<FriendListView> _listView;
  Ref<Text> _cautionText;
  Ref<Text> _countText;
  Ref<Button> _allGreetButton;
  Ref<Button> _allCheckButton;
  Ref<Text> _allCheckLabel;
  Ref<Button> _allAcceptButton;
  Ref<ThumbnailLoader> _avatarThumbnailLoader;
  Template _dialog;
  Template _sortMenu;
  /// The search screen's tab that finds one player by her code.
  Ref<FriendSearchIDSearchControl> _idSearchControl;

  FriendMasters _masters;
  PackageTextureCard _cards;
  int _sortIndex = 0;
};

}  // namespace meridian

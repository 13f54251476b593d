#pragma once

#include <string>
#include <vector>

#include "resources/package_catalogue.h"
#include "scenes/friend/common/friend_action_modal.h"
#include "scenes/friend/common/friend_list_spec.h"
#include "scenes/friend/common/friend_models.h"
#include "scenes/friend/flows/friend_flows.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
class FriendSearchIDSearchControl;
class Image;
class Text;
class ThumbnailLoader;
class FriendListScreen;

/// A player's row. It is bound again as the list scrolls, so each binding sets all of it; what it
/// shows besides the player is its list's `FriendRowLook`.
class FriendListCell : public ListViewCell<FriendPtr> {
 public:
  static void Describe(Schema<FriendListCell>& schema);

  void UpdateContent(const FriendPtr& model) override;
  const FriendPtr& Model() const { return _model; }
  /// The local time as "2024-03-05 09:07".
  static std::string DateTimeFormat(int64_t timestamp);

 private:
  void Update() override;
  /// It follows its player, who changes only with input or a reply, in a frame that changes the
  /// picture.
  bool CanRest() override { return true; }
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
  Ref<Button> _confirmButton;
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

/// A friend list screen of the hub or of an event, as its `FriendListSpec` (named by the
/// template) describes it: it loads its lists, shows them in recycled rows and starts each row's
/// flow. Its texts, limit, rows and actions all come from that description.
class FriendListScreen : public Component {
 public:
  static void Describe(Schema<FriendListScreen>& schema);

  /// The list that the template names, looked up at the first need, as rows may be bound first.
  const FriendListSpec& Spec() const;
  const FriendMasters& Masters() const { return _masters; }
  const PackageTextureCard& CardPackage() const { return _cards; }
  Ref<ThumbnailLoader> AvatarLoader() const { return _avatarThumbnailLoader; }
  /// What the flows take of this screen.
  FriendFlowContext FlowContext();

  /// The row actions, started by the rows. Each locks input until its request has ended.
  void Message(FriendPtr target);
  void Greet(FriendPtr target);
  void Cancel(FriendPtr target);
  void Refuse(FriendPtr target);
  void Accept(FriendPtr target);
  void Apply(FriendPtr target);
  void BlacklistDelete(FriendPtr target);
  void ToggleCheck(FriendPtr target);
  void OpenProfile(const FriendPtr& target);

  /// Removes the player from every list by her code, and shows the lists from their top.
  void RemoveAndUpdate(const std::string& code);
  /// The dialog of one partner card of the master; a code that it lacks is logged.
  void ShowCard(const std::string& code);

 private:
  Routine Start() override;
  void Update() override;
  /// It follows its lists and their players, which change only with input or a reply, in a
  /// frame that changes the picture.
  bool CanRest() override { return true; }
  void OnClickAllGreetButton();
  void OnClickAllCheckButton();
  void OnClickAllAcceptButton();
  void OnClickSortMenu();
  void OnClickBlacklistManage();

  Routine RunApply(FriendPtr target);
  /// Opens the sort menu: the friendship's date, then the list's own orders, one marked at a time.
  void RunSort();
  /// Orders the rows by the menu's row `index`, descending and stable after the friendship date.
  void Sort(int index);
  Routine ShowEmptyNotice();

  std::vector<Ref<FriendListView>> Lists() const;
  void ShowList(const Ref<FriendListView>& view, std::vector<FriendPtr> list);
  std::vector<FriendPtr> Checked() const;

  std::string _specName;
  mutable const FriendListSpec* _spec = nullptr;
  Ref<FriendListView> _listView;
  Ref<Text> _cautionText;
  /// A second list, as the event's search has.
  Ref<FriendListView> _secondListView;
  Ref<Text> _secondCautionText;
  Ref<Text> _countText;
  Ref<Button> _allGreetButton;
  Ref<Button> _allCheckButton;
  Ref<Text> _allCheckLabel;
  Ref<Button> _allAcceptButton;
  Ref<ThumbnailLoader> _avatarThumbnailLoader;
  Template _dialog;
  /// The search screen's tab that finds one player by her code.
  Ref<FriendSearchIDSearchControl> _idSearchControl;

  FriendMasters _masters;
  PackageTextureCard _cards;
  int _limit = 0;
  /// The sort menu's marked row, kept while the scene lives.
  int _sortIndex = 0;
};

}  // namespace meridian

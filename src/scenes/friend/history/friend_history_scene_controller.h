#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/screen.h"
#include "scenes/friend/common/friend_models.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
class FriendHistorySceneController;
class FriendHistoryTabViewController;
class Image;
class Text;
class ThumbnailLoader;

using FriendMessagePtr = std::shared_ptr<FriendMessage::Message>;

/// A list of the history: the received messages, or all of them.
class FriendHistoryViewController : public DataListView<FriendMessagePtr> {
 public:
  static void Describe(Schema<FriendHistoryViewController>& schema);

  /// Shows the list from its top.
  void LoadMessages(std::vector<FriendMessagePtr> listData);
  /// Unticks every message.
  void CheckAllDisable();

 private:
  void Update() override;
  /// It follows the messages, which change only with a reply, in a frame that changes the rows.
  bool CanRest() override { return true; }

  Ref<GameObject> _cautionText;
};

class FriendHistoryAllViewController : public FriendHistoryViewController {
 public:
  static void Describe(Schema<FriendHistoryAllViewController>& schema) {
    schema.Inherit<FriendHistoryViewController>();
  }
};

/// A message of the history. In the list of all messages, the player's own are drawn on her
/// panel and the others' on theirs; a received message from a friend can be answered.
class FriendHistoryViewCell : public ListViewCell<FriendMessagePtr> {
 public:
  static void Describe(Schema<FriendHistoryViewCell>& schema);

  void UpdateContent(const FriendMessagePtr& itemData) override;
  const FriendMessagePtr& Model() const { return model; }
  void CheckToggle();
  void OnClickAvatarThumbnail();
  void OnClickReply();
  /// "2024-03-05 09:07", in local time.
  static std::string DateTimeFormat(int64_t timestamp);

 private:
  void Update() override;
  /// It follows its tick and the delete mode, which change only with a tap or a reply, in a frame
  /// that changes the picture.
  bool CanRest() override { return true; }

  Ref<FriendHistorySceneController> _root;
  Ref<GameObject> _friendPanel;
  Ref<Image> _avatar;
  Ref<Text> _friendNameText;
  Ref<Text> _selfIntfoMessageText;
  Ref<Text> _dateTimeText;
  Ref<GameObject> _checkMark;
  Ref<GameObject> _checkEnableMark;
  Ref<Button> _replyButton;
  // The player's own panel, in the list of all messages.
  Ref<GameObject> _myPanel;
  Ref<Image> _myAvatar;
  Ref<Text> _myNameText;
  Ref<Text> _myselfIntfoMessageText;
  Ref<Text> _mydateTimeText;
  Ref<GameObject> _myCheckMark;
  Ref<GameObject> _myCheckEnableMark;
  float _shift_quantity = 0;
  std::optional<Vec2> _panelPlace;
  FriendMessagePtr model;
};

class FriendHistoryAllViewCell : public FriendHistoryViewCell {
 public:
  static void Describe(Schema<FriendHistoryAllViewCell>& schema) {
    schema.Inherit<FriendHistoryViewCell>();
  }
};

/// The messages that the player received and sent: she answers one, opens a sender's profile, or
/// ticks some and deletes them.
class FriendHistorySceneController : public Component {
 public:
  struct SceneParam {};
  static void ChangeScene() { EnterScene("FriendHistoryScene", SceneParam{}); }

  static void Describe(Schema<FriendHistorySceneController>& schema);

  bool IsDeleteMode() const;
  Ref<ThumbnailLoader> AvatarLoader() const { return _thumbnailLoader; }
  /// Answers the sender of a received message.
  void Reply(FriendMessagePtr message);
  void DeleteStyleSet();
  void CancelList();
  void OnClickDeleteConfirm();

 private:
  Routine Start() override;
  void Update() override;
  /// It follows the tabs and the ticks, which change only with a tap or a reply.
  bool CanRest() override { return true; }
  Task<bool> ReloadMessages();
  Routine DoDelete();
  Routine RunReply(FriendMessagePtr message);
  std::vector<FriendMessagePtr> Ticked() const;

  Ref<GameObject> _deleteLayer;
  Ref<Button> _deleteButton;
  Ref<Button> _deleteConfirmButton;
  Ref<Button> _cancelButton;
  Ref<FriendHistoryTabViewController> _viewControl;
  Ref<FriendHistoryViewController> _friendHistoryViewController;
  Ref<FriendHistoryAllViewController> _friendHistoryAllViewController;
  Ref<ThumbnailLoader> _thumbnailLoader;
  Template _dialog;

  FriendMasters _masters;
  int _shownTab = -1;
  bool _busy = false;
};

}  // namespace meridian

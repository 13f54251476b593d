#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"

namespace meridian {

/// The constants of the friend screens.
struct FriendConfig {
  static constexpr char EmptyCardCode[] = "";
  static constexpr int MinFriendCount = 0;
  static constexpr int MaxFriendCount = 50;
  static constexpr int OneGreetAddGold = 20;
  static constexpr int MinFriendMessageLength = 1;
  static constexpr int MaxFriendMessageLength = 100;
};

/// How the player stands to another player, as the server's "friend_status".
enum class FriendStatus {
  Unknown = -1,
  Other = 0,
  Friend = 1,
  Penging = 2,  // an application awaits the player's approval
  Appiel = 3,   // the player has applied
  Reject = 4,
  Rejected = 5,
};

/// The selection mark of one row.
class Check {
 public:
  bool Active() const { return _active; }
  void SetActive(bool active) { _active = active; }

 private:
  bool _active = false;
};

/// Another player as a row of the friend screens. Rows and dialogs share one by reference and
/// change its flags in place.
struct Friend {
  explicit Friend(const JsonObject& data);

  /// For the reply of "friend/status", which holds no dates and no application message.
  static std::shared_ptr<Friend> MakeByFriendStatusAPI(JsonObject data);
  /// For the reply of "blacklist/list", whose points are "minigame_p" and "avatar_p".
  static std::vector<std::shared_ptr<Friend>> MakeByBlacklistAPI(const JsonObject& apiresult);

  void Greet() { greeting_flg = true; }
  /// The event parameter and charm, as an event's rows show them.
  std::string DescribePoints() const;

  std::string nickname;
  std::string introduction;
  std::string friend_search_code;
  std::string chara_cd;
  int minigame_point = 0;
  int avatar_point = 0;
  int friend_count = 0;
  bool greeting_flg = false;
  bool message_flg = false;
  int64_t last_login = 0;
  int64_t friend_date = 0;
  int64_t request_date = 0;
  std::string message;
  std::string partner_card_cd;
  std::string sub_partner_card_cd;
  Check check;
  bool is_new = false;
  FriendStatus status = FriendStatus::Unknown;
  /// The event parameter, in an event's lists.
  int event_point = 0;
};

using FriendPtr = std::shared_ptr<Friend>;

/// One "friend/list" reply.
struct FriendListModel {
  explicit FriendListModel(const JsonObject& apiresult);

  std::vector<FriendPtr> friend_list;
};

/// One "friendmessage/list" reply.
struct FriendMessage {
  struct Message {
    static constexpr int SenderTypeFriend = 0;
    static constexpr int SenderTypeMe = 1;
    static constexpr int SenderTypeOther = 2;

    explicit Message(const JsonObject& data);

    int64_t user_social_id = 0;
    std::string nickname;
    std::string friend_search_code;
    std::string message_text;
    int64_t send_date = 0;
    int sender_type = 0;
    std::string chara_cd;
    bool greeting_flg = false;
    bool checkDelete = false;
  };

  explicit FriendMessage(const JsonObject& apiresult);

  std::vector<Message> message_list;
};

/// A row of "chara/mst".
struct Chara {
  explicit Chara(const JsonObject& data);

  /// What every friend screen shows for the character: "1000" and "1001" stand for everyone.
  std::string FilterdName() const;

  std::string Code;
  std::string Name;
};

/// The character and card masters as the friend screens look them up. A code that a master lacks
/// or holds twice finds the first row or nothing, and says so in the log.
class FriendMasters {
 public:
  void Initialize(const std::vector<JsonObject>& charas, const std::vector<JsonObject>& cards);

  const Chara* FindChara(const std::string& code) const;
  const document::Card* FindCard(const std::string& code) const;
  /// The partner character's name for a row; empty, and logged, when the code is unknown.
  std::string CharaName(const std::string& code) const;

 private:
  std::map<std::string, Chara> _charas;
  std::map<std::string, document::Card> _cards;
};

}  // namespace meridian

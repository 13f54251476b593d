/*
 * Turns the server's JSON replies about an event's item into typed records. Each record hands its
 * object to `Record`, and its field initialisers then read from that stored object in the order of
 * declaration, building nested records from sub-objects. A missing member therefore gives an
 * empty, zero or false field and no error. On top of this plain reading, `BonusEarlylist` looks
 * bonuses up by their code and `BannerList` drops closed banners while it is being built.
 */
#pragma once

#include "events/common/models/record.h"
#include "foundation/text/date_time.h"

// The user actions and replies that collect events and elect events share.
namespace meridian::events {

/// All but `CollectItemInfo` are sent with "event_cd".
struct ActionNames {
  static constexpr char CollectBonusEarlylist[] = "collect/bonus/earlylist";
  static constexpr char CollectItemHistory[] = "collect/item/history";
  static constexpr char CollectItemInfo[] = "collect/item/info";
  static constexpr char CollectItemUse[] = "collect/item/use";
  static constexpr char CollectRankingList[] = "collect/ranking/list";
  static constexpr char CollectTouchSelect[] = "collect/touch/select";
  static constexpr char CollectUserStatus[] = "collect/user/status";
  static constexpr char CollectBannerList[] = "collect/banner/list";
};

/// What the reply of `CollectUserStatus` holds for both kinds of event.
struct UserStatusBase : Record {
  using Record::Record;

  bool tutorial_end_flg = ReadFlag("tutorial_end_flg");
  int total_get_collect_count = ReadInt("total_get_collect_count");
  /// Toward the collection bonus `collect_bonus_cd`.
  int next_collect_count = ReadInt("next_collect_count");
  std::string collect_bonus_cd = ReadText("collect_bonus_cd");
  bool ranking_tally_flg = ReadFlag("ranking_tally_flg");
  std::string voice_cd = ReadText("voice_cd");
};

/// The gains that have not been announced yet.
struct ItemInfo : Record {
  struct Acquisition : Record {
    using Record::Record;

    std::string acquisition_text = ReadText("acquisition_text");
  };

  using Record::Record;

  std::string event_cd = ReadText("event_cd");
  std::string item_cd = ReadText("item_cd");
  std::vector<Acquisition> acquisition_list = ReadList<Acquisition>("acquisition_list");
};

struct ItemHistory : Record {
  struct HistoryInfo : Record {
    enum class HistoryType { Get = 1, Use = 2 };
    using Record::Record;

    // The number is taken over as it stands, without a check against the enumerators. A missing
    // type becomes 0, which is neither `Get` nor `Use`, so a switch over it needs a default.
    HistoryType history_type{ReadInt("history_type")};
    std::string history_text = ReadText("history_text");
    int64_t history_date = ReadLong("history_date");
    int history_count = ReadInt("history_count");
    int history_from = ReadInt("history_from");
    int history_to = ReadInt("history_to");
    int total_count_before = ReadInt("total_count_before");
    int total_count_after = ReadInt("total_count_after");
  };

  using Record::Record;

  // Read from the reply, not counted from `history`, so the two need not agree.
  int history_count = ReadInt("history_count");
  std::vector<HistoryInfo> history = ReadList<HistoryInfo>("history");
};

/// The bonuses that a use of items has earned, by their codes in the master.
struct CollectModal : Record {
  struct CollectionBonus : Record {
    using Record::Record;

    std::string collect_bonus_cd = ReadText("collect_bonus_cd");
  };
  struct Bonus : Record {
    using Record::Record;

    std::string bonus_cd = ReadText("bonus_cd");
  };
  // Carries the inherited `bonus_cd` as well as its own code.
  struct TouchBonus : Bonus {
    using Bonus::Bonus;

    std::string touch_bonus_cd = ReadText("touch_bonus_cd");
  };

  using Record::Record;

  std::vector<CollectionBonus> collection_bonus_list =
      ReadList<CollectionBonus>("collection_bonus_list");
  std::vector<Bonus> bonus_list = ReadList<Bonus>("bonus_list");
  std::vector<TouchBonus> touch_bonus = ReadList<TouchBonus>("touch_bonus");
};

struct ItemUse : Record {
  using Record::Record;

  CollectModal collect_modal{ReadObject("collect_modal")};
};

// The numbers run on from `Available`: earned is 2, earned and received 3, expired 4. A reply
// without a status gives 0, for which all three queries below answer false.
struct EarlyBonus : Record {
  enum class EarlyBonusStatus { Available = 1, Earned, EarnedAndReceived, Expired };
  using Record::Record;

  bool IsAvaiable() const { return status == EarlyBonusStatus::Available; }
  bool IsEarned() const {
    return status == EarlyBonusStatus::Earned || status == EarlyBonusStatus::EarnedAndReceived;
  }
  bool IsExpired() const { return status == EarlyBonusStatus::Expired; }

  EarlyBonusStatus status{ReadInt("status")};
  /// In seconds.
  int64_t limit = ReadLong("limit");
  std::string bonus_cd = ReadText("bonus_cd");
  // Must stay below `limit`: members are initialised in the order of declaration, so above it this
  // would read an unset value.
  TimeSpan Duration{limit};
};

class BonusEarlylist : public Record {
 public:
  using Record::Record;

  const EarlyBonus* FindByBonusCode(std::string_view bonusCode) const {
    return FindBy(_earlyBonuses, &EarlyBonus::bonus_cd, bonusCode);
  }

 private:
  std::vector<EarlyBonus> _earlyBonuses = ReadList<EarlyBonus>("early_bonus_list");
};

/// What the chosen partner says.
struct TouchSelect : Record {
  // `routeKey` serves replies that name the route by another key. It is looked up in the base's
  // stored object, because `data` has already been moved from by then.
  explicit TouchSelect(JsonObject data, std::string_view routeKey = "route_cd")
      : Record(std::move(data)), route_cd(ReadText(routeKey)) {}

  std::string route_cd;
  std::string voice_cd = ReadText("voice_cd");
  std::string sheet = ReadText("sheet");
  std::string message_text = ReadText("message_text");
};

/// The named action to which a banner leads.
struct SceneData : Record {
  using Record::Record;

  std::string Name = ReadText("name");
  JsonObject Params = ReadObject("params");
};

/// The banners of an event that are open at `timestamp`.
struct BannerList : Record {
  struct Banner : Record {
    using Record::Record;

    // Both ends count as open, and an end below 1 means that there is none. With start 100 and end
    // 200, a banner is open at 200 and closed at 201; with end 0 it is still open at 500.
    bool IsOpen(int64_t now) const { return start <= now && (now <= end || end < 1); }

    std::string event_banner_cd = ReadText("event_banner_cd");
    std::string title = ReadText("title");
    int order = ReadInt("order");
    int64_t start = ReadLong("start");
    int64_t end = ReadLong("end");
    bool get_flg = ReadFlag("get_flg");
    bool is_limit_flg = ReadFlag("is_limit_flg");
    int64_t limit_time = ReadLong("limit_time");
    // Kept as a number, unlike the flags above, which are true for exactly 1.
    int64_t important_flg = ReadLong("important_flg");
    std::string banner_type = ReadText("banner_type");
    SceneData scene{ReadObject("scene")};
  };

  // The body runs after `banner_list` has been read, so there are banners to filter. This happens
  // once: a banner that closes later stays in the list until a new one is built.
  BannerList(JsonObject data, int64_t timestamp) : Record(std::move(data)) {
    std::erase_if(banner_list, [&](const Banner& banner) { return !banner.IsOpen(timestamp); });
  }

  std::vector<Banner> banner_list = ReadList<Banner>("banner_list");
};

}  // namespace meridian::events

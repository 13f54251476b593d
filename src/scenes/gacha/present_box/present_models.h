#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/document_models.h"
#include "foundation/json/json.h"
#include "resources/package_data_request.h"

// What the present box and its history are built from.
namespace meridian::presents {

/// Also the box's tab indexes. The names are those that the server speaks.
enum class ItemType { item = 0, card = 1, avatar = 2 };

inline constexpr char ItemTypeItem[] = "item";
inline constexpr char ItemTypeCard[] = "card";
inline constexpr char ItemTypeAvatar[] = "avatar";

/// "item", "card" or "avatar"; empty for any other number.
std::string GetItemTypeName(int itemType);
/// The type whose name `typeString` is; `item` for any other text.
ItemType GetItemType(const std::string& typeString);
/// The localised "ITEM", "CARD" or "AVATAR"; empty for any other number.
std::string GetItemTypeJpString(int itemType);

/// A row of "present/mst".
struct Present {
  static Present FromJson(const JsonObject& json);

  std::string Code;
  std::string ItemCode;
  int64_t ItemCount = 0;
  std::string Type;
  std::string Description;
};

/// By present code.
using PresentMap = std::map<std::string, std::shared_ptr<Present>>;
/// From the values of the object of "present/mst"; the first of a repeated code wins, with a
/// warning.
PresentMap BuildPresentMap(const Json& presentMaster);

struct Item {
  static Item FromJson(const JsonObject& json);

  std::string Code, ItemName, CategoryId, ParentCategoryCode, CategoryType, CategoryName,
      Description, ItemTarget, ItemEffect, UserLimit;
  int64_t Start = 0, End = 0, UserStart = 0, UserEnd = 0;
};

struct Avatar {
  static Avatar FromJson(const JsonObject& json);

  std::string Code, ItemCode, Name, Description, GetSituation;
  float Rarity = 0, Parameter = 0;
  std::string AvatarCategoryCode, ItemCategoryCode;
};

/// A row of "shop/item".
struct Shop {
  static Shop FromJson(const JsonObject& json);

  std::string Code, ShopItemName, ShopItemDescription, ItemCode;
  int PointPrice = 0, OneTimeLimitCount = 0;
};

/// The answer of "shop/buyitem".
struct BuyItem {
  static BuyItem FromJson(const JsonObject& json);

  int Point = 0;
  std::string ItemCode;
  int RoomAvatarMax = 0;
};

/// The answer of "present/receive".
struct PresentReceive {
  static constexpr int Received = 1;
  static constexpr int ReceivedUpToTheCap = 2;

  static PresentReceive FromJson(const JsonObject& json);
  /// How many were received before a failure stopped the rest.
  int64_t CountReceived() const;

  int Status = 0;
  std::vector<std::string> ErrorCds;
  std::map<std::string, int64_t> ReceiveCds;
};

/// An element of "present_history_list".
struct PresentHistory {
  static PresentHistory FromJson(const JsonObject& json);

  std::string PresentItemCode;
  int64_t UserPresentId = 0;
  int64_t AddPresentTime = 0;
  int64_t GetPresentItTime = 0;
  /// "get" when it was received.
  std::string PresentHistoryType;
  std::string AddPresentTimeString;
  std::string GetPresentItTimeString;
};

/// "M月d日 HH:mm" in the device's time.
std::string FormatPresentTime(int64_t unixTime);

/// A row of every present list: the box's and the history's.
struct PresentBoxListCellData {
  struct Master {
    std::shared_ptr<const Present> Present;
    std::shared_ptr<const presents::Item> Item;
    std::shared_ptr<const presents::Avatar> Avatar;
    std::shared_ptr<const document::Card> Card;
    JsonObject Data;
  };
  struct Check {
    bool Select = false;
    bool Enable = true;
  };
  /// The master record that matches the present's type; the others stay empty.
  struct Record {
    std::shared_ptr<const Item> item;
    std::shared_ptr<const document::Card> card;
    std::shared_ptr<const Avatar> avatar;
  };

  /// Empty when the record is not of the present's type: such a row is never listed.
  static std::shared_ptr<PresentBoxListCellData> Create(
      const JsonObject& row, std::shared_ptr<const Present> present, const Record& record,
      bool isHistory = false, std::shared_ptr<const PresentHistory> history = nullptr);

  void OnButton() {
    if (_callback) _callback(*this);
  }
  void SetCallback(std::function<void(PresentBoxListCellData&)> callback) {
    _callback = std::move(callback);
  }
  const std::string& GetType() const { return master.Present->Type; }
  /// The rarity of a card or avatar item, 0 otherwise.
  float GetRarity() const;
  std::string GetThumbnailPath() const { return "thumbnail/" + ItemCode + ".png"; }
  /// The date texts, written when first asked for: a box may hold many more rows than it shows.
  const std::string& GetAddPresentTimeString() const;
  const std::string& GetAcceptLimitString() const;

  std::string Code;
  std::string ItemCode;
  std::string ItemName;
  float Height = 0;
  int Index = 0;
  std::string PresentItemCd;
  int64_t AddPresentTime = 0;
  int64_t AcceptLimit = 0;
  int64_t UserPresentId = 0;
  Master master;
  PackageDataRequest packageRequest;
  std::string Parameter;
  std::string Description;
  std::shared_ptr<const PresentHistory> PresentHistory;
  bool IsHistoryMode = false;
  Check check;

 private:
  std::function<void(PresentBoxListCellData&)> _callback;
  mutable std::string AddPresentTimeString;
  mutable std::string AcceptLimitString;
};

using PresentRow = std::shared_ptr<PresentBoxListCellData>;
using PresentRows = std::vector<PresentRow>;

/// The masters of one reply, indexed as the box and the history look rows up.
class PresentMasters {
 public:
  /// Takes "item/mst", "card/mst" and "avatar/mst". Rows that repeat a code are left out, with a
  /// warning.
  PresentMasters(const Json& itemMaster, const Json& cardMaster, const Json& avatarMaster);
  PresentMasters() = default;

  /// The record of `type` that a present of that item code holds.
  PresentBoxListCellData::Record Find(ItemType type, const std::string& itemCode) const;

 private:
  std::map<std::string, std::shared_ptr<const Item>> _items;
  /// By the card's "item_cd".
  std::map<std::string, std::shared_ptr<const document::Card>> _cards;
  std::map<std::string, std::shared_ptr<const Avatar>> _avatars;
};

/// Builds the rows of one type from the elements of a present list or history reply, in their
/// order. Elements whose present or master record is missing are left out, with a warning.
PresentRows BuildRows(const std::vector<JsonObject>& elements, ItemType type,
                      const PresentMap& presents, const PresentMasters& masters, bool isHistory,
                      const PackageDataRequest& package);

}  // namespace meridian::presents

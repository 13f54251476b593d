#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"

namespace meridian::home {

/// The masters in which a stamp's presents and lines are looked up. What is missing reads as empty.
class LoginStampPresentDatabase {
 public:
  using Rows = std::vector<JsonObject>;

  void Initialize(JsonObject presents, Rows items, Rows avatars, Rows cards, JsonObject voices);

  JsonObject GetResponsePresentTableRecord(const std::string& presentCode) const;
  /// The first row of that "item_cd" in the master of `itemType`.
  JsonObject GetResponseItemTableRecord(const std::string& itemType,
                                        const std::string& itemCode) const;
  std::string GetItemName(const std::string& itemType, const std::string& itemCode) const;
  std::string GetItemResourceName(const std::string& itemType, const std::string& itemCode) const;
  std::string GetVoiceText(const std::string& voiceCode) const;

 private:
  JsonObject _presents;
  Rows _items;
  Rows _avatars;
  Rows _cards;
  JsonObject _voices;
};

/// A campaign's card of panels, of which one is stamped each day.
struct LoginStamp {
  struct Item {
    std::string Name;
    std::string resourceName;
  };

  struct Present {
    static constexpr char TYPE_ITEM[] = "item";
    static constexpr char TYPE_AVATAR[] = "avatar";
    static constexpr char TYPE_CARD[] = "card";

    Present(const LoginStampPresentDatabase& database, const std::string& presentCode);

    std::string ItemType;
    std::string ItemCode;
    float ItemCount;
    Item item;
  };

  struct Panel {
    Panel(const LoginStampPresentDatabase& database, const JsonObject& data);

    /// From 1.
    int16_t No;
    std::string CharaCode;
    std::string StandPicCode;
    std::string PresentItemCode;
    std::string Sheet;
    std::string VoiceCode;
    std::string VoiceText;
    Present present;
  };

  LoginStamp(const LoginStampPresentDatabase& database, const JsonObject& data);

  /// The campaigns of "loginstamp/get" that are stamped today; the looping ones come last.
  static std::vector<LoginStamp> MakeEnabled(const LoginStampPresentDatabase& database,
                                             const JsonObject& reply);

  /// The number of today's panel.
  float GetDay() const;
  /// Null when there is none.
  const Panel* FindPanel(int no) const;

  std::string Code;
  /// The days stamped before today.
  float LoginCount;
  bool EnableLogin;
  bool LoopFlg;
  std::vector<Panel> Panels;
};

}  // namespace meridian::home

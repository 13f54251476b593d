#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "net/response.h"

// The stamp exchange's rows and its history. The kinds are numbered as its tabs: card, avatar
// item, item, story; the present box numbers its own item, card, avatar item.
namespace meridian::barter {

class AbstractBarterstampModel {
 public:
  enum class PresentType { Card = 0, Avatar = 1, Item = 2, Story = 3 };

  /// "card", "avatar" and "item"; any other text is a story.
  static PresentType GetPresentTypeFromString(const std::string& type);
  /// The box's tab for a prize of this kind; -1 for a story, which the saved stories show.
  static int GetPresentBoxTab(PresentType type);

  bool IsPossible() const { return PossibleBarterCount != 0; }
  bool IsPossibleUnlimited() const { return PossibleBarterCount < 0; }
  /// "1 of 3 left today" in the form of its limit type; empty for any other type.
  std::string GetNumberLimitString() const;
  std::string GetDurationString() const;
  std::string GetThumbnailPath() const;

  std::string ExchangeCd;
  std::string PresentCd;
  PresentType Type = PresentType::Story;
  std::string ItemCd;
  std::string CardCd;
  std::string AvatarCd;
  std::string StoryCd;
  int ExchangeCount = 0;
  int64_t NewDispEndedAt = 0;
  int PossibleBarterCount = 0;
  std::string LimitType;
  int LimitCount = 0;
  int64_t EndedTimestamp = 0;
  std::string Name;
  int Rarity = 0;
  int Parameter = 0;
};

class BarterstampModel : public AbstractBarterstampModel {};

/// The four lists of the screen, the stamps held and the time of the status.
struct BarterstampLists {
  std::vector<BarterstampModel> CardList;
  std::vector<BarterstampModel> AvatarList;
  std::vector<BarterstampModel> ItemList;
  std::vector<BarterstampModel> StoryList;
  int ItemCount = 0;
  int64_t Timestamp = 0;

  const std::vector<BarterstampModel>& Get(AbstractBarterstampModel::PresentType type) const;
};

/// The exchanges that are open at the status's time, by kind, in the master's order. Those whose
/// status row or prize is missing are left out, with a warning.
BarterstampLists BuildExchangeLists(const Response& master, const Response& status);

/// A row of the history.
struct BarterstampHistoryModel {
  std::string historyTitleText;
  std::string historyDateText;
  std::string historyResultText;
  AbstractBarterstampModel::PresentType type = AbstractBarterstampModel::PresentType::Story;
  std::string cardCd;
  std::string avatarCd;
  std::string itemCd;
};

/// In the reply's order. A row whose exchange the master no longer lists keeps its texts and shows
/// the story icon, with a warning.
std::vector<BarterstampHistoryModel> BuildHistory(const Json& exchanges, const Json& history);

}  // namespace meridian::barter

/*
 * Turns the server's replies into the rows that the exchange and its history show.
 * BuildExchangeLists filters and sorts the master's exchanges, joins each with its status row and
 * its prize's row, and files it by kind. BuildHistory goes the other way: it starts from the past
 * exchanges and looks up the master's entry for each. Both read the kind through
 * GetPresentTypeFromString, and the kind decides which code and which list are used.
 */
#include "scenes/gacha/barter/barterstamp_models.h"

#include <algorithm>
#include <map>

#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "foundation/text/date_time.h"
#include "ui/localize.h"

namespace meridian::barter {
namespace {

using PresentType = AbstractBarterstampModel::PresentType;

/// By `key`; of a repeated code the first row counts, with a warning.
RowsByCode Index(const Response& reply, std::string_view action, std::string_view key) {
  return KeyRows(reply.GetRows(action), key);
}

}  // namespace

PresentType AbstractBarterstampModel::GetPresentTypeFromString(const std::string& type) {
  if (type == "card") return PresentType::Card;
  if (type == "avatar") return PresentType::Avatar;
  if (type == "item") return PresentType::Item;
  return PresentType::Story;
}

int AbstractBarterstampModel::GetPresentBoxTab(PresentType type) {
  switch (type) {
    case PresentType::Card:
      return 1;
    case PresentType::Avatar:
      return 2;
    case PresentType::Item:
      return 0;
    case PresentType::Story:
      break;
  }
  // Reached by a story and by a value outside the enum; no real tab is negative, so callers can
  // test the sign.
  return -1;
}

std::string AbstractBarterstampModel::GetNumberLimitString() const {
  static const std::map<std::string, std::string> kKeys{
      {"normal", "BARTERSTAMP_EXCHANGE_NUMBER_LIMIT_NORMAL"},
      {"daily", "BARTERSTAMP_EXCHANGE_NUMBER_LIMIT_DAILY"},
      {"weekly", "BARTERSTAMP_EXCHANGE_NUMBER_LIMIT_WEEKLY"},
      {"monthly", "BARTERSTAMP_EXCHANGE_NUMBER_LIMIT_MONTHLY"}};
  const auto key = kKeys.find(LimitType);
  if (key == kKeys.end()) return {};
  // The number left comes before the limit: with 1 possible and a limit of 3 the text gets 1, then
  // 3.
  return Localize(key->second, PossibleBarterCount, LimitCount);
}

std::string AbstractBarterstampModel::GetDurationString() const {
  // Meaningful only for an exchange with an end: an EndedTimestamp of 0 stands for none and would
  // be formatted as the start of Unix time. The minutes go in as text to keep their leading zero,
  // as in 9:05.
  const DateTime end = UnixTime::FromUnixTime(EndedTimestamp);
  return Localize("BARTERSTAMP_EXCHANGE_DURATION", end.Month(), end.Day(), end.Hour(),
                  end.ToString("mm"));
}

std::string AbstractBarterstampModel::GetThumbnailPath() const {
  switch (Type) {
    case PresentType::Card:
      return "/thumbnail/" + CardCd + ".png";
    case PresentType::Avatar:
      return "/thumbnail/" + AvatarCd + ".png";
    case PresentType::Item:
      return "/thumbnail/" + ItemCd + ".png";
    case PresentType::Story:
      break;
  }
  return {};
}

const std::vector<BarterstampModel>& BarterstampLists::Get(PresentType type) const {
  switch (type) {
    case PresentType::Avatar:
      return AvatarList;
    case PresentType::Item:
      return ItemList;
    case PresentType::Story:
      return StoryList;
    case PresentType::Card:
      break;
  }
  // Card leaves the switch on purpose, so an unexpected value also gets a valid list. The
  // reference lives as long as the lists object.
  return CardList;
}

BarterstampLists BuildExchangeLists(const Response& master, const Response& status) {
  BarterstampLists lists;
  lists.Timestamp = status.GetTimestamp();
  const JsonObject statusData = status.GetObject("barterstamp/status");
  lists.ItemCount = statusData.GetAsInt("item_count");
  // Keyed once here, so that each exchange below finds its status by a lookup and not by a scan.
  const RowsByCode states = KeyRows(statusData.GetAsArray<JsonObject>("list"), "exchange_cd");
  // Cards, avatars and items are all keyed by item_cd, so the joins below use ItemCd for the three
  // kinds, even though the thumbnails of cards and avatars are named by CardCd and AvatarCd.
  const RowsByCode cards = Index(master, "card/mst", "item_cd");
  const RowsByCode avatars = Index(master, "avatar/mst", "item_cd");
  const RowsByCode items = Index(master, "item/mst", "item_cd");
  const RowsByCode stories = Index(master, "story/special", "special_story_cd");

  std::vector<JsonObject> open;
  for (const JsonObject& entry :
       master.GetObject("barterstamp/mst").GetAsArray<JsonObject>("present_info")) {
    const int64_t end = entry.GetAsLong("ended_at");
    // The start is included and the end is not: with a start of 100 and an end of 200 the exchange
    // is open at 100 and at 199, but not at 200. An end of 0 means that it never closes. The time
    // is that of the status reply, not the device's clock.
    if (entry.GetAsLong("started_at") <= lists.Timestamp && (end == 0 || lists.Timestamp < end)) {
      open.push_back(entry);
    }
  }
  // Sorted before the split by kind, so each list inherits the order. The sort is stable: entries
  // with an equal order_no keep the master's order.
  std::ranges::stable_sort(open, {},
                           [](const JsonObject& entry) { return entry.GetAsLong("order_no"); });

  for (const JsonObject& entry : open) {
    const std::string code = entry.GetAsString("exchange_cd");
    const auto state = states.find(code);
    if (state == states.end()) {
      LogWarning("barterstamp/status has no row for {}", code);
      continue;
    }
    BarterstampModel model;
    model.ExchangeCd = code;
    model.PresentCd = entry.GetAsString("present_cd");
    model.Type = AbstractBarterstampModel::GetPresentTypeFromString(entry.GetAsString("type"));
    model.ItemCd = entry.GetAsString("item_cd");
    model.CardCd = entry.GetAsString("card_cd");
    model.AvatarCd = entry.GetAsString("avatar_item_cd");
    model.StoryCd = entry.GetAsString("special_story_cd");
    model.ExchangeCount = entry.GetAsInt("exchange_count");
    model.LimitType = entry.GetAsString("limit_type");
    model.LimitCount = entry.GetAsInt("limit_count");
    model.EndedTimestamp = entry.GetAsLong("ended_at");
    model.NewDispEndedAt = state->second.GetAsLong("new_disp_ended_at");
    // The flag overrides the count: a flag of 0 with a count of -1 gives 0, thus not possible,
    // where -1 alone would mean unlimited.
    model.PossibleBarterCount = state->second.GetAsInt("is_possible_flg") == 0
                                    ? 0
                                    : state->second.GetAsInt("possible_barter_count");
    // The pointer leads into one of the maps above, which stay unchanged until the function
    // returns. A null result has already been logged, so the cases below just leave the exchange
    // out.
    const auto find = [&](const RowsByCode& rows, const std::string& key) -> const JsonObject* {
      const auto row = rows.find(key);
      if (row != rows.end()) return &row->second;
      LogWarning("no master row {} for the exchange {}", key, code);
      return nullptr;
    };
    switch (model.Type) {
      case PresentType::Card:
        if (const JsonObject* card = find(cards, model.ItemCd)) {
          model.Name = card->GetAsString("name");
          model.Rarity = card->GetAsInt("rarity");
          model.Parameter = card->GetAsInt("parameter");
          lists.CardList.push_back(model);
        }
        break;
      case PresentType::Avatar:
        if (const JsonObject* avatar = find(avatars, model.ItemCd)) {
          model.Name = avatar->GetAsString("item_name");
          model.Rarity = avatar->GetAsInt("rarity");
          model.Parameter = avatar->GetAsInt("charm_value");
          lists.AvatarList.push_back(model);
        }
        break;
      case PresentType::Item:
        if (const JsonObject* item = find(items, model.ItemCd)) {
          model.Name = item->GetAsString("item_name");
          // Items and stories set no rarity or parameter; both stay 0.
          lists.ItemList.push_back(model);
        }
        break;
      case PresentType::Story:
        // An unknown type text also ends up as a story. Without a story code such an entry is
        // dropped here, with no warning.
        if (model.StoryCd.empty()) break;
        if (const JsonObject* story = find(stories, model.StoryCd)) {
          model.Name = story->GetAsString("title");
          lists.StoryList.push_back(model);
        }
        break;
    }
  }
  return lists;
}

std::vector<BarterstampHistoryModel> BuildHistory(const Json& exchanges, const Json& history) {
  std::vector<BarterstampHistoryModel> models;
  for (const Json& row : history.Elements()) {
    const JsonObject& past = row.Members();
    BarterstampHistoryModel model;
    model.historyTitleText = past.GetAsString("history_text");
    const DateTime date = UnixTime::FromUnixTime(past.GetAsLong("history_date"));
    model.historyDateText = Localize("BARTERSTAMP_HISTORY_DATE_VALUE", date.Year(), date.Month(),
                                     date.Day(), date.Hour(), date.ToString("mm"));
    // The change is signed: from 30 to 25 passes 30, 25 and -5.
    const int from = past.GetAsInt("history_from");
    const int to = past.GetAsInt("history_to");
    model.historyResultText = Localize("BARTERSTAMP_HISTORY_RESULT_VALUE", from, to, to - from);
    const JsonObject* exchange = nullptr;
    // A scan for each history row; the first entry with the same code counts, as in the keyed maps
    // above.
    for (const Json& entry : exchanges.Elements()) {
      if (entry["exchange_cd"] == past["exchange_cd"]) {
        exchange = &entry.Members();
        break;
      }
    }
    if (exchange) {
      model.type =
          AbstractBarterstampModel::GetPresentTypeFromString(exchange->GetAsString("type"));
      model.cardCd = exchange->GetAsString("card_cd");
      model.avatarCd = exchange->GetAsString("avatar_item_cd");
      model.itemCd = exchange->GetAsString("item_cd");
    } else {
      // The model keeps its default kind, Story, so the cell asks for no thumbnail, which the
      // empty codes could not name.
      LogWarning("barterstamp/mst no longer lists the exchange {}",
                 past.GetAsString("exchange_cd"));
    }
    models.push_back(std::move(model));
  }
  return models;
}

}  // namespace meridian::barter

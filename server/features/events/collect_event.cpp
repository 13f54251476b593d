#include <algorithm>
#include <iterator>

#include "foundation/text/format.h"
#include "server/core/wallet.h"
#include "server/features/events/collect_event.h"
#include "server/features/events/sample_events.h"
#include "server/features/minigame/deck.h"

// The collect event: its item is earned by logging in, reading and lessons.
namespace meridian::server::events {
namespace {

constexpr char kPendingGains[] = "collect_gains";
constexpr char kLastLoginGain[] = "collect_login_day";
constexpr char kLastTicketGain[] = "collect_last_ticket";
constexpr char kHistory[] = "collect_history";
/// The newest lines that the history keeps.
constexpr size_t kHistoryLength = 200;

/// How many of the event's items `source` gives now. Fevers multiply stories and mini-games.
int CountGain(const Call& call, const JsonObject& event, const std::string& source) {
  const int count = event.GetAsDictionary("get_collect_item_conf").GetAsInt(source);
  const auto fevers = FindRunning(call, event.GetAsArray("fever_list"));
  if (fevers.empty()) return count;
  return static_cast<int>(count * fevers.front().GetAsFloat("coefficient_" + source, 1));
}

/// The sample's text `kind` for a source, with the item's name and the count.
std::string Describe(const Call& call, const JsonObject& event, const std::string& kind,
                     const std::string& source) {
  return Format(ReadEventData(call, "texts").Members().GetAsDictionary(kind).GetAsString(source),
                event.GetAsString("collect_item_name"), CountGain(call, event, source));
}

void Gain(Call& call, const JsonObject& event, const std::string& source) {
  const std::string item = event.GetAsString("item_cd");
  const int64_t before = CountOwned(call, Goods::Item, item);
  const int count = CountGain(call, event, source);
  Give(call, Goods::Item, item, count);
  const std::string text = Describe(call, event, "gains", source);
  call.player.List(kPendingGains).push_back(JsonObject{{"acquisition_text", text}});
  RecordCollectHistory(call, event, 1, text, count, before);
}

/// The collect events, a vote among them, count the player in from the end of the tutorial.
std::vector<JsonObject> FindCollectEvents(const Call& call) {
  if (call.player.IsInTutorial()) return {};
  return FindRunningEvents(call, kCollect);
}

/// The first of them, which the gains' report names.
Option<JsonObject> FindCollectEvent(const Call& call) {
  const auto running = FindCollectEvents(call);
  if (running.empty()) return {};
  return running.front();
}

/// Every running collect event earns its own item from `source`.
void GainInEach(Call& call, const std::string& source) {
  for (const JsonObject& event : FindCollectEvents(call)) Gain(call, event, source);
}

}  // namespace

JsonArray DescribeCollectStatus(Call& call) {
  JsonArray collect;
  for (const JsonObject& event : FindCollectEvents(call)) {
    JsonObject status{{"event_cd", event.Get("event_cd")}};
    for (const char* source : {"story", "mission", "minigame"}) {
      status.Set(source, JsonObject{{"message_text", Describe(call, event, "appeals", source)}});
    }
    collect.push_back(status);
  }
  return collect;
}

void RecordCollectHistory(Call& call, const JsonObject& event, int type, std::string text,
                          int64_t count, int64_t from) {
  RecordCollectHistory(call, event, type, std::move(text), count, from, from + count);
}

void RecordCollectHistory(Call& call, const JsonObject& event, int type, std::string text,
                          int64_t count, int64_t from, int64_t to) {
  JsonArray& history = call.player.List(kHistory);
  history.push_back(JsonObject{{"event_cd", event.Get("event_cd")},
                               {"history_type", type},
                               {"history_text", std::move(text)},
                               {"history_date", call.now},
                               {"history_count", count},
                               {"history_from", from},
                               {"history_to", to}});
  if (history.size() > kHistoryLength) history.erase(history.begin());
}

namespace {

/// The event's lines, newest first.
Json ListHistory(Call& call) {
  const JsonObject event = RequireRunning(call, kCollect, {"3101", "NotPeriodCollectEventError"});
  JsonArray lines;
  const JsonArray& history = call.player.List(kHistory);
  for (auto line = history.rbegin(); line != history.rend(); ++line) {
    if ((*line)["event_cd"] == event.Get("event_cd")) lines.push_back(*line);
  }
  const auto count = static_cast<int64_t>(lines.size());
  return JsonObject{{"history_count", count}, {"history", std::move(lines)}};
}

/// Reports each gain once. The first call of a day also brings the day's login gain.
Json ReportGains(Call& call) {
  const auto event = FindCollectEvent(call);
  if (!event) return JsonObject{{"acquisition_list", JsonArray()}};
  const int64_t today = UnixTime::FromUnixTime(call.now).Date().UnixSeconds();
  if (call.player.GetNumber(kLastLoginGain) != today) {
    call.player.Set(kLastLoginGain, today);
    GainInEach(call, "login");
  }
  return JsonObject{{"event_cd", event->Get("event_cd")},
                    {"item_cd", event->Get("item_cd")},
                    {"acquisition_list", std::exchange(call.player.List(kPendingGains), {})}};
}

void GainForTicket(Call& call, JsonObject&) {
  const std::string ticket = call.GetText("ticket_cd");
  // A completion that is sent again earns nothing more.
  if (FindCollectEvents(call).empty() || call.player.GetText(kLastTicketGain) == ticket) return;
  call.player.Set(kLastTicketGain, ticket);
  GainInEach(call, "story");
}

/// The cards of the running collect events that earn more of their items in a lesson.
JsonArray ListGainCards(const Call& call) {
  JsonArray cards;
  for (const JsonObject& event : FindCollectEvents(call)) {
    for (Json& card : event.GetAsArray<Json>("gain_card_list")) cards.push_back(std::move(card));
  }
  return cards;
}

bool IsGainCard(const JsonArray& gainCards, const std::string& card) {
  return !card.empty() && std::ranges::any_of(gainCards, [&](const Json& row) {
    return row["card_cd"] == Json(card);
  });
}

void MarkGainCards(Call& call, JsonObject& deck) {
  deck.Set("gain_card_list", ListGainCards(call));
}

void MarkRivalsGainCards(Call& call, JsonObject& data) {
  const JsonArray gainCards = ListGainCards(call);
  JsonArray rivals = data["rivals"].Elements();
  for (Json& rival : rivals) rival.MakeObject()["gain_card_list"] = gainCards;
  data.Set("rivals", std::move(rivals));
}

/// A lesson earns the event's item, and more for each of the event's cards in the deck.
void GainForLesson(Call& call, JsonObject&) {
  const Deck deck = GetDeck(call, DeckType::Normal);
  for (const JsonObject& event : FindCollectEvents(call)) {
    Gain(call, event, "minigame");
    const JsonArray gainCards = event.GetAsArray<Json>("gain_card_list");
    for (const std::string& card : {deck.partnerCard, deck.subPartnerCard}) {
      if (IsGainCard(gainCards, card)) Gain(call, event, "gain_card");
    }
  }
}

/// The directory's banners of the events that run, each with the code of the event it belongs to;
/// those marked for the home are on its carousel too.
void AddEventBanners(Call& call, JsonObject& data) {
  std::vector<JsonObject> running = FindRunningEvents(call, kCollect);
  std::ranges::move(FindRunningEvents(call, kScenario), std::back_inserter(running));
  for (const JsonObject& banner :
       ReadEventData(call, "banners").Members().GetAsArray("event_top")) {
    const bool isRunning = std::ranges::any_of(running, [&](const JsonObject& event) {
      return event.Get("event_cd") == banner.Get("event_cd");
    });
    if (!isRunning) continue;
    JsonObject& lists = data["banner_list"].MakeObject();
    lists["event_top"].MakeArray().push_back(banner);
    if (banner.GetAsInt("home_flg") != 1) continue;
    JsonObject onHome = banner;
    onHome.Set("order", banner.GetAsLong("home_order"));
    lists["mypage_upper"].MakeArray().push_back(std::move(onHome));
  }
}

const MasterAction kMaster("collect/mst", [](MasterCall& call) {
  return JsonObject{{"event_list", ListEvents(call, kCollect)}};
});
const UserAction kItemInfo("collect/item/info", ReportGains);
const UserAction kItemHistory("collect/item/history", ListHistory);
const ReplyExtension kTicket("story/completeticket", GainForTicket);
const ReplyExtension kBanners("banner/list", AddEventBanners);
const ReplyExtension kLesson("minigame/exec", GainForLesson);
const ReplyExtension kDeck("deck/get", MarkGainCards);
const ReplyExtension kRivals("deck/rival", MarkRivalsGainCards);

}  // namespace
}  // namespace meridian::server::events

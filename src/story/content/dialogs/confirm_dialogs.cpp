/*
 * Gives each kind of confirm dialog its texts, price, red amounts, advert and button results from
 * one table, `kDialogs`. A dialog object carries only its kind and looks its row up through
 * `RowOf` whenever it needs it. When the base opens the dialog, `OnOpen` applies the row to the
 * template's texts; when a button is pressed, the same row supplies the result. A new kind
 * therefore needs an enumerator, a row and a component type.
 */
#include "story/content/dialogs/confirm_dialogs.h"

#include <algorithm>

#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/mission/mission.h"
#include "story/content/dialogs/dialog_play_by_ads.h"
#include "story/content/dialogs/dialog_progression_gauge.h"
#include "ui/localize.h"

namespace meridian::story {
namespace {

using Kind = ConfirmDialogKind;
using Result = ConfirmDialogResult;
using Advert = DialogPlayByAds::DialogType;

/// The reader's amounts that a dialog writes in red.
enum Amounts { kNoAmount = 0, kTickets = 1, kPoints = 2, kKeys = 4 };

// Selects which amount of the chapter's cost `GetPrice` reads: a count of tickets or keys, or the
// points that stand in for them.
enum class Price { TicketCount, TicketPoint, KeyCount, KeyPoint };

// The price is formatted with `unitKey` first, and the result is then inserted into the text of
// `key`.
struct Usage {
  const char* key = nullptr;
  const char* unitKey = nullptr;
  Price price = Price::TicketCount;
};

/// Without a key, the template's own text stays.
struct DialogRow {
  Kind kind;
  Result ok;
  Result cancel = Result::Cancel;
  // A set of `Amounts` bits: `kPoints | kKeys` is 2 | 4 = 6, which marks both of those balances
  // and leaves the tickets plain.
  int red = kNoAmount;
  // Puts the chapter or route name into `Message`. A `messageKey` in the same row would be applied
  // later and replace it.
  bool namesStory = false;
  /// Filled with the number of keys.
  const char* messageKey = nullptr;
  Usage usage = {};
  const char* buttonKey = nullptr;
  // When this is empty no offer is requested, even if the template has an advert part.
  std::optional<Advert> advert = {};
};

constexpr char kConsume[] = "TICKET_COST_USAGE_CONSUME";
constexpr char kRequired[] = "TICKET_COST_USAGE_REQUIRED";
constexpr char kTicketUnit[] = "NUM_TICKET_WITH_UNIT";
constexpr char kPointUnit[] = "NUM_MAGICKSTONE_WITH_UNIT";
constexpr char kKeyUnit[] = "NUM_KEY_WITH_UNIT";

// Rows are found by `kind`, not by position, so their order is free. Within a row the designated
// initializers must follow the order of the fields in `DialogRow`.
constexpr DialogRow kDialogs[] = {
    {.kind = Kind::Play,
     .ok = Result::Play,
     .namesStory = true,
     .usage = {kConsume, kTicketUnit, Price::TicketCount}},
    {.kind = Kind::PlayByTicketItem,
     .ok = Result::Play,
     .red = kTickets,
     .namesStory = true,
     .usage = {kConsume, kTicketUnit, Price::TicketCount},
     .buttonKey = "PLAY_BY_TICKET",
     .advert = Advert::ByTicket},
    {.kind = Kind::PlayByPoint,
     .ok = Result::PlayByPoint,
     .red = kPoints,
     .usage = {kConsume, kPointUnit, Price::TicketPoint},
     .advert = Advert::ByPoint},
    {.kind = Kind::ByPurchasing,
     .ok = Result::Purchase,
     .usage = {kRequired, kPointUnit, Price::TicketPoint},
     .advert = Advert::ByPurchasing},
    {.kind = Kind::PlayByKey,
     .ok = Result::PlayByKey,
     .red = kKeys,
     .messageKey = "TICKET_CONFIRM_KEY",
     .usage = {kConsume, kKeyUnit, Price::KeyCount}},
    {.kind = Kind::PlayByPointPov,
     .ok = Result::PlayByPoint,
     .red = kPoints,
     .messageKey = "TICKET_CONFIRM_POINT_POV",
     .usage = {kConsume, kKeyUnit, Price::KeyPoint}},
    {.kind = Kind::ByPurchasingPov,
     .ok = Result::Purchase,
     .red = kPoints | kKeys,
     .messageKey = "TICKET_CONFIRM_PURCHASE_KEY",
     .usage = {kRequired, kPointUnit, Price::KeyPoint}},
    {.kind = Kind::Mission, .ok = Result::ConfirmMission},
    {.kind = Kind::Resume, .ok = Result::Resume, .cancel = Result::ResumeFromTop},
    {.kind = Kind::ResumePremium, .ok = Result::Resume, .cancel = Result::ResumeFromTop},
    {.kind = Kind::PlayPremium, .ok = Result::Play},
    {.kind = Kind::ReplayPov, .ok = Result::Play},
};

// The search result is dereferenced directly, so every `ConfirmDialogKind` must have a row. If a
// kind had two, the first would win.
const DialogRow& RowOf(Kind kind) { return *std::ranges::find(kDialogs, kind, &DialogRow::kind); }

std::int64_t GetPrice(Price price, const chapters::Cost& cost) {
  switch (price) {
    case Price::TicketCount:
      return cost.ticket.count;
    case Price::TicketPoint:
      return cost.ticket.point;
    case Price::KeyCount:
      return cost.key.count;
    case Price::KeyPoint:
      return cost.key.RequiredPoint();
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return 0;
}

// On the common route the name is made of chapter and scene number; on route A or B it is the
// route's own text with the scene number alone.
std::string GetStoryName(const ConfirmDialogBase::Subject& subject) {
  if (RouteType::IsCommon(subject.routeType)) {
    return Localize("TICKET_CONFIRM_FREE", subject.chapterNo, subject.sceneNo);
  }
  return Localize(RouteType::IsRouteA(subject.routeType) ? "ROUTE_A_NAME" : "ROUTE_B_NAME",
                  subject.sceneNo);
}

// Wraps the number in a rich text colour tag. Unlike the base's plain `std::to_string`, it also
// goes through the localized number format.
std::string InRed(int amount) {
  return "<color=#BF0202FF>" + Localize("NUM_WITH_COMMA", amount) + "</color>";
}

}  // namespace

MERIDIAN_COMPONENT(DialogPlay);
MERIDIAN_COMPONENT(DialogPlayByTicketItem);
MERIDIAN_COMPONENT(DialogPlayByPoint);
MERIDIAN_COMPONENT(DialogByPurchasing);
MERIDIAN_COMPONENT(DialogPlayByKey);
MERIDIAN_COMPONENT(DialogPlayByPointPov);
MERIDIAN_COMPONENT(DialogByPurchasingPov);
MERIDIAN_COMPONENT(DialogMission);
MERIDIAN_COMPONENT(DialogResume);
MERIDIAN_COMPONENT(DialogResumePremium);
MERIDIAN_COMPONENT(DialogPlayPremium);
MERIDIAN_COMPONENT(DialogReplayPov);

void ConfirmDialog::Describe(Schema<ConfirmDialog>& schema) {
  schema.Inherit<ConfirmDialogBase>();
  schema.Optional("_secondButtonText", &ConfirmDialog::_secondButtonText);
  schema.Optional("_chapterNo", &ConfirmDialog::_chapterNo);
  schema.Optional("_gauge", &ConfirmDialog::_gauge);
  schema.Optional("_ads", &ConfirmDialog::_ads);
}

// The base calls this after it has written the plain balances and activated the object. Each step
// is skipped when the row or the template lacks the matching part.
void ConfirmDialog::OnOpen(const Subject& subject) {
  const DialogRow& row = RowOf(_kind);
  MarkAmounts(subject.holdings);
  if (row.namesStory) Message->SetText(GetStoryName(subject));
  if (row.messageKey) Message->SetText(Localize(row.messageKey, subject.cost.key.count));
  if (row.usage.key) {
    // For a ticket count of 1, `NUM_TICKET_WITH_UNIT` is filled with 1, and that text then fills
    // `TICKET_COST_USAGE_CONSUME`.
    const std::string price = Localize(row.usage.unitKey, GetPrice(row.usage.price, subject.cost));
    CostUsage->SetText(Localize(row.usage.key, price));
  }
  if (row.buttonKey) ButtonText->SetText(Localize(row.buttonKey));
  if (_secondButtonText) {
    _secondButtonText->SetText(Localize("FREE_TICKET") + ":" +
                               std::to_string(subject.holdings.freeTicketQt));
  }
  if (_gauge) _gauge->SetProgression(subject.sceneNo);
  if (_chapterNo) _chapterNo->SetText(Localize("CHAPTER_NO_SIMPLE", subject.chapterNo));
  // Passing `this` lets the advert part report a claimed reward through the dialog's own
  // `OnClick`.
  if (_ads && row.advert) _ads->GetAds(*row.advert, this);
}

// Overwrites only the balances whose bit is set. The free ticket count has no bit, so it is never
// red.
void ConfirmDialog::MarkAmounts(const Holdings& holdings) {
  const int red = RowOf(_kind).red;
  if (red & kTickets) _ticketQt->SetText(InRed(holdings.ticketQt));
  if (red & kPoints) _pointQt->SetText(InRed(holdings.pointQt));
  if (red & kKeys) _keyQt->SetText(InRed(holdings.keyQt));
}

ConfirmDialogResult ConfirmDialog::GetResultForOk() const { return RowOf(_kind).ok; }

// Not always a plain cancel: the two resume kinds return `ResumeFromTop` here, so their second
// button starts the reading over.
ConfirmDialogResult ConfirmDialog::GetResultForCancel() const { return RowOf(_kind).cancel; }

// The Mission row has neither `namesStory` nor `messageKey`, so `OnOpen` leaves this text alone
// and the call may come before or after `Open`. A mission of another type than the two below
// blanks the message.
void DialogMission::SetMissionName(const models::Mission& mission) {
  std::string name;
  if (mission.Type == MissionType::Avatar) name = Localize("AVATAR_MISSION_OCCURRED");
  if (mission.Type == MissionType::Parameter) name = Localize("PARAMETER_MISSION_OCCURRED");
  Message->SetText(name);
}

}  // namespace meridian::story

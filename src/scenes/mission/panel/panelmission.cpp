/*
 * Reads panel mission boards and the progress on them from JSON, and derives what a screen needs
 * to know: which board applies, whether a panel's button works, whether a board is complete, and
 * how its presents and period read. Boards come from `Panelmission::Make`, and a
 * `PanelmissionStatus` joins one board to its progress by panel code. `PanelmissionDatabase` turns
 * a present into its kind and codes and asks the catalogue about them.
 */
#include "scenes/mission/panel/panelmission.h"

#include "foundation/sequences.h"
#include "foundation/text/date_time.h"
#include "foundation/text/format.h"
#include "ui/localize.h"

namespace meridian {
namespace {

/// Only the integer 1 counts as set.
bool IsFlagSet(const JsonObject& record, std::string_view key) {
  const Json& value = record.Get(key);
  // The type is tested before the value, so `true` or the text "1" reads as unset.
  return value.IsInteger() && value.AsLong().GetOrElse(0) == 1;
}

}  // namespace

PresentInfo PresentInfo::Create(const JsonObject& record) {
  // The members are filled by position, so this order has to match their declaration.
  return {record.GetAsString("type"), record.GetAsString("present_cd"),
          record.GetAsString("item_cd"), record.GetAsString("card_cd"),
          record.GetAsString("avatar_item_cd")};
}

// Picks the code that fits the present's kind; kinds other than card and avatar use the item code.
// The result refers into this object and must not outlive it.
const std::string& PresentInfo::GetTargetCode() const {
  switch (GetKind()) {
    case BonusItemKind::Card:
      return CardCode;
    case BonusItemKind::Avatar:
      return AvatarItemCode;
    default:
      return ItemCode;
  }
}

namespace panelmission {

SceneData SceneData::Create(const JsonObject& record) {
  return {record.GetAsString("name"), record.GetAsString("button_name"),
          record.GetAsDictionary("params")};
}

Panel Panel::Create(const JsonObject& record) {
  return {.Code = record.GetAsString("panelmission_panel_cd"),
          .Name = record.GetAsString("name"),
          .Description = record.GetAsString("description"),
          .OrderNo = record.GetAsInt("order_no"),
          .Present = PresentInfo::Create(record.GetAsDictionary("present_info")),
          .Scene = SceneData::Create(record.GetAsDictionary("scene")),
          .PanelStart = record.GetAsInt("start"),
          .PanelEnd = record.GetAsInt("end")};
}

bool Panel::ButtonEnable(int64_t timestamp) const {
  // The start is inclusive and the end exclusive: from 100 to 200, 100 passes and 200 does not. An
  // end of 0 leaves the panel open, and a panel without a button name is never enabled.
  return !Scene.ButtonName.empty() && timestamp >= PanelStart &&
         (PanelEnd == 0 || timestamp < PanelEnd);
}

Status Status::Create(const JsonObject& entry) {
  return {IsFlagSet(entry, "clear_flg"), IsFlagSet(entry, "receive_flg")};
}

}  // namespace panelmission

Panelmission Panelmission::Create(const JsonObject& record) {
  Panelmission board{
      .Code = record.GetAsString("panelmission_cd"),
      .Type = record.GetAsString("type"),
      .NoticeText = record.GetAsString("notice_text"),
      .Start = record.GetAsLong("start"),
      .End = record.GetAsLong("end"),
      .CompPresent = PresentInfo::Create(record.GetAsDictionary("comp_present_info"))};
  // Panels keep the order of the record's array; `OrderNo` is stored but does not sort them here.
  for (const JsonObject& panel : record.GetAsArray("panels")) {
    board.Panels.push_back(panelmission::Panel::Create(panel));
  }
  return board;
}

std::vector<Panelmission> Panelmission::Make(const std::vector<JsonObject>& list) {
  std::vector<Panelmission> boards;
  for (const JsonObject& record : list) boards.push_back(Create(record));
  return boards;
}

// The pointer refers into `boards`, so it is valid only while that vector lives and is not
// reallocated. It is null when no board has the type, and the first board wins when several do.
const Panelmission* Panelmission::FindFirst(const std::vector<Panelmission>& boards,
                                            std::string_view type) {
  const auto found = std::ranges::find(boards, type, &Panelmission::Type);
  return found == boards.end() ? nullptr : &*found;
}

const Panelmission* Panelmission::FindCampaign(const std::vector<Panelmission>& boards,
                                               int64_t timestamp) {
  const auto found = std::ranges::find_if(boards, [timestamp](const Panelmission& board) {
    // Both bounds are inclusive here: a board from 100 to 200 is found at 100 and still at 200.
    return board.Type == TYPE_OF_EVENT && board.Start <= timestamp && timestamp <= board.End;
  });
  return found == boards.end() ? nullptr : &*found;
}

PanelmissionStatus::PanelmissionStatus(const Panelmission& board, const JsonObject& data)
    : Board(board) {
  for (const JsonObject& entry : data.GetAsArray("panels")) {
    const std::string code = entry.GetAsString("panelmission_panel_cd");
    // Progress for a panel that the board does not list is dropped, so this loop adds only codes
    // of the board's own panels.
    if (std::ranges::find(board.Panels, code, &panelmission::Panel::Code) == board.Panels.end()) {
      continue;
    }
    // When a code comes twice, the later entry replaces the earlier one.
    Statuses[code] = panelmission::Status::Create(entry);
  }
}

panelmission::Status PanelmissionStatus::Get(const std::string& panelCode) const {
  // `find` leaves the map untouched, where `[]` would add an entry. A panel without progress gets
  // a default status.
  const auto found = Statuses.find(panelCode);
  return found == Statuses.end() ? panelmission::Status() : found->second;
}

bool PanelmissionStatus::IsComplete() const {
  // `all_of` holds for an empty list, so without this test a board with no panels would count as
  // complete.
  return !Board.Panels.empty() &&
         std::ranges::all_of(Board.Panels, [this](const panelmission::Panel& panel) {
           const auto found = Statuses.find(panel.Code);
           // Each panel needs an entry whose present was received; being cleared is not enough.
           // With three panels and two presents received, the board is still incomplete.
           return found != Statuses.end() && found->second.ReceivedPresent;
         });
}

std::string PanelmissionDatabase::GetPresentName(const PresentInfo& present) const {
  return _catalogue.GetName(present.GetKind(), present.GetTargetCode());
}

int PanelmissionDatabase::GetPresentCount(const PresentInfo& present) const {
  // The count is looked up by the present's own code, not by the target code that the name and the
  // rarity use.
  return _catalogue.GetCount(present.PresentCode);
}

int PanelmissionDatabase::GetPresentRarity(const PresentInfo& present) const {
  return _catalogue.GetRarity(present.GetKind(), present.GetTargetCode());
}

std::string PanelmissionDatabase::GetDisplayPresentName(const PresentInfo& present) const {
  return _catalogue.GetRarityCaption(present.GetKind(), present.GetTargetCode(),
                                     present.PresentCode);
}

std::string FormatPanelmissionDate(int64_t unixTime) {
  return UnixTime::ToDateTimePattern(UnixTime::FromUnixTime(unixTime));
}

std::string GetPeriodText(const Panelmission& board) {
  // An end of 0 gives no text at all, even when the board has a start.
  if (board.End == 0) return "";
  const std::string end = Localize("PANELMISSION_END", FormatPanelmissionDate(board.End));
  // A start of 0 is replaced by a fixed text rather than formatted as a date; the end follows in
  // both cases.
  if (board.Start == 0) return Localize("PANELMISSION_NO_START") + end;
  return Localize("PANELMISSION_START", FormatPanelmissionDate(board.Start)) + end;
}

}  // namespace meridian

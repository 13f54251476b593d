#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/presents/present_catalogue.h"
#include "foundation/json/json.h"

namespace meridian {

/// What a panel or a whole board gives. Only the code that suits the type means anything.
struct PresentInfo {
  static PresentInfo Create(const JsonObject& record);

  BonusItemKind GetKind() const { return KindFromString(Type); }
  /// The item, avatar item or card code that the type names.
  const std::string& GetTargetCode() const;

  std::string Type;
  std::string PresentCode;
  std::string ItemCode;
  std::string CardCode;
  std::string AvatarItemCode;
};

namespace panelmission {

/// Where a panel's jump button leads: an action of the action runner.
struct SceneData {
  static SceneData Create(const JsonObject& record);

  std::string Name;
  /// Empty for no button.
  std::string ButtonName;
  JsonObject Params;
};

/// One small task of a board, with its present.
struct Panel {
  static Panel Create(const JsonObject& record);

  /// Within the panel's period, whose end is excluded, and with a caption.
  bool ButtonEnable(int64_t timestamp) const;

  std::string Code;
  std::string Name;
  std::string Description;
  int OrderNo = 0;
  PresentInfo Present;
  SceneData Scene;
  int32_t PanelStart = 0;
  /// 0 for no end.
  int32_t PanelEnd = 0;
};

struct Status {
  static Status Create(const JsonObject& entry);

  bool Cleard = false;
  bool ReceivedPresent = false;
};

}  // namespace panelmission

/// One board of panels: a row of "panelmission/mst".
struct Panelmission {
  static constexpr char TYPE_OF_NEWCOMMER[] = "nml";
  static constexpr char TYPE_OF_EVENT[] = "evt";

  static Panelmission Create(const JsonObject& record);
  /// By code, in the list's order.
  static std::vector<Panelmission> Make(const std::vector<JsonObject>& list);
  /// The first of that type, in the list's order.
  static const Panelmission* FindFirst(const std::vector<Panelmission>& boards,
                                       std::string_view type);
  /// The first campaign whose period holds the time, both ends included. An end of 0 never does.
  static const Panelmission* FindCampaign(const std::vector<Panelmission>& boards,
                                          int64_t timestamp);

  std::string Code;
  std::string Type;
  std::string NoticeText;
  int64_t Start = 0;
  int64_t End = 0;
  PresentInfo CompPresent;
  std::vector<panelmission::Panel> Panels;
};

/// A board with the player's progress, keyed by panel code. A panel without an entry is neither
/// cleared nor received.
struct PanelmissionStatus {
  PanelmissionStatus() = default;
  /// From the data of "panelmission/get". Entries of panels that are not on the board are skipped.
  PanelmissionStatus(const Panelmission& board, const JsonObject& data);

  panelmission::Status Get(const std::string& panelCode) const;
  /// Every panel of the board has an entry, and each has been received.
  bool IsComplete() const;

  Panelmission Board;
  std::map<std::string, panelmission::Status> Statuses;
};

/// Names and counts the presents of the boards, from the masters of the scene's visit.
class PanelmissionDatabase {
 public:
  void Initialize(const Response& master) { _catalogue = PresentCatalogue(master); }
  void SetTimestamp(int64_t timestamp) { _timestamp = timestamp; }
  int64_t GetTimestamp() const { return _timestamp; }

  std::string GetPresentName(const PresentInfo& present) const;
  int GetPresentCount(const PresentInfo& present) const;
  int GetPresentRarity(const PresentInfo& present) const;
  /// The two-line caption of every panel dialog.
  std::string GetDisplayPresentName(const PresentInfo& present) const;

 private:
  PresentCatalogue _catalogue;
  int64_t _timestamp = 0;
};

/// "M月d日 HH:mm" in the device's time.
std::string FormatPanelmissionDate(int64_t unixTime);
/// The board's period line; empty when it has no end.
std::string GetPeriodText(const Panelmission& board);

}  // namespace meridian

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "foundation/json/json.h"

namespace meridian {

enum class MissionType {
  RouteSelect = 17,
  Avatar = 18,
  Parameter = 19,
  LetterAnnouncement = 20,
  RouteSelectInScenarioEvent = 117,
  AvatarInScenarioEvent = 118,
  ParameterInScenarioEvent = 119,
};

enum class MissionClearType { None, Premium, Normal };

/// The love points that each route asks for.
struct RouteSelectCondition {
  static RouteSelectCondition Create(const JsonObject& conditions);

  std::int64_t RequiredAParameter = 0;
  std::int64_t RequiredBParameter = 0;
};

struct AvatarCondition {
  static AvatarCondition Create(const JsonObject& conditions);

  std::string NormalItemCode;
  std::string PremiumItemCode;
};

struct ParameterCondition {
  static ParameterCondition Create(const JsonObject& conditions);

  int RequiredParameter = 0;
  std::string PresentItemCode;
};

struct LetterCondition {
  static LetterCondition Create(const JsonObject& conditions);

  std::string LetterCode;
  std::int64_t RequiredTotalParameter = 0;
};

using IMissionCondition = std::variant<std::monostate, RouteSelectCondition, AvatarCondition,
                                       ParameterCondition, LetterCondition>;

namespace models {

/// A row of the mission master: something that a chapter asks of the reader.
struct Mission {
  /// `Avatar` for a text that names no kind.
  static MissionType TypeFromString(std::string_view kind);
  /// Empty for the kinds of scenario events.
  static std::string StringFromType(MissionType type);
  static MissionClearType ClearTypeFromString(std::string_view text);

  static IMissionCondition CreateCondition(MissionType type, const JsonObject& condition);
  static Mission Create(std::string_view kind, const JsonObject& master);
  /// An object with a code; the others are skipped.
  static bool IsReadable(const Json& row);
  static std::vector<Mission> CreateKind(std::string_view kind, const Json& rows);
  /// From the data of "mission/mst".
  static std::vector<Mission> CreateList(const JsonObject& response);
  /// Whether the data of "mission/mst" lists each kind's rows, all of them readable.
  static bool CanReadList(const Json& response);
  /// The first with that code.
  static Option<Mission> Find(const std::vector<Mission>& missions, std::string_view code);

  /// Neither at the second of its start nor at that of its end.
  bool IsAvailable(std::int64_t unixTimestamp) const;
  /// The condition, if it is a `T`.
  template <class T>
  Option<T> GetCondition() const {
    const T* condition = std::get_if<T>(&Condition);
    return condition ? Some(*condition) : Empty<T>();
  }

  MissionType Type = MissionType::Avatar;
  std::string Code;
  std::int64_t StartAt = 0;
  /// 0 for no end.
  std::int64_t EndAt = 0;
  IMissionCondition Condition;
};

}  // namespace models

/// The reply to "story/completemission".
struct CompleteMissionResult {
  static CompleteMissionResult Create(const JsonObject& data);

  std::string MissionCode;
  MissionType Type = MissionType::Avatar;
  std::vector<std::string> Presents;
  std::string StoryCode;
  int ChapterOrderNo = 0;
  int TicketOrderNo = 0;
  int LastTicketOrderNo = 0;
  std::string CompleteMessage;
  std::string TicketCode;
  std::string ChapterCode;
  int TicketNo = 0;
  Option<std::string> BonusStoryTicketCode;
  Option<std::string> BonusStoryChapterCode;
  MissionClearType AvatarMissionClearType = MissionClearType::None;
};

}  // namespace meridian

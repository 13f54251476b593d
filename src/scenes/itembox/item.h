#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/json.h"

namespace meridian::itembox {

/// A row of the item master.
struct Item {
  explicit Item(const JsonObject& row = {});

  std::string ItemCd;
  std::string ItemName;
  std::string CategoryCd;
  std::string CategoryType;
  std::string CategoryName;
  std::string Description;
  std::string ItemTarget;
  /// What one item adds to each of its targets.
  float ItemEffect;
  /// The most that one use may spend.
  std::int64_t UseLimit;
  std::int64_t UseStart;
  /// 0 for no end.
  std::int64_t UseEnd;
  /// The scenario event whose goods it is; empty for none.
  std::string EventCd;
};

}  // namespace meridian::itembox

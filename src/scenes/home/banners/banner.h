#pragma once

#include <string>
#include <vector>

#include "core/actions/action_runner.h"
#include "foundation/json/json.h"

namespace meridian::home {

/// The named action under a record's key "scene".
ActionRunner::Parameter ReadSceneData(const JsonObject& record);

struct Banner {
  explicit Banner(const JsonObject& record = {});

  /// The home screen's running banners, from the data of "banner/list".
  static std::vector<Banner> Make(const JsonObject& apiresult, int64_t now);
  /// Those of any list that run at `now`, in their order.
  static std::vector<Banner> SelectRunning(const std::vector<JsonObject>& records, int64_t now);

  std::string Code;
  int64_t OrderNo;
  int64_t Start;
  /// 0 for no end.
  int64_t End;
  int64_t ImportantFlg;
  std::string BannerType;
  ActionRunner::Parameter Scene;
};

}  // namespace meridian::home

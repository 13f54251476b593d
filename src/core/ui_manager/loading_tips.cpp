/*
 * Turns rows of data into the list of tips valid at the given time.
 */
#include "core/ui_manager/loading_tips.h"
#include "foundation/text/date_time.h"

namespace meridian {

LoadingTipsMst::LoadingTipsMst(const std::vector<JsonObject>& dataList, std::int64_t timeStamp) {
  for (const JsonObject& row : dataList) {
    Tips tips{row.GetAsString("loading_tips_cd"), row.GetAsString("chara_cd"),
              row.GetAsString("tips_text"), row.GetAsLong("start"), row.GetAsLong("end")};
    // Validity is tested only here, so the list does not change as time passes.
    if (IsInPeriod(timeStamp, tips.start, tips.end)) TipsList.push_back(std::move(tips));
  }
}

}  // namespace meridian

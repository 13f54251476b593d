/*
 * Joins a keeper's master row with the player's story status into one Chara, lists those on offer,
 * and plays their voice lines. The list is built once from the server's replies, and the pictures
 * are filled in later by the scene.
 */
#include "scenes/itembox/partner/partner_chara.h"

#include "foundation/json/json_rows.h"
#include "foundation/log.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::partner {

Chara::Chara(const JsonObject& row, const JsonObject& status, int64_t serverTime)
    : isStoryRelease(serverTime >= row.GetAsLong("story_start")),
      charaCode(row.GetAsString("chara_cd")),
      charaName(row.GetAsString("chara_name")),
      charaFullname(row.GetAsString("chara_fullname")),
      description(row.GetAsString("description")),
      attribute(row.GetAsString("attribute")),
      adToken(row.GetAsString("ad_token")),
      isRouteACleared(status.GetAsLong("clear_a_flg") == 1),
      isRouteBCleared(status.GetAsLong("clear_b_flg") == 1),
      isSelected(status.GetAsLong("select_flg") == 1) {
  // Before the release the chapter and the clear flag keep their initial values, whatever the
  // status says. The start itself counts as released: with story_start 1000, time 999 is too early
  // and 1000 is not.
  if (isStoryRelease) {
    const JsonObject current = status.GetAsDictionary("current");
    currentChapterNo = current.GetAsLong("chapter_no");
    isClear = current.GetAsLong("clear_flg") == 1;
  }
  const JsonObject select = row.GetAsDictionary("select");
  voiceList = select.GetAsArray("voice_list");
  selectedVoice = select.GetAsDictionary("selected_voice");
  peepingInfo = select.GetAsDictionary("peeping");
}

// Keeps the order of the master rows, and a skipped row takes no index: if the second of three is
// not selectable, the third becomes index 1. A keeper missing from the status list is still
// offered, with an empty status.
std::vector<CharaPtr> Chara::ListSelectable(const std::vector<JsonObject>& rows,
                                            const JsonObject& storyStatus, int64_t serverTime) {
  RowsByCode statuses = KeyRows(storyStatus.GetAsArray("chara_list"), "chara_cd");
  std::vector<CharaPtr> charas;
  for (const JsonObject& row : rows) {
    if (row.GetAsLong("selectable_flg") == 0) continue;
    charas.push_back(
        std::make_shared<Chara>(row, statuses[row.GetAsString("chara_cd")], serverTime));
  }
  return charas;
}

std::string Chara::OutlineImageName() const {
  if (isRouteACleared) return isRouteBCleared ? "both_cleared.png" : "only_a_cleared.png";
  return isRouteBCleared ? "only_b_cleared.png" : "not_cleared.png";
}

void PlayCharaVoice(const JsonObject& voice) {
  const std::string sheet = voice.GetAsString("sheet");
  const std::string cue = voice.GetAsString("voice_cd");
  // Comes before the check, so even a voice without a cue silences the previous line.
  GetSound().Stop(SoundChannelKind::Voice);
  if (sheet.empty() || cue.empty()) return LogWarning("A keeper's voice names no cue");
  GetSound().AddCueSheet(sheet);
  GetSound().Play(SoundChannelKind::Voice, sheet + "/" + cue);
}

}  // namespace meridian::partner

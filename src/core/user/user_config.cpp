/*
 * Reads and writes the player's settings and progress marks, each under its own string key.
 * Setters that use `SaveValue` write `Preferences` to disk at once, unless a group opened by
 * `SaveTogether` or `SaveAtEndOfFrame` is running. Others only set the value and leave the writing
 * to whatever saves the store next. A few values live in `CustomPlayerPrefs` instead, which is
 * flushed on each set and takes no part in the groups.
 */
#include "core/user/user_config.h"

#include "foundation/log.h"
#include "foundation/storage/custom_player_prefs.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"
#include "scenes/notices/minors_prefs.h"
#include "story/content/ticket_progression.h"

namespace meridian::UserConfig {
namespace {

// The last index, itself included, that `DeleteScenarioEventSecretEndIsOpen` clears. An entry with
// a higher index would survive it.
constexpr int kLastSecretEndIndex = 19;

Preferences& Store() { return Service<Preferences>(); }
CustomPlayerPrefs& File() { return Service<CustomPlayerPrefs>(); }

/// How many groups of values are being set, each written in one go when the outermost ends.
struct Saving {
  // A count and not a flag, because groups nest. An inner group takes it from 1 to 2 and back to
  // 1, so saving stays put off until the outer one brings it to 0.
  int putOff = 0;
};

bool IsPutOff() { return Service<Saving>().putOff > 0; }

// Only the key is logged: many values are personal.
void SaveStore(std::string_view key) {
  LogInfo("SaveValue {}", key);
  // Within a group the value is already in the store and can be read back; only the writing waits.
  if (!IsPutOff()) Store().Save();
}

void SaveValue(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  SaveStore(key);
}

// The bool setters that save come here as well, so true is stored as 1 and false as 0.
void SaveValue(std::string_view key, int value) {
  Store().SetInt(key, value);
  SaveStore(key);
}

void SaveInFile(std::string_view key, std::string_view value) {
  File().SetString(key, value);
  // Does not look at `Saving`, so this is written at once even inside a group.
  File().Flush();
}

std::string SecretEndKey(int charaIndex) {
  // Index 3 gives "scenario_event_secret_end_is_open_3", and -1 gives the same stem followed by
  // "-1".
  return fmt::format("scenario_event_secret_end_is_open_{}", charaIndex);
}

std::string CharaNameKey(std::string_view charaCd) {
  // The code is part of the key, so each character has an entry of its own.
  return fmt::format("chara_mst_chara_name_{}", charaCd);
}

}  // namespace

void SaveTogether(const std::function<void()>& set) {
  SaveAtEndOfFrame(set);
  // The count is already lowered again here, so the test passes only for the outermost group. A
  // call inside another group leaves the writing to that one.
  if (!IsPutOff()) Store().Save();
}

void SaveAtEndOfFrame(const std::function<void()>& set) {
  // Holds back the saves of whatever `set` does and asks for none afterwards. A caller that needs
  // the values on disk straight away uses `SaveTogether`.
  ++Service<Saving>().putOff;
  RunGuarded(set);
  // Has to run for each increment above. If the count stayed up, `SaveValue` would go on setting
  // values but no longer write them.
  --Service<Saving>().putOff;
}

void SetAgreeTeamOfService(std::string_view keyword) {
  // The keys name data already stored on players' devices, so the spelling has to stay as it is,
  // here and in the getter. Under a changed key the old value would read as never set.
  SaveValue("agree_team_of_service", keyword);
}

std::string GetAgreeTeamOfService(std::string_view defaultName) {
  return Store().GetString("agree_team_of_service", defaultName);
}

void SetNickname(std::string_view name) { SaveValue("player_name", name); }

std::string GetNickname(std::string_view defaultName) {
  return Store().GetString("player_name", defaultName);
}

void SetFacebookUserId(std::string_view id) { SaveValue("facebook_user_id", id); }

std::string GetFacebookUserId(std::string_view defaultName) {
  return Store().GetString("facebook_user_id", defaultName);
}

void SetFacebookUserName(std::string_view name) { SaveValue("facebook_user_name", name); }

std::string GetFacebookUserName(std::string_view defaultName) {
  return Store().GetString("facebook_user_name", defaultName);
}

void SetFacebookUserEmail(std::string_view email) { SaveValue("facebook_user_email", email); }

std::string GetFacebookUserEmail(std::string_view defaultName) {
  return Store().GetString("facebook_user_email", defaultName);
}

void SetGoogleUserId(std::string_view id) { SaveValue("google_user_id", id); }

std::string GetGoogleUserId(std::string_view defaultName) {
  return Store().GetString("google_user_id", defaultName);
}

void SetGoogleUserName(std::string_view name) { SaveValue("google_user_name", name); }

std::string GetGoogleUserName(std::string_view defaultName) {
  return Store().GetString("google_user_name", defaultName);
}

void SetGoogleUserEmail(std::string_view email) { SaveValue("google_user_email", email); }

std::string GetGoogleUserEmail(std::string_view defaultName) {
  return Store().GetString("google_user_email", defaultName);
}

// Kept as decimal text, so the getter returns a string and not a number.
void SetTwitterUserId(std::int64_t id) { SaveValue("twitter_user_id", std::to_string(id)); }

std::string GetTwitterUserId() { return Store().GetString("twitter_user_id"); }

void SetTwitterUserName(std::string_view name) { SaveValue("twitter_user_name", name); }

std::string GetTwitterUserName() { return Store().GetString("twitter_user_name"); }

void SetTwitterUserEmail(std::string_view email) { SaveValue("twitter_user_email", email); }

std::string GetTwitterUserEmail() { return Store().GetString("twitter_user_email"); }

void SetLastStoryKind(StoryKind kind) { SaveValue("last_story_kind", static_cast<int>(kind)); }

// The stored number is turned straight back into the enum, so an entry must keep its value: `Pov`,
// for one, has to stay 2.
StoryKind GetLastStoryKind() { return static_cast<StoryKind>(Store().GetInt("last_story_kind")); }

void SetLastStoryChapterCode(std::string_view code) { SaveValue("last_story_chapter_cd", code); }

std::string GetLastStoryChapterCode() { return Store().GetString("last_story_chapter_cd"); }

void SetLastStoryTicketCode(std::string_view code) { SaveValue("last_story_ticket_cd", code); }

std::string GetLastStoryTicketCode() { return Store().GetString("last_story_ticket_cd"); }

void SetLastStorySceneCode(std::string_view code) { SaveValue("last_story_scene_cd", code); }

std::string GetLastStorySceneCode() { return Store().GetString("last_story_scene_cd"); }

void SetLastStoryTicketNoInChapter(int ticketNo) {
  SaveValue("last_story_ticket_no_in_chapter", ticketNo);
}

int GetLastStoryTicketNoInChapter() { return Store().GetInt("last_story_ticket_no_in_chapter", 0); }

void SetCompleteTicketResult(std::string_view key, std::string_view rawResult) {
  // Set without a save, because `SaveValue` on the next line then writes the key and its result
  // together.
  Store().SetString("complete_ticket_result_key", key);
  SaveValue("complete_ticket_result", rawResult);
}

std::string GetCompleteTicketResult(std::string_view key) {
  // A result belongs to the key it was stored with. One stored under "A" gives an empty string
  // when asked for with "B", so an old result is not taken for another's.
  if (Store().GetString("complete_ticket_result_key") != key) return {};
  return Store().GetString("complete_ticket_result");
}

// Overwrites the pair with empty strings and deletes nothing; a later question with a key that is
// not empty finds no match.
void RemoveCompleteTicketResult() { SetCompleteTicketResult("", ""); }

void SetOpeningMoviePlayedFlg(bool on) { SaveValue("movie_play_flg", on); }

bool GetOpeningMoviePlayedFlg() { return Store().GetInt("movie_play_flg", 0) != 0; }

void SetStoryTextSpeed(int speed) { SaveValue("story_text_speed", speed); }

// Speed 3 applies until one has been stored.
int GetStoryTextSpeed() { return Store().GetInt("story_text_speed", 3); }

// Sets the value without saving, unlike `SetStoryTextSpeed` above. It reaches the disk with the
// next save of the store, so a caller that needs it there at once wraps the call in
// `SaveTogether`.
void SetStaminaPushNotificationFlg(bool on) { Store().SetInt("stamina_push_notification_flg", on); }

bool GetStaminaPushNotificationFlg() {
  // The default of 1 means on: the switch counts as on until it has been turned off. The two
  // switches below work the same way.
  return Store().GetInt("stamina_push_notification_flg", 1) != 0;
}

void SetMinigameEffectFlg(bool on) { Store().SetInt("minigame_effect_flg", on); }

bool GetMinigameEffectFlg() { return Store().GetInt("minigame_effect_flg", 1) != 0; }

void SetFixedPhraseMessageDispFlg(bool on) { Store().SetInt("fixed_pharse_message_disp_flg", on); }

bool GetFixedPhraseMessageDispFlg() {
  return Store().GetInt("fixed_pharse_message_disp_flg", 1) != 0;
}

void SetFriendlist(std::string_view json) { SaveValue("_friendlist", json); }

// The default is an empty JSON object and not empty text, so a caller can parse the result before
// any list has been stored.
std::string GetFriendlist() { return Store().GetString("_friendlist", "{}"); }

void SetLastFriendmessage(int64_t timestamp) {
  // `SaveValue` has no overload for 64-bit numbers, so its two steps are written out here.
  Store().SetLong("_lastFriendmessageTimestamp", timestamp);
  SaveStore("_lastFriendmessageTimestamp");
}

// The default of -1 is also what `ClearByInitUser` writes, so a reset player and a new one read
// alike.
int64_t GetLastFriendmessage() { return Store().GetLong("_lastFriendmessageTimestamp", -1); }

void SetScenarioEventFriendlist(std::string_view json) {
  SaveValue("_senarioeventfriendlist", json);
}

std::string GetScenarioEventFriendlist() {
  return Store().GetString("_senarioeventfriendlist", "{}");
}

void SetScenarioEventMinigameFriendSelectEventCode(std::string_view eventCode) {
  SaveValue("scenario_event_minigame_friend_select_event_code", eventCode);
}

std::string GetScenarioEventMinigameFriendSelectEventCode() {
  return Store().GetString("scenario_event_minigame_friend_select_event_code");
}

void SetScenarioEventCompleteTicketResultSignature(std::string_view signature) {
  // The signature and the data are separate entries, and neither setter saves. Setting both inside
  // one `SaveTogether` writes them as a pair.
  Store().SetString("scenario_event_story_comp_signature", signature);
}

std::string GetScenarioEventCompleteTicketResultSignature() {
  return Store().GetString("scenario_event_story_comp_signature");
}

void SetScenarioEventCompleteTicketResult(std::string_view jsonData) {
  Store().SetString("scenario_event_story_comp_data", jsonData);
}

std::string GetScenarioEventCompleteTicketResult() {
  return Store().GetString("scenario_event_story_comp_data");
}

void SetScenarioEventGuideStatus(std::string_view pagesRead) {
  Store().SetString("scenario_event_guide_status", pagesRead);
}

std::string GetScenarioEventGuideStatus() {
  return Store().GetString("scenario_event_guide_status");
}

void DeleteScenarioEventGuideStatus() { Store().DeleteKey("scenario_event_guide_status"); }

void SetScenarioEventSecretEndIsOpen(int charaIndex) {
  // Only 1 is ever written here; closing an end again means deleting its key.
  Store().SetInt(SecretEndKey(charaIndex), 1);
}

int GetScenarioEventSecretEndIsOpen(int charaIndex) {
  return Store().GetInt(SecretEndKey(charaIndex));
}

void DeleteScenarioEventSecretEndIsOpen() {
  // Starts at -1 because that index forms a key too. The loop clears 21 keys, from -1 to 19, and
  // deletes them without a save of its own.
  for (int index = -1; index <= kLastSecretEndIndex; ++index) {
    Store().DeleteKey(SecretEndKey(index));
  }
}

void SetScenarioEventFeverModalLastShowTimestamp(int timestamp) {
  Store().SetInt("scenario_event_fever_modal_last_show_timestamp", timestamp);
}

int GetScenarioEventFeverModalLastShowTimestamp() {
  // Gives -1 when no time has been stored, the same value that the reset writes.
  return Store().GetInt("scenario_event_fever_modal_last_show_timestamp", -1);
}

void SetScenarioEventFeverModalLastShowFeverCode(std::string_view code) {
  Store().SetString("scenario_event_fever_modal_last_fever_code", code);
}

std::string GetScenarioEventFeverModalLastShowFeverCode() {
  return Store().GetString("scenario_event_fever_modal_last_fever_code");
}

void SetCollectEventFeverModalLastShowTimestamp(int timestamp) {
  // The keys differ from those of the scenario event, so showing the modal for one kind of event
  // does not count for the other.
  Store().SetInt("collect_event_fever_modal_last_show_timestamp", timestamp);
}

int GetCollectEventFeverModalLastShowTimestamp() {
  return Store().GetInt("collect_event_fever_modal_last_show_timestamp", -1);
}

void SetCollectEventFeverModalLastShowFeverCode(std::string_view code) {
  Store().SetString("collect_event_fever_modal_last_fever_code", code);
}

std::string GetCollectEventFeverModalLastShowFeverCode() {
  return Store().GetString("collect_event_fever_modal_last_fever_code");
}

void SetLastMypageRoundModalValue(int day) { Store().SetInt("last_mypage_round_modal_value", day); }

int GetLastMypageRoundModalValue() { return Store().GetInt("last_mypage_round_modal_value", -1); }

// After this the getter gives -1, just as if no value had ever been set.
void DeleteLastMypageRoundModalValue() { Store().DeleteKey("last_mypage_round_modal_value"); }

void SetCharaMstCharaName(std::string_view charaCd, std::string_view charaName) {
  // Not saved by itself: the name can be read back at once, but reaches the disk only with a later
  // save.
  Store().SetString(CharaNameKey(charaCd), charaName);
}

std::string GetCharaMstCharaName(std::string_view charaCd) {
  return Store().GetString(CharaNameKey(charaCd));
}

// This code and the two hashes below are kept in `CustomPlayerPrefs`, so a save of `Preferences`
// does not cover them.
void SetFriendSearchCode(std::string_view value) { SaveInFile("friend_search_code", value); }

std::string GetFrinendSearchCode() { return File().GetString("friend_search_code"); }

void SetMasterAPIHash(std::string_view value) { SaveInFile("master_api_hash", value); }

std::string GetMasterAPIHash() { return File().GetString("master_api_hash"); }

void SetResourceHash(std::string_view value) { SaveInFile("resource_hash", value); }

std::string GetResourceHash() { return File().GetString("resource_hash"); }

void SetTakeOverPendingFrom(std::string_view friendSearchCode) {
  SaveValue("take_over_pending_from", friendSearchCode);
}

std::string GetTakeOverPendingFrom() { return Store().GetString("take_over_pending_from"); }

// Does not save by itself; within the reset below, the surrounding group does.
void RemoveAllTutorialFlags() { Store().DeleteKey("key_name_list"); }

// Written once for the whole reset, rather than once for each value.
void ClearByInitUser() {
  // The list is kept by hand: a new value that belongs to one player has to be added here, or it
  // passes to the next. The single write comes after the last call, once the count is back to 0.
  SaveTogether([] {
    SetNickname("");
    // The exception to the single write: this goes to the other store and is flushed at once,
    // before the rest of the reset is on disk.
    SetFriendSearchCode("");
    RemoveAllTutorialFlags();
    TicketProgression::Remove();
    MinorsPrefs::ClearData();
    SetFriendlist("{}");
    // Written as -1 and not deleted; the getter gives the same answer either way.
    SetLastFriendmessage(-1);
    SetScenarioEventCompleteTicketResultSignature("");
    SetScenarioEventCompleteTicketResult("");
    SetScenarioEventFeverModalLastShowTimestamp(-1);
    SetScenarioEventFeverModalLastShowFeverCode("");
    DeleteScenarioEventGuideStatus();
    SetScenarioEventMinigameFriendSelectEventCode("");
    DeleteLastMypageRoundModalValue();
    SetCollectEventFeverModalLastShowTimestamp(-1);
    SetCollectEventFeverModalLastShowFeverCode("");
    // The three switches go back to on, which is also what their getters give when nothing is
    // stored.
    SetStaminaPushNotificationFlg(true);
    SetMinigameEffectFlg(true);
    SetFixedPhraseMessageDispFlg(true);
  });
}

}  // namespace meridian::UserConfig

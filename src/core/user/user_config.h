#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/user/story_kind.h"

// The small values that are kept between runs. Features use these names and never the keys, which
// are the storage format: a later version must find each value where this one left it.
namespace meridian::UserConfig {

/// Each setter writes the file at once. Those that `set` calls are written in one go; within
/// another such group, with that group.
void SaveTogether(const std::function<void()>& set);
/// The same, but written at the end of the frame, on another thread, for what need not wait for
/// the disk. A failure is reported like that of any other save.
void SaveAtEndOfFrame(const std::function<void()>& set);

/// The keyword of the terms that the player last agreed to.
void SetAgreeTeamOfService(std::string_view keyword);
std::string GetAgreeTeamOfService(std::string_view defaultName = "");

void SetNickname(std::string_view name);
std::string GetNickname(std::string_view defaultName = "");

/// The sign-in accounts that are bound to the game account.
void SetFacebookUserId(std::string_view id);
std::string GetFacebookUserId(std::string_view defaultName = "");
void SetFacebookUserName(std::string_view name);
std::string GetFacebookUserName(std::string_view defaultName = "");
void SetFacebookUserEmail(std::string_view email);
std::string GetFacebookUserEmail(std::string_view defaultName = "");
void SetGoogleUserId(std::string_view id);
std::string GetGoogleUserId(std::string_view defaultName = "");
void SetGoogleUserName(std::string_view name);
std::string GetGoogleUserName(std::string_view defaultName = "");
void SetGoogleUserEmail(std::string_view email);
std::string GetGoogleUserEmail(std::string_view defaultName = "");
void SetTwitterUserId(std::int64_t id);
std::string GetTwitterUserId();
void SetTwitterUserName(std::string_view name);
std::string GetTwitterUserName();
void SetTwitterUserEmail(std::string_view email);
std::string GetTwitterUserEmail();

/// The suspended story; use `TicketProgression`.
void SetLastStoryKind(StoryKind kind);
StoryKind GetLastStoryKind();
void SetLastStoryChapterCode(std::string_view code);
std::string GetLastStoryChapterCode();
void SetLastStoryTicketCode(std::string_view code);
std::string GetLastStoryTicketCode();
void SetLastStorySceneCode(std::string_view code);
std::string GetLastStorySceneCode();
void SetLastStoryTicketNoInChapter(int ticketNo);
int GetLastStoryTicketNoInChapter();

/// The last completion, until its screen has been shown. Another key reads as "".
void SetCompleteTicketResult(std::string_view key, std::string_view rawResult);
std::string GetCompleteTicketResult(std::string_view key);
void RemoveCompleteTicketResult();

void SetOpeningMoviePlayedFlg(bool on);
bool GetOpeningMoviePlayedFlg();
void SetStoryTextSpeed(int speed);
int GetStoryTextSpeed();

/// The switches of the settings dialog, all on at first.
void SetStaminaPushNotificationFlg(bool on);
bool GetStaminaPushNotificationFlg();
void SetMinigameEffectFlg(bool on);
bool GetMinigameEffectFlg();
void SetFixedPhraseMessageDispFlg(bool on);
bool GetFixedPhraseMessageDispFlg();

/// What has been seen of friends. The lists map search codes to friend dates.
void SetFriendlist(std::string_view json);
std::string GetFriendlist();
void SetLastFriendmessage(int64_t timestamp);
int64_t GetLastFriendmessage();
void SetScenarioEventFriendlist(std::string_view json);
std::string GetScenarioEventFriendlist();
void SetScenarioEventMinigameFriendSelectEventCode(std::string_view eventCode);
std::string GetScenarioEventMinigameFriendSelectEventCode();

void SetScenarioEventCompleteTicketResultSignature(std::string_view signature);
std::string GetScenarioEventCompleteTicketResultSignature();
void SetScenarioEventCompleteTicketResult(std::string_view jsonData);
std::string GetScenarioEventCompleteTicketResult();
void SetScenarioEventGuideStatus(std::string_view pagesRead);
std::string GetScenarioEventGuideStatus();
void DeleteScenarioEventGuideStatus();

/// `charaIndex` is the route's place in the event master's `event_chara`, or -1.
void SetScenarioEventSecretEndIsOpen(int charaIndex);
int GetScenarioEventSecretEndIsOpen(int charaIndex);
void DeleteScenarioEventSecretEndIsOpen();

/// The fever notices that the home screen showed last.
void SetScenarioEventFeverModalLastShowTimestamp(int timestamp);
int GetScenarioEventFeverModalLastShowTimestamp();
void SetScenarioEventFeverModalLastShowFeverCode(std::string_view code);
std::string GetScenarioEventFeverModalLastShowFeverCode();
void SetCollectEventFeverModalLastShowTimestamp(int timestamp);
int GetCollectEventFeverModalLastShowTimestamp();
void SetCollectEventFeverModalLastShowFeverCode(std::string_view code);
std::string GetCollectEventFeverModalLastShowFeverCode();

/// The day of the last cross-promotion window, as the number yyyymmdd.
void SetLastMypageRoundModalValue(int day);
int GetLastMypageRoundModalValue();
void DeleteLastMypageRoundModalValue();

/// For screens that need a name without the character master.
void SetCharaMstCharaName(std::string_view charaCd, std::string_view charaName);
std::string GetCharaMstCharaName(std::string_view charaCd);

/// These three are in the encrypted preference file.
void SetFriendSearchCode(std::string_view value);
std::string GetFrinendSearchCode();
void SetMasterAPIHash(std::string_view value);
std::string GetMasterAPIHash();
void SetResourceHash(std::string_view value);
std::string GetResourceHash();

/// The friend code of the account whose data the device keeps, from the moment a take-over is sent
/// until its outcome is known; "" otherwise.
void SetTakeOverPendingFrom(std::string_view friendSearchCode);
std::string GetTakeOverPendingFrom();

void RemoveAllTutorialFlags();
/// Forgets what belongs to the account, when the server has made it anew.
void ClearByInitUser();

}  // namespace meridian::UserConfig

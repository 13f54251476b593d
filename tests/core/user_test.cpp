#include <functional>

#include "core/meridian_app_manager.h"
#include "core/user/user_config.h"
#include "core/user/user_identifier.h"
#include "foundation/crypto.h"
#include "foundation/files.h"
#include "foundation/settings.h"
#include "foundation/text/date_time.h"
#include "platform/device/browser.h"
#include "platform/device/notifications.h"
#include "platform/input/input.h"
#include "platform/scene/preferences.h"
#include "scenes/notices/local_notification.h"
#include "story/content/ticket_progression.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using Device = EngineTest;

constexpr char kOtherDevice[] = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";

TEST_F(Device, TheIdIsKeptEncipheredAndAnUnreadableOneIsSetAside) {
  const std::string id = UserIdentifier::GetUUID();
  EXPECT_TRUE(UserIdentifier::isUUID(id));
  Restart();
  EXPECT_EQ(UserIdentifier::GetUUID(), id);
  const JsonObject stored = Service<Preferences>().GetAll();
  EXPECT_EQ(stored.Serialize().find(id), std::string::npos);

  const auto& [entry, enciphered] = *stored.begin();
  const std::string damaged = enciphered.AsString()->substr(4);
  Service<Preferences>().SetString(entry, damaged);
  ExpectError("does not decipher");
  // Its own file still holds it, until that is lost too.
  EXPECT_EQ(UserIdentifier::GetUUID(), id);
  EXPECT_EQ(Service<Preferences>().GetString(entry + ".unreadable1"), damaged);
  Service<Preferences>().SetString(entry, damaged);
  ASSERT_TRUE(WriteFileAtomically(config.dataDir / "device_id", damaged));
  ExpectError("Neither copy of the device id can be read");
  const std::string newId = UserIdentifier::GetUUID();
  EXPECT_NE(newId, id);
  EXPECT_EQ(Service<Preferences>().GetString(entry + ".unreadable2"), damaged);

  // With the preferences' copy gone, the one beside them is the last link to the account: where it
  // does not decipher, as under another key, it is kept before the new id takes its place.
  const std::string underAnotherKey =
      Crypt::EncryptUTF8Base64(newId, "another 16 chars", "nW4kXz7PbF2tRy5C");
  Service<Preferences>().DeleteKey(entry);
  ASSERT_TRUE(WriteFileAtomically(config.dataDir / "device_id", underAnotherKey));
  EXPECT_NE(UserIdentifier::GetUUID(), newId);
  EXPECT_EQ(Service<Preferences>().GetString(entry + ".unreadable3"), underAnotherKey);
}

// A damaged character in the first block of the stored text still deciphers, to something that
// is no id: the copy kept beside the preferences must stand, and take the preferences' place.
TEST_F(Device, AnIdThatDeciphersToNoIdIsDamage) {
  const std::string id = UserIdentifier::GetUUID();
  const std::filesystem::path keptFile = config.dataDir / "device_id";
  const std::string kept = ReadFile(keptFile).GetOrElse("");
  const JsonObject stored = Service<Preferences>().GetAll();
  const auto& [entry, enciphered] = *stored.begin();
  std::string damaged = *enciphered.AsString();
  damaged[1] = damaged[1] == 'A' ? 'B' : 'A';
  ASSERT_NE(Crypt::DecryptUTF8Base64(damaged, "Hc8vYe1MuJ6sGd0A", "nW4kXz7PbF2tRy5C"), id);

  Service<Preferences>().SetString(entry, damaged);
  ExpectError("does not decipher to an id");
  EXPECT_EQ(UserIdentifier::GetUUID(), id);
  EXPECT_EQ(ReadFile(keptFile).GetOrElse(""), kept);
  EXPECT_EQ(Service<Preferences>().GetString(entry), *enciphered.AsString());
  EXPECT_EQ(Service<Preferences>().GetString(entry + ".unreadable1"), damaged);
  Restart();
  EXPECT_EQ(UserIdentifier::GetUUID(), id);
}

// Another id comes from the server or a tester; what is no id must replace neither copy.
TEST_F(Device, OnlyAnIdTakesThePlaceOfTheStoredOne) {
  const std::string own = UserIdentifier::GetUUID();
  const struct {
    const char* uuid;
    bool isTaken;
  } cases[] = {
      {"11111111-2222-3333-4444-555555555555", true},
      {"abcdef01-2345-6789-abcd-ef0123456789", true},
      {"OTHER-DEVICE", false},
      {"x11111111-2222-3333-4444-555555555555", false},
      {"11111111222233334444555555555555", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uuid);
    UserIdentifier::SwitchAccount(own);
    UserConfig::SetNickname("Mei");
    if (!c.isTaken) ExpectError("no UUID");
    UserIdentifier::SwitchAccount(c.uuid);
    EXPECT_EQ(UserIdentifier::GetUUID(c.uuid), c.isTaken ? c.uuid : own);
    Restart();
    EXPECT_EQ(UserIdentifier::GetUUID(), c.isTaken ? c.uuid : own);
    EXPECT_EQ(UserConfig::GetNickname(), c.isTaken ? "" : "Mei");
  }
}

// A new id in place of one that the device kept leaves its account out of reach, and the title
// tells of it; a first run, or an id emptied on purpose, does not.
TEST_F(Device, ANewIdSaysWhetherTheDeviceHadOne) {
  const std::filesystem::path preferences = config.dataDir / "preferences.json";
  const std::filesystem::path kept = config.dataDir / "device_id";
  const struct {
    const char* what;
    std::function<void()> change;
    bool isLost;
  } cases[] = {
      {"a first run",
       [&] {
         for (const auto& file : {preferences, kept, config.dataDir / "AdvancedPlayerPrefs.txt"}) {
           std::filesystem::remove(file);
         }
       },
       false},
      {"an id emptied on purpose", [] { UserIdentifier::SaveUUID(""); }, false},
      {"both copies damaged",
       [&] {
         const std::string damaged = ReadFile(kept).GetOrElse("").substr(4);
         Service<Preferences>().SetString("vCLqIp78gzr2X6iMhAsD9hngU97QHyqA", damaged);
         Service<Preferences>().Save();
         ASSERT_TRUE(WriteFileAtomically(kept, damaged));
       },
       true},
      {"unreadable preferences and an empty copy",
       [&] {
         ASSERT_TRUE(WriteFileAtomically(preferences, "{\"garbled"));
         ASSERT_TRUE(WriteFileAtomically(kept, ""));
       },
       true},
      {"both copies gone from a device that played",
       [&] {
         UserConfig::SetFriendSearchCode("123456789");
         std::filesystem::remove(preferences);
         std::filesystem::remove(kept);
       },
       true},
  };
  ExpectError("does not decipher to an id");
  ExpectError("The preferences are damaged");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = UserIdentifier::GetUUID();
    c.change();
    Restart();
    if (c.isLost) ExpectError("Neither copy of the device id can be read");
    EXPECT_NE(UserIdentifier::GetUUID(), id);
    EXPECT_EQ(UserIdentifier::HasLostId(), c.isLost);
    UserConfig::SetFriendSearchCode("");
    Restart();
    EXPECT_FALSE(UserIdentifier::HasLostId());
  }
}

TEST_F(Device, TheIdOutlivesDamageToThePreferences) {
  const std::string id = UserIdentifier::GetUUID();
  Restart();
  ExpectError("The preferences are damaged");
  ASSERT_TRUE(WriteFileAtomically(config.dataDir / "preferences.json", std::string(100, '\0')));
  Restart();
  EXPECT_EQ(UserIdentifier::GetUUID(), id);
  Restart();
  std::filesystem::remove(config.dataDir / "device_id");
  EXPECT_EQ(UserIdentifier::GetUUID(), id);
  EXPECT_TRUE(std::filesystem::exists(config.dataDir / "device_id"));
}

TEST_F(Device, ANewAccountForgetsThePlayerButKeepsTheDevicesChoices) {
  UserConfig::SetNickname("Secret");
  UserConfig::SetFriendSearchCode("123");
  UserConfig::SetMinigameEffectFlg(false);
  UserConfig::SetStoryTextSpeed(5);
  UserConfig::SetResourceHash("hash");
  TicketProgression{StoryKind::Normal, "chapter", "ticket"}.Save();
  EXPECT_TRUE(TicketProgression::IsStorySuspended());
  EXPECT_EQ(CountLogLines("Secret"), 0);

  UserConfig::ClearByInitUser();
  Restart();
  EXPECT_EQ(UserConfig::GetNickname("none") + UserConfig::GetFrinendSearchCode(), "");
  EXPECT_FALSE(TicketProgression::IsStorySuspended());
  EXPECT_TRUE(UserConfig::GetMinigameEffectFlg());
  EXPECT_EQ(UserConfig::GetStoryTextSpeed(), 5);
  EXPECT_EQ(UserConfig::GetResourceHash(), "hash");
}

// Finishing a ticket, which removes its reading under the cover, leaves the write to the end of the
// frame, on another thread.
TEST_F(Device, ARemovedReadingReachesTheDiskAtTheEndOfTheFrame) {
  const auto isOnDisk = [this] {
    return ReadFile(config.dataDir / "preferences.json").GetOrElse("").find("\"ticket\"") !=
           std::string::npos;
  };
  TicketProgression{StoryKind::Normal, "chapter", "ticket"}.Save();
  ASSERT_TRUE(isOnDisk());

  TicketProgression::Remove();
  EXPECT_FALSE(TicketProgression::IsStorySuspended());
  EXPECT_TRUE(isOnDisk());
  Step(2);
  EXPECT_FALSE(isOnDisk());
  Restart();
  EXPECT_FALSE(TicketProgression::IsStorySuspended());
}

// A switch of accounts clears the old one's data, itself in groups, and stores the new id: a crash
// halfway must find the old account whole on the disk.
TEST_F(Device, AGroupOfValuesWithinAnotherIsWrittenWithIt) {
  UserIdentifier::GetUUID();
  UserConfig::SetNickname("Mei");
  const auto onDisk = [this] {
    return ReadFile(config.dataDir / "preferences.json").GetOrElse("");
  };
  const std::string before = onDisk();
  UserConfig::SaveTogether([&] {
    UserConfig::ClearByInitUser();
    UserIdentifier::GetUUID(kOtherDevice);
    EXPECT_EQ(onDisk(), before);
  });
  EXPECT_EQ(Json::Parse(onDisk()).Members().GetAsString("player_name"), "");
  Restart();
  EXPECT_EQ(UserIdentifier::GetUUID(), kOtherDevice);
}

// A take-over whose outcome never came is settled by the friend code of the account that the
// next start answers to.
TEST_F(Device, APendingTakeOverIsSettledByTheAccountThatTheDeviceAnswersTo) {
  const struct {
    const char* pendingFrom;
    const char* startsAs;
    bool keepsData;
    const char* pendingAfter;
  } cases[] = {
      {"", "OTHER", true, ""},      // no take-over was sent
      {"OWN", "OWN", true, ""},     // the server never handed the device over
      {"OWN", "OTHER", false, ""},  // it did, and the answer was lost
      {"OWN", "", true, "OWN"},     // a start that names no account settles nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("pending from '{}', starts as '{}'", c.pendingFrom, c.startsAs));
    UserConfig::SetNickname("Mei");
    TicketProgression{StoryKind::Normal, "chapter", "ticket"}.Save();
    UserConfig::SetTakeOverPendingFrom(c.pendingFrom);
    UserTakeoverRecovery::RecoverPendingTakeOver(c.startsAs);
    Restart();
    EXPECT_EQ(TicketProgression::IsStorySuspended(), c.keepsData);
    EXPECT_EQ(UserConfig::GetNickname(), c.keepsData ? "Mei" : "");
    EXPECT_EQ(UserConfig::GetTakeOverPendingFrom(), c.pendingAfter);
  }
}

TEST_F(Device, TheStaminaNotificationKeepsQuietAtNightWhenAsked) {
  const struct {
    bool pushOn;
    int hour, seconds;
    bool pending;
  } steps[] = {{true, 3, 60, true},
               {false, 3, -1, true},
               {false, 7, 60, false},
               {false, 8, 60, true},
               {true, 12, 0, false}};
  for (const auto& step : steps) {
    UserConfig::SetStaminaPushNotificationFlg(step.pushOn);
    StaminaMaxScheduler::SetSchedule(DateTime::Local(2030, 1, 1, step.hour).UnixSeconds(),
                                     step.seconds);
    EXPECT_EQ(Service<LocalNotifications>().GetPending().contains(1), step.pending) << step.hour;
  }
}

TEST_F(Device, RemindersArePendingOnlyWhileTheGameLacksTheFocus) {
  engine->Launch();
  MeridianAppManager::SetLoginPromotionParam({JsonObject{{"order_no", 1}, {"notice_time", 60}},
                                              JsonObject{{"order_no", 3}, {"notice_time", 90}}});
  const auto& pending = Service<LocalNotifications>().GetPending();
  Input::Get().SetFocus(false);
  EXPECT_TRUE(pending.size() == 2 && pending.contains(10) && pending.contains(12));
  Input::Get().SetFocus(true);
  EXPECT_TRUE(pending.empty());
}

TEST_F(Device, TheBrowserOpensOnlyWebAddresses) {
  for (const char* url : {"file:///etc/passwd", "--help", " http://a/"}) {
    EXPECT_FALSE(Service<Browser>().Open(url)) << url;
  }
  EXPECT_TRUE(Service<Browser>().Open("HTTPS://a/"));
}

}  // namespace
}  // namespace meridian

#include "platform/device/sign_in.h"
#include "core/user/user_config.h"
#include "core/user/user_identifier.h"
#include "platform/scene/engine.h"
#include "platform/scene/preferences.h"
#include "scenes/notices/minors_prefs.h"
#include "story/content/ticket_progression.h"
#include "tools/drive/command.h"

namespace meridian::drive {
namespace {

/// `sign-in as ID`, `sign-in cancel`, `sign-in fault`: how the next sign-ins of both services end,
/// without their sheet; `sign-in ask` leaves them to taps on the sheet again.
void SetSignIn(Journey&, const Arguments& words) {
  const std::string& word = words[0];
  for (SignInStandIn* service : {static_cast<SignInStandIn*>(&Service<SocialNetworkSdk>()),
                                 static_cast<SignInStandIn*>(&Service<AccountProvider>())}) {
    service->AsksPlayer = word == "ask";
    if (word == "as") {
      words.RequireAtMost(2);
      service->NextOutcome = SignInOutcome::Completed;
      service->Account = SignInStandIn::MakeAccount(words[1]);
    } else if (word == "cancel" || word == "fault") {
      service->NextOutcome = word == "cancel" ? SignInOutcome::Canceled : SignInOutcome::Faulted;
    } else if (word != "ask") {
      throw Failure("a sign-in goes as ID, cancel, fault or ask");
    }
  }
}

/// What the device keeps of the account it plays: a suspended story, a tutorial seen, the age
/// registration and an event's result.
constexpr char kTutorialFlags[] = "key_name_list";

int CountAccountData() {
  const Preferences& preferences = Service<Preferences>();
  return TicketProgression::IsStorySuspended() + !preferences.GetString(kTutorialFlags).empty() +
         preferences.HasKey(MinorsPrefs::kBirthYear) +
         !UserConfig::GetScenarioEventCompleteTicketResult().empty();
}

/// `account-data plant`: one of each, as a player who had played a while would have them.
void PlantAccountData(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  if (words[0] != "plant") throw Failure("account data is planted");
  TicketProgression{.ChapterCode = "12_1", .TicketCode = "12_1_2", .SceneCode = "1"}.Save();
  Preferences& preferences = Service<Preferences>();
  preferences.SetString(kTutorialFlags, "storyListFlg,mypageCardFlg");
  preferences.SetString(MinorsPrefs::kBirthYear, "2010");
  preferences.SetString(MinorsPrefs::kBirthMonth, "4");
  preferences.Save();
  UserConfig::SetScenarioEventCompleteTicketResult(R"({"event_cd": "1", "love_point": 30})");
}

Verdict AccountData(Journey&, const Arguments& words) {
  words.RequireAtMost(1);
  const int count = CountAccountData();
  return {count == static_cast<int>(words.GetNumber(0)),
          fmt::format("the device keeps {} of the four kinds of account data", count)};
}

/// `device-id`: prints the id by which the device answers to its account.
void PrintDeviceId(Journey&, const Arguments& words) {
  words.RequireAtMost(0);
  fmt::print("device-id {}\n", UserIdentifier::GetUUID());
  std::fflush(stdout);
}

const Command kSignIn("sign-in", SetSignIn);
const Command kDeviceId("device-id", PrintDeviceId);
const Command kPlant("account-data", PlantAccountData);
const Condition kAccountData("account-data", AccountData);

}  // namespace
}  // namespace meridian::drive

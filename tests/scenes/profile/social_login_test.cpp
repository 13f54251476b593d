#include "scenes/profile/account/social_login.h"

#include "foundation/log.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

class SocialLoginTest : public EngineTest {
 protected:
  SocialLoginTest() {
    sdk.AsksPlayer = false;
    Service<AccountProvider>().AsksPlayer = false;
  }

  void Initialize() {
    FBLogin::Instance().Initialize(GameObject::Create("Host")->AddComponent<Component>());
    GGLogin::Instance().Initialize();
    Step(2);
  }

  /// The actions that run within `seconds`, one word each.
  std::string Login(SocialLogin& login, float seconds = 1) {
    std::string ran;
    const Lifetime waiting;
    // Both actions write to the local ran, so they are tied to waiting, which is declared after
    // ran and therefore ends before it.
    login.Login({waiting, [&] { ran += "complete"; }}, {waiting, [&] { ran += "failed"; }});
    Advance(seconds);
    return ran;
  }

  SocialNetworkSdk& sdk = Service<SocialNetworkSdk>();
};

TEST_F(SocialLoginTest, EndsWithExactlyOneActionAndLogsNoAccountData) {
  std::string log;
  const LogListener outer = SetLogListener([&](LogLevel, std::string_view line) {
    log += line;
    return false;
  });
  Initialize();
  const std::pair<SocialLogin*, SignInStandIn*> services[] = {
      {&FBLogin::Instance(), &sdk}, {&GGLogin::Instance(), &Service<AccountProvider>()}};
  for (const auto& [login, service] : services) {
    // The three values share the word secret, so a single search of the log covers them.
    service->Account = {"secret-id", "secret-name", "secret-mail"};
    EXPECT_EQ(Login(*login), "complete");
    for (const auto outcome : {SignInOutcome::Canceled, SignInOutcome::Faulted}) {
      service->NextOutcome = outcome;
      EXPECT_EQ(Login(*login), "failed");
    }
    // The canceled and faulted logins came after the successful one and left its account data in
    // place.
    EXPECT_EQ(login->userId_temp, "secret-id");
    EXPECT_EQ(login->userName_temp, "secret-name");
    EXPECT_EQ(login->userEmail_temp, "secret-mail");
  }
  // The listener writes to the local log, so the former one is put back before the test ends.
  SetLogListener(outer);
  EXPECT_EQ(log.find("secret"), log.npos) << log;
}

TEST_F(SocialLoginTest, AUserWithoutAnAddressFailsAfterThirtySeconds) {
  Initialize();
  sdk.Account.email.clear();
  // A login without an address is still pending after 29 seconds; the second, fresh one is given
  // 31 and fails.
  EXPECT_EQ(Login(FBLogin::Instance(), 29), "");
  EXPECT_EQ(Login(FBLogin::Instance(), 31), "failed");
}

TEST_F(SocialLoginTest, TheGameStandsStillBehindTheSignInScreens) {
  Initialize();
  const double before = Time::Now();
  FBLogin::Instance().Login({}, {});
  Step();
  // The first step after Login leaves the game time where it was; it moves again within the next
  // two.
  EXPECT_EQ(Time::Now(), before);
  Step(2);
  EXPECT_GT(Time::Now(), before);
}

TEST_F(SocialLoginTest, InitializationIsRetriedUntilItSucceeds) {
  sdk.IsAvailable = false;
  Initialize();
  Advance(6);
  EXPECT_EQ(sdk.GetActivationCount(), 0);
  sdk.IsAvailable = true;
  // Nothing calls Initialize again, so a retry must fall within these five seconds.
  Advance(5);
  EXPECT_EQ(sdk.GetActivationCount(), 1);
}

TEST_F(SocialLoginTest, SignsInWhenTheSdkWasInitializedBeforehand) {
  sdk.Init({}, {});
  Step(2);
  Initialize();
  EXPECT_EQ(Login(FBLogin::Instance()), "complete");
}

}  // namespace
}  // namespace meridian

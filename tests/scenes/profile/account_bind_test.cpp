/*
 * Covers binding a device to a sign-in service, from the login reply to what the account screen
 * shows. The reply reader comes first, as it decides whether an id may be stored at all. The
 * fixture then plants data of the current account and describes it as one line, so that a test can
 * compare it before and after a binding. The last test reads the two rows' state from the stored
 * e-mails alone.
 */
#include "scenes/profile/account/account_bind_control.h"

#include "core/user/user_config.h"
#include "core/user/user_identifier.h"
#include "net/client_conf.h"
#include "platform/scene/preferences.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "scenes/notices/minors_prefs.h"
#include "story/content/ticket_progression.h"
#include "tests/support/expected_errors.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

TEST(AccountBindLoginReply, AnswersOnlyWithABooleanValidAndADeviceId) {
  // isRead tells whether the reply is usable and valid is compared only then, so "valid": false
  // with a proper id is still an answer. Letters of the id may be of either case, but one extra
  // character or a leading space refuses it.
  const struct {
    const char* reply;
    bool isRead;
    bool valid;
  } cases[] = {
      {R"({"valid": true, "uuid": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})", true, true},
      {R"({"valid": false, "uuid": "5e6f7a8b-9c0d-4e1f-a2b3-c4d5e6f7a8b9"})", true, false},
      // The device keeps its account under these, so the binding has failed.
      {R"({"valid": true, "uuid": "A"})", false, false},
      {R"({"valid": false, "uuid": "B"})", false, false},
      {R"({"valid": true, "uuid": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D0"})", false, false},
      {R"({"valid": true, "uuid": " 0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})", false, false},
      // Storing these would leave the device without an account.
      {R"({"valid": true})", false, false},
      {R"({"valid": false, "uuid": ""})", false, false},
      {R"({"valid": true, "uuid": 7})", false, false},
      {R"({"valid": 1, "uuid": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})", false, false},
      {R"({"valid": "true", "uuid": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})", false, false},
      {R"({"uuid": "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})", false, false},
  };
  ExpectError("its id is no UUID");
  for (const auto& item : cases) {
    const auto answer = BindLoginReply::Read(Json::Parse(item.reply).Members());
    ASSERT_EQ(answer.has_value(), item.isRead) << item.reply;
    if (answer) EXPECT_EQ(answer->valid, item.valid) << item.reply;
  }
}

constexpr char kOtherDevice[] = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";

class AccountBindTest : public ServerTest {
 protected:
  /// What the device keeps of the account it plays.
  static void PlantAccountData() {
    // Four separate stores are filled, one for each value that DescribeAccountData prints; a new
    // kind of account data needs a line in both.
    TicketProgression{.ChapterCode = "12_1", .TicketCode = "12_1_2", .SceneCode = "1"}.Save();
    // The name in this list is what makes the StoryList tutorial flag count as saved.
    Service<Preferences>().SetString("key_name_list", "storyListFlg");
    Service<Preferences>().SetString(MinorsPrefs::kBirthYear, "2010");
    UserConfig::SetScenarioEventCompleteTicketResult(R"({"event_cd": "1"})");
  }
  static std::string DescribeAccountData() {
    using tutorial::TutorialControllerBase;
    return fmt::format(
        "suspended {}, tutorial {}, minors {}, event {}", TicketProgression::IsStorySuspended(),
        TutorialControllerBase::ExistsSavedFlag(TutorialControllerBase::Type::StoryList),
        Service<Preferences>().HasKey(MinorsPrefs::kBirthYear),
        !UserConfig::GetScenarioEventCompleteTicketResult().empty());
  }
};

TEST_F(AccountBindTest, AnotherAccountTakesTheDeviceAndNothingOfTheOldOneStays) {
  CallUser("user/statusmin");
  const std::string own = UserIdentifier::GetUUID();
  PlantAccountData();
  const std::string planted = DescribeAccountData();
  EXPECT_EQ(planted, "suspended true, tutorial true, minors true, event true");

  // The id equals the device's own, so only the sign-in is recorded and the planted data must
  // survive.
  UpdateUserData(BindType::Google, own, {"mei", "Mei", "mei@example.invalid"});
  EXPECT_EQ(DescribeAccountData(), planted) << "binding the device's own account keeps its data";
  // The id "mei" and the e-mail are joined to check both at once, hence "meimei@".
  EXPECT_EQ(UserConfig::GetGoogleUserId() + UserConfig::GetGoogleUserEmail(),
            "meimei@example.invalid");
  EXPECT_TRUE(IsBound(BindType::Google));
  EXPECT_FALSE(IsBound(BindType::Facebook));

  // A different id hands the device to another account, so everything planted has to go; otherwise
  // the new player would resume the old one's story or tutorial.
  UpdateUserData(BindType::Facebook, kOtherDevice, {"kai", "Kai", ""});
  EXPECT_EQ(DescribeAccountData(), "suspended false, tutorial false, minors false, event false");
  ASSERT_TRUE(WWWClientConf::Instance());
  // The client must use the new id at once, not only after a restart.
  EXPECT_EQ(WWWClientConf::Instance()->uuid, kOtherDevice);
  // An empty e-mail still counts as bound.
  EXPECT_TRUE(IsBound(BindType::Facebook));
  // Shows that the new id and sign-in were stored and not merely held in memory.
  Restart();
  EXPECT_EQ(UserIdentifier::GetUUID(), kOtherDevice);
  EXPECT_EQ(UserConfig::GetFacebookUserId(), "kai");
}

TEST_F(AccountBindTest, TheBoundSignInLocksBothRowsAndTheOtherReadsLinkedElsewhere) {
  // Prints the Google row and then the Facebook row, each with its text, its caption and whether
  // it is locked.
  const auto describe = [] {
    const BindState state = BindState::Read();
    const auto row = [](const BindRowState& r) {
      return fmt::format("{} [{}{}]", r.email, r.caption, r.interactable ? "" : ", locked");
    };
    return row(state.google) + " | " + row(state.facebook);
  };
  EXPECT_EQ(describe(), "尚未綁定 [綁定帳號服務] | 尚未綁定 [綁定社群網路]");
  EXPECT_EQ(GetBindPlayerName(), "未設定");

  // The e-mail alone marks the service as bound. Both rows lock: the bound one cannot be bound
  // again, and the other points to the sign-in already in use.
  UserConfig::SetFacebookUserEmail("kai@example.invalid");
  EXPECT_EQ(describe(),
            "已用另一種方式綁定 [綁定帳號服務, locked] | "
            "kai@example.invalid [已綁定社群網路, locked]");

  // Both stored: the account service's sign-in is the one shown as bound.
  UserConfig::SetGoogleUserEmail("mei@example.invalid");
  EXPECT_EQ(describe(),
            "mei@example.invalid [已綁定帳號服務, locked] | "
            "已用另一種方式綁定 [綁定社群網路, locked]");
}

}  // namespace
}  // namespace meridian

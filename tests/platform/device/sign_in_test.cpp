/*
 * Signs in through the sheet that stands in the scene, as a player would: pick or type an account,
 * then confirm or cancel. Ask starts each round and points the taps at the new sheet; the answer
 * arrives in a callback some steps later.
 */
#include "platform/device/sign_in.h"

#include "platform/controls/text_input.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian {
namespace {

class SignInSheetTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    provider.Configuration.webClientId = "test-client";
  }

  /// Starts a sign-in and waits for the sheet.
  void Ask() {
    // Clears the last answer, so that a check after this round cannot pass on an old one.
    result.reset();
    provider.SignIn({owner, [this](const AccountProvider::Result& answer) { result = answer; }});
    Step();
    canvas = World::Get().Find("SignInSheet");
    ASSERT_TRUE(canvas);
  }

  AccountProvider& provider = Service<AccountProvider>();
  Ref<GameObject> owner = GameObject::Create("Listener");
  std::optional<AccountProvider::Result> result;
};

TEST_F(SignInSheetTest, ThePlayerPicksOrTypesTheAccountOrCancels) {
  Ask();
  EXPECT_TRUE(Named("AccountProvider").IsActive());
  EXPECT_FALSE(Named("SocialNetwork").IsActive());
  Tap("SignIn");
  Step();
  EXPECT_FALSE(result) << "an empty field signs nobody in";
  Tap("Pick2");
  Tap("SignIn");
  Step(2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->outcome, SignInOutcome::Completed);
  EXPECT_EQ(result->user.userId, "kai.lo");
  EXPECT_EQ(result->user.email, "kai.lo@example.invalid");
  EXPECT_FALSE(World::Get().Find("SignInSheet"));

  Ask();
  // Spaces around a typed account are trimmed.
  Get<TextInput>("Id").SetText("  ryo.sato ");
  Tap("SignIn");
  Step(2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->user.userId, "ryo.sato");

  Ask();
  Tap("Cancel");
  Step(2);
  // Cancelling is an answer too: the callback is called, with an empty user.
  ASSERT_TRUE(result);
  EXPECT_EQ(result->outcome, SignInOutcome::Canceled);
  EXPECT_EQ(result->user.userId, "");
}

TEST_F(SignInSheetTest, ASecondSignInTakesThePlaceOfTheFirstSheet) {
  Ask();
  const Ref<GameObject> first = canvas;
  Ask();
  // The reference turns false once its object is destroyed. The roots are counted as well, since
  // Find returns one object and would not tell of a second.
  EXPECT_FALSE(first);
  int sheets = 0;
  for (const Ref<GameObject>& root : World::Get().GetRoots()) {
    sheets += root->GetName() == "SignInSheet";
  }
  EXPECT_EQ(sheets, 1);
}

}  // namespace
}  // namespace meridian

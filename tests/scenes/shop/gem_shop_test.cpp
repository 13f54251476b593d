/*
 * Covers the age rules for minors, the dialog that asks for age and consent, the matching of store
 * products and receipts, and the signed link to the web shop. The dialog tests open a new dialog
 * for each visit and carry the player's answers from one to the next through Preferences, as the
 * step shown depends on what was stored before. Dates are passed in rather than read from the
 * clock, so a player can be moved years ahead. The remaining tests work on literal JSON and fixed
 * timestamps.
 */
#include "core/user/user_config.h"
#include "foundation/crypto.h"
#include "platform/scene/preferences.h"
#include "scenes/notices/minors/minors.h"
#include "scenes/notices/minors_prefs.h"
#include "scenes/shop/gem_shop/gem_shop_models.h"
#include "scenes/shop/gem_shop/purchaser.h"
#include "scenes/shop/gem_shop_3razid_controller.h"
#include "tests/support/engine_test.h"
#include "ui/dialogs.h"

namespace meridian {
namespace {

using minors::Date;

TEST(MinorsAgeTest, AgesTurnOnTheDayAfterTheLastDayOfTheBirthMonth) {
  struct Case {
    int year, month;
    Date today;
    int age;
  };
  // Only the year and month of birth are known, so the last day of that month stands in for the
  // birthday and the age rises the day after. Born in May 2000, the player is 19 on 31 May 2020
  // and 20 on 1 June. February 2004 ends on the 29th, so the change comes on 1 March 2024;
  // February 2001 ends on the 28th, so it comes on 29 February. A birth in the current month gives
  // 0, not a negative age.
  const Case cases[] = {
      {2000, 5, {2020, 5, 31}, 19}, {2000, 5, {2020, 6, 1}, 20}, {2004, 2, {2024, 2, 28}, 19},
      {2004, 2, {2024, 2, 29}, 19}, {2004, 2, {2024, 3, 1}, 20}, {2001, 2, {2024, 2, 28}, 22},
      {2001, 2, {2024, 2, 29}, 23}, {2024, 6, {2024, 6, 15}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(minors::AgeCalculation(minors::CreateBirthDayDateTime(c.year, c.month), c.today),
              c.age)
        << c.year << "-" << c.month;
  }
  EXPECT_TRUE(minors::IsMinor(2000, 5, {2020, 5, 31}));
  EXPECT_FALSE(minors::IsMinor(2000, 5, {2020, 6, 1}));
  // With no birth month known, the player is treated as a minor.
  EXPECT_TRUE(minors::IsMinor(-1, -1, {2020, 6, 1}));
  // The current month is still allowed as a birth month; the next one is not, even on the last day
  // before it.
  EXPECT_FALSE(minors::IsFuture(2024, 6, {2024, 6, 1}));
  EXPECT_TRUE(minors::IsFuture(2024, 7, {2024, 6, 30}));
}

class MinorsDialogTest : public EngineTest {
 protected:
  // SetData has to come before Show, since the version and date help decide which step appears.
  // The callbacks only count, so a test can tell an answer that ended the dialog from one that
  // merely changed its step.
  Ref<MinorsDialogController> Open(const Date& today) {
    const auto dialog = CreateDialog<MinorsDialogController>("Prefabs/MinorsDialog");
    dialog->SetData(minors::kMinorEulaVersion, today);
    dialog->OnAgreeCallback = [this](const MinorDialogData&) { ++agreed; };
    dialog->OnDeclineCallback = [this](const MinorDialogData&) { ++declined; };
    dialog->Show();
    Step();
    return dialog;
  }
  static bool Showing(const Ref<MinorsDialogController>& dialog, std::string_view step) {
    return dialog->Object().FindDescendant(step)->IsActive();
  }
  /// Registers a birth month as the pickers would, up to the age's confirmation.
  void Register(const Ref<MinorsDialogController>& dialog, int year, int month) {
    dialog->OnClickCancelButton();  // Declining at once keeps nothing.
    // A failed ASSERT leaves only this helper, not the test that called it. The count is reset
    // afterwards so that tests see just their own declines.
    ASSERT_EQ(declined, 1);
    declined = 0;
    MinorDialogData data{
        minors::DialogType::AgeConf, minors::ButtonType::Ok, today, {}, minors::kMinorEulaVersion};
    data.SetBirthDateTime(year, month);
    MinorsAnswers::SaveBirthYearAndDay(data);
  }

  const Date today{2024, 6, 15};
  int agreed = 0;
  int declined = 0;
};

TEST_F(MinorsDialogTest, AnAdultAgreesAtTheAgeConfirmationAndIsNotAskedAgain) {
  const auto dialog = Open(today);
  ASSERT_TRUE(Showing(dialog, "AgeRegist"));
  Register(dialog, 1990, 4);
  const auto again = Open(today);
  ASSERT_TRUE(Showing(again, "AgeConf"));
  again->OnClickConfButton();
  EXPECT_EQ(agreed, 1);
  EXPECT_TRUE(MinorsDialogController::IsAgreed(minors::kMinorEulaVersion));
  // Agreement holds for one version of the terms; a newer version has to be agreed to again.
  EXPECT_FALSE(MinorsDialogController::IsAgreed(minors::kMinorEulaVersion + 1));

  // The birth year is kept enciphered, and a reset of the user forgets every answer.
  const std::string stored = Service<Preferences>().GetString(MinorsPrefs::kBirthYear);
  EXPECT_FALSE(stored.empty());
  EXPECT_EQ(stored.find("1990"), std::string::npos);
  EXPECT_EQ(MinorsAnswers::GetBirthYear(), 1990);
  UserConfig::ClearByInitUser();
  EXPECT_FALSE(MinorsDialogController::IsAgreed(minors::kMinorEulaVersion));
  EXPECT_EQ(MinorsAnswers::GetBirthYear(), -1);
}

TEST_F(MinorsDialogTest, AMinorWhoDeclinedIsAskedForConsentUntilSheTurns20) {
  const auto dialog = Open(today);
  // Born in January 2010, she is 14 on the fixture's date, so the next dialog asks for consent.
  Register(dialog, 2010, 1);
  const auto minor = Open(today);
  ASSERT_TRUE(Showing(minor, "MinorConf"));
  minor->OnClickCancelButton();
  // Cancelling only leads to the error step; the decline is reported once that step is closed.
  EXPECT_TRUE(Showing(minor, "MinorError"));
  minor->OnClickCloseButton();
  EXPECT_EQ(declined, 1);
  EXPECT_FALSE(MinorsDialogController::IsAgreed(minors::kMinorEulaVersion));

  // Turned 20 without consenting, she confirms her age as an adult would.
  const auto grown = Open({2030, 2, 1});
  ASSERT_TRUE(Showing(grown, "AgeConf"));
  grown->OnClickConfButton();
  EXPECT_EQ(agreed, 1);

  // A birth value that cannot be read is asked for again.
  Service<Preferences>().SetString(MinorsPrefs::kBirthMonth, "damaged");
  // Takes back the agreement just given, leaving the damaged month to decide which step opens.
  Service<Preferences>().SetInt(MinorsPrefs::kConsentVersion, 0);
  EXPECT_TRUE(Showing(Open(today), "AgeRegist"));
  EXPECT_GE(CountLogLines("cannot be read"), 1);
}

TEST(GemShopModelsTest, AStoreIdMatchesOnlyItselfOverTheWholeList) {
  const auto products = BillingProduct::ListFrom(
      Json::Parse(R"({"billingproducts": [{"billing_product_cd": "1", "inapp": "gems.60.bonus"},
                                          {"billing_product_cd": "20", "inapp": "gems.60"}]})")
          .Members());
  ASSERT_EQ(products.size(), 2u);
  // The longer id gems.60.bonus is listed first, so matching by prefix would return product 1
  // instead of 20.
  EXPECT_EQ(FindByInapp(products, "gems.60")->BillingProductCd, "20");
  EXPECT_EQ(FindByInapp(products, "gems"), nullptr);
  EXPECT_TRUE(BillingProduct::ListFrom({}).empty());

  const KilnProductReceipt apple = KilnProductReceipt::FromJson(
      Json::Parse(R"({"Store": "AppleAppStore", "TransactionID": "T", "Payload": "P"})").Members());
  // The payload P is not JSON, and the receipt simply has no Json part. For Google Play the
  // payload is JSON text inside JSON and is parsed a second time; its absent signature reads as
  // empty.
  EXPECT_FALSE(apple.Json);
  const KilnProductReceipt google = KilnProductReceipt::FromJson(
      Json::Parse(R"({"Store": "GooglePlay", "Payload": "{\"json\": \"{}\"}"})").Members());
  EXPECT_EQ(google.Json, "{}");
  EXPECT_EQ(google.Signature, "");
}

class WebShopTest : public EngineTest {};

TEST_F(WebShopTest, TheLinkEscapesTheFriendCodeAndHashesItAsItIs) {
  const std::string link = GemShop3razidController::MakeLink("A&B 1", 1700000000);
  // The hash covers the friend code as typed, directly followed by the timestamp and a fixed
  // ending. Only the link itself is escaped, & as %26 and the space as +, so hashing the escaped
  // form would give a different value.
  const std::string hash = Hash::MakeSHA256(
      "A&B 11700000000"
      "7kq2ZtP9wXv4mB8nR3sL6yH1cF5dJ0aG");
  EXPECT_TRUE(
      link.ends_with("web/ingame_login/?friendcode=A%26B+1&timestamp=1700000000&hash=" + hash))
      << link;
  // An empty friend code keeps its parameter in the link, and the hash then starts with the
  // timestamp.
  EXPECT_TRUE(GemShop3razidController::MakeLink("", 5).find(
                  "?friendcode=&timestamp=5&hash=" +
                  Hash::MakeSHA256("5"
                                   "7kq2ZtP9wXv4mB8nR3sL6yH1cF5dJ0aG")) != std::string::npos);
}

}  // namespace
}  // namespace meridian

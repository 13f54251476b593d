/*
 * Tests the nickname rules twice: as the local check that names a fault, and as a save request
 * whose refusals must come back as explained, recoverable outcomes without changing the stored
 * name.
 */
#include "scenes/profile/nickname_check.h"
#include "scenes/profile/save_name.h"
#include "tests/support/server_test.h"

namespace meridian {
namespace {

TEST(NicknameCheckTest, AllowsUpToSixUnitsThatAreNotAllBlank) {
  using enum NicknameFault;
  // Length counts UTF-16 units, blanks included. A character outside the basic plane is reported
  // as Surrogate even when the name is also too long, as in the last case.
  const std::pair<const char*, NicknameFault> cases[] = {
      {"Eileen", None},    {"子午港修鐘師", None}, {" 艾琳 ", None},
      {"Eileena", Length}, {"Eileen ", Length},    {"", Length},
      {" 　", Length},     {"🌹", Surrogate},      {"Eileena𠮷", Surrogate}};
  for (const auto& [name, fault] : cases) EXPECT_EQ(CheckNickname(name), fault) << name;
}

using SaveNameTest = ServerTest;

TEST_F(SaveNameTest, EachRefusedTextIsExplainedAndLeavesTheNameAlone) {
  ASSERT_TRUE(Await(SaveName::Request(Owner::App(), "艾琳")).IsSucceeded);
  ExpectError("API Call Error");
  for (const char* name : {"a@b.tw", "091234", "艾琳❤", "Admin", "　", "Eileena"}) {
    const SaveName outcome = Await(SaveName::Request(Owner::App(), name));
    EXPECT_TRUE(outcome.IsRecoverable && !outcome.IsSucceeded) << name;
    EXPECT_FALSE(outcome.ErrorMessage.empty()) << name;
  }
  EXPECT_TRUE(host->notices.empty());
  EXPECT_EQ(CallUser("user/statusmin")["nickname"], Json("艾琳"));
}

}  // namespace
}  // namespace meridian

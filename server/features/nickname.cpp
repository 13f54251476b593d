/*
 * Checks and saves the texts that a player enters about herself: name, introduction and birthday.
 * Each action validates first and writes to the player's record last, so a refused request leaves
 * the old value in place. Name and introduction share CheckText and differ in length limit and in
 * whether line breaks are allowed.
 */
#include <re2/re2.h>

#include <string_view>

#include <fmt/format.h>

#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"
#include "server/core/action.h"

namespace meridian::server {
namespace {

constexpr int kMaxNameLength = 6;
constexpr int kMaxIntroductionLength = 60;
// No year is given with a birthday, so February has 29 days.
constexpr int kDaysPerMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct TextRule {
  const char* forbidden;
  const char* code;
  const char* name;
  /// What the text may not hold; the subject is put in front.
  const char* message;
};

// Tried in order, and the first match decides the refusal, so a text that breaks several rules
// reports the earliest. Five digits in a row pass, six do not.
constexpr TextRule kTextRules[] = {
    {R"(\w@\w)", "0201", "TextContainsEmailAddr", "中不能含有電子郵件地址。"},
    {R"(\d{6})", "0202", "TextContainsPhoneNumber", "中不能含有電話號碼。"},
    {R"([\x{2600}-\x{27BF}\x{10000}-\x{10FFFF}])", "0203", "TextContainsEmoji",
     "中不能含有表情符號。"},
    {R"((?i)管理員|官方|客服|笨蛋|admin)", "0204", "TextContainsNgWord", "中含有無法使用的字詞。"},
    {R"((?i)https?://|www\.)", "0205", "TextContainsURL", "中不能含有網址。"},
};

void CheckText(std::string_view text, std::string_view subject, bool allowLineBreaks) {
  for (const TextRule& rule : kTextRules) {
    if (RE2::PartialMatch(text, rule.forbidden)) {
      throw Refusal(rule.code, rule.name, fmt::format("{}{}", subject, rule.message));
    }
  }
  // The first pattern leaves a gap at \x0A, so an introduction may hold line feeds, while tabs and
  // carriage returns are refused. A name may hold no control character at all.
  const char* controls = allowLineBreaks ? R"([\x00-\x09\x0B-\x1F\x7F])" : R"(\p{Cc})";
  if (RE2::PartialMatch(text, controls)) {
    throw Refusal("0204", "TextContainsNgWord", fmt::format("{}中含有無法使用的字詞。", subject));
  }
}

Json SaveName(Call& call) {
  const std::string name = call.GetText("name");
  // Trim serves this test only: a name of nothing but spaces is refused, while any other is stored
  // as it was typed.
  if (Trim(name).empty()) throw Refusal("0207", "TextNotInput", "請輸入名字。");
  // The length is in UTF-16 units, in which a character above U+FFFF takes two. It is checked
  // before the content, so four such emoji are refused as too long and not as emoji.
  if (Utf16Length(name) > kMaxNameLength) {
    throw Refusal("0208", "TextLengthIsOutOfRange", "名字最多只能有6個字。");
  }
  CheckText(name, "名字", false);
  call.player.Set("nickname", name);
  return JsonObject{{"nickname", name}};
}

Json SaveIntroduction(Call& call) {
  const std::string introduction = call.GetText("introduction");
  if (Trim(introduction).empty()) throw Refusal("0207", "TextNotInput", "請輸入自我介紹。");
  if (Utf16Length(introduction) > kMaxIntroductionLength) {
    throw Refusal("0210", "MessageTextMaxLengthError", "自我介紹太長了。");
  }
  CheckText(introduction, "自我介紹", true);
  call.player.Set("introduction", introduction);
  return JsonObject{{"introduction", introduction}};
}

bool IsBirthday(std::string_view birthday) {
  // Exactly four digits, month then day. This must come first, since the arithmetic below relies
  // on each character being a digit.
  if (birthday.size() != 4 || !RE2::FullMatch(birthday, R"(\d{4})")) return false;
  const int month = (birthday[0] - '0') * 10 + (birthday[1] - '0');
  const int day = (birthday[2] - '0') * 10 + (birthday[3] - '0');
  // The month is checked before it serves as an index, which keeps the lookup inside the table.
  // "0229" passes; "0431" fails, as April has 30 days.
  return month >= 1 && month <= 12 && day >= 1 && day <= kDaysPerMonth[month - 1];
}

/// A birthday is given once.
Json SaveBirthday(Call& call) {
  const std::string birthday = call.GetText("birthday");
  if (!IsBirthday(birthday)) throw Refusal("0213", "NotBirthdayFormat", "生日的格式不正確。");
  // An empty stored value means that none was given yet. The format is checked first, and both
  // refusals carry the same code with different messages.
  if (!call.player.GetText("birthday").empty()) {
    throw Refusal("0213", "NotBirthdayFormat", "生日已經設定過了。");
  }
  call.player.Set("birthday", birthday);
  return JsonObject{{"birthday", birthday}};
}

const UserAction kSaveName("user/savename", SaveName);
const UserAction kSaveIntroduction("user/saveintroduction", SaveIntroduction);
const UserAction kSaveBirthday("user/savebirthday", SaveBirthday);

}  // namespace
}  // namespace meridian::server

#include <re2/re2.h>

#include "foundation/text/strings.h"
#include "foundation/text/unicode.h"
#include "server/core/action.h"

namespace meridian::server {
namespace {

constexpr int kMaxNameLength = 6;

struct TextRule {
  const char* forbidden;
  const char* code;
  const char* name;
  const char* message;
};

constexpr TextRule kTextRules[] = {
    {R"(\w@\w)", "0201", "TextContainsEmailAddr", "名字中不能含有電子郵件地址。"},
    {R"(\d{6})", "0202", "TextContainsPhoneNumber", "名字中不能含有電話號碼。"},
    {R"([\x{2600}-\x{27BF}\x{10000}-\x{10FFFF}])", "0203", "TextContainsEmoji",
     "名字中不能含有表情符號。"},
    {R"((?i)管理員|官方|客服|笨蛋|admin|\p{Cc})", "0204", "TextContainsNgWord",
     "名字中含有無法使用的字詞。"},
};

Json SaveName(Call& call) {
  const std::string name = call.GetText("name");
  if (Trim(name).empty()) throw Refusal("0207", "TextNotInput", "請輸入名字。");
  if (Utf16Length(name) > kMaxNameLength) {
    throw Refusal("0208", "TextLengthIsOutOfRange", "名字最多只能有6個字。");
  }
  for (const TextRule& rule : kTextRules) {
    if (RE2::PartialMatch(name, rule.forbidden)) throw Refusal(rule.code, rule.name, rule.message);
  }
  call.player.Set("nickname", name);
  return JsonObject{{"nickname", name}};
}

const UserAction kSaveName("user/savename", SaveName);

}  // namespace
}  // namespace meridian::server

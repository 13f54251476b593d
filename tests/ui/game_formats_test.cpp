/*
 * Pins down how numbers, dates, prices and times left read on screen, in two ways. The first test
 * runs the formatting functions and the localized texts on sample values and compares the exact
 * result. The second reads the text table line by line and searches each text for spacing, colons
 * and words that break the rules, which also reaches texts that no sample uses. Both need the
 * table that the build produces.
 */
#include "foundation/text/game_formats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "core/presents/present_catalogue.h"
#include "platform/scene/engine.h"
#include "scenes/shop/purchase/purchase_offer.h"
#include "tests/support/engine_test.h"
#include "ui/language/master_table.h"
#include "ui/localize.h"

namespace meridian {
namespace {

// The game's texts, read from the table that the build joins.
class GameFormatsTest : public EngineTest {};

// Times left are cut to whole minutes, not rounded: 47 hours, 59 minutes and 59 seconds read as 47
// and 59, and a last 59 seconds as 00 and 00. A time past its end stays at zero instead of turning
// negative. Without a day part the hours run on beyond a day, so 360060 seconds give 100 hours and
// 01 minute.
TEST_F(GameFormatsTest, EveryScreenWritesNumbersAndDatesOneWay) {
  // Nine and five are single digits, so a format that forgets to pad the hour or the minute shows
  // up at once.
  const DateTime morning(1798592700, 8 * 3600);  // 2026-12-30 09:05 at +8
  // The key's text decides how a number is written: the argument 1280 becomes 1,280 in a balance,
  // while 2026 stays ungrouped and 9 becomes 09 in a date. Arguments given as strings, such as
  // "09", arrive already padded. An argument may also go unused, as the year does in the sale
  // period.
  const struct {
    const char* what;
    // Worked out while the array is built, inside the test body, when the fixture has already
    // started the engine that Localize needs. Grouping begins at 1,000, zero takes no sign even as
    // a change, and a whole fraction loses its decimals, so 1200.0 reads 1,200.
    std::string text;
    // In captions, a last argument of 0 gives the name with its count, and 4 gives ★4 on a line of
    // its own in place of the count. With the rarity first, that line stays in front even when
    // empty, hence the leading line break.
    const char* expected;
  } cases[] = {
      {"amount", formats::Amount(1234567), "1,234,567"},
      {"small amount", formats::Amount(60), "60"},
      {"amount below a thousand", formats::Amount(999), "999"},
      {"a thousand", formats::Amount(1000), "1,000"},
      {"a million", formats::Amount(1000000), "1,000,000"},
      {"no amount", formats::Amount(0), "0"},
      {"amount owed", formats::Amount(-1500), "-1,500"},
      {"plain amount", formats::Amount(1500, formats::Digits::Plain), "1500"},
      {"plain amount owed", formats::Amount(-1500, formats::Digits::Plain), "-1500"},
      {"fraction", formats::Decimal(2.5), "2.5"},
      {"whole fraction", formats::Decimal(1200.0), "1,200"},
      {"gain", formats::Change(300), "+300"},
      {"loss", formats::Change(-1200), "-1,200"},
      {"no change", formats::Change(0), "0"},
      {"day", formats::Date(morning), "2026.12.30"},
      {"moment", formats::DateTimeText(morning), "2026.12.30 09:05"},
      {"deadline", formats::Deadline(morning), "12月30日 09:05"},
      {"deadline of the present box", UnixTime::ToDateTimePattern(morning), "12月30日 09:05"},
      {"charm", formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(3000)),
       "魅力 3,000"},
      {"an outfit's charm", formats::Labelled(Localize("CHARM_VALUE"), formats::Decimal(2.5)),
       "魅力 2.5"},
      {"gem price", shop::FormatPrice(shop::PayingCurrency::Gems, 160), "寶石 160 個"},
      {"gold price", shop::FormatPrice(shop::PayingCurrency::Gold, 3000), "金幣 3,000 枚"},
      {"gem balance", Localize("TAKE_MAGICSTONE_LABEL", 1280), "持有寶石：1,280 個"},
      {"gold balance", Localize("TAKE_GOLD_LABEL", 56000), "持有金幣：56,000 枚"},
      {"gems", Localize("GEM_AMOUNT", 60), "寶石 60 個"},
      {"draws", Localize("GACHA_PLAY_BUTTON_1", "10"), "抽 10 次"},
      {"shortage", Localize("GACHA_SHORT_MESSAGE", "寶石", 1500), "寶石不足。\n還差 1,500 個。"},
      {"card gain", Localize("MYPROFILE_ADD_CHARM_COUNT", 1200), "魅力 +1,200"},
      {"sale period", Localize("LABEL_SALE_PERIOD", 2026, 12, 30, "09", "05"),
       "販售至 12月30日 09:05"},
      {"usage period", Localize("ATTENTION_USAGE_DURATION", 12, 30, 9, 5),
       "使用期限：12月30日 09:05"},
      {"exchange period", Localize("BARTERSTAMP_EXCHANGE_DURATION", 12, 30, 9, "05"),
       "兌換期限：12月30日 09:05"},
      {"exchange record", Localize("BARTERSTAMP_HISTORY_DATE_VALUE", 2026, 12, 3, 9, "05"),
       "2026.12.03 09:05"},
      {"lesson record", Localize("MINIGAME_HISTORY_DATE_TIME", 2026, 12, 3, "09", "05"),
       "2026.12.03 09:05"},
      {"event record",
       Localize("COLLECT_EVENT_COLLECT_HISTORY_TAB_TEXT_DATE_FORMAT", 2026, "12", "03", "09", "05"),
       "2026.12.03 09:05"},
      {"news date", Localize("NEWS_PUBLISH_DATE_FORMAT", 2026, "12", "03"), "2026.12.03"},
      {"event end", Localize("EVENT_TOP_PERIOD", 2026, "12", "03"), "至 2026.12.03"},
      {"event countdown", LocalizeDaysLeft("EVENT_TOP_COUNTDOWN", 2 * 86400 + 5 * 3600 + 30 * 60),
       "剩餘 02 天 05 小時 30 分"},
      {"starter pack time left",
       LocalizeTimeLeft("NEW48_REMAIN_TIME_COUNT_DOWN_TEXT", 47 * 3600 + 59 * 60 + 59),
       "剩餘 47 小時 59 分"},
      {"time left of over four days", LocalizeTimeLeft("TIME_LEFT", 100 * 3600 + 60),
       "剩餘 100 小時 01 分"},
      {"time left in its last minute", LocalizeTimeLeft("TIME_LEFT", 59), "剩餘 00 小時 00 分"},
      {"time past its end", LocalizeTimeLeft("TIME_LEFT", -90), "剩餘 00 小時 00 分"},
      {"days past their end", LocalizeDaysLeft("TIME_LEFT_DAYS", -90), "剩餘 00 天 00 小時 00 分"},
      {"last login", Localize("FRIEND_PROFILE_LOGINHOUR", 3), "3 小時前"},
      {"quantity", formats::Quantity("寶石", 50), "寶石 × 50"},
      {"large quantity", formats::Quantity("金幣", 1200), "金幣 × 1,200"},
      {"single quantity", formats::Quantity("故事券", 1), "故事券 × 1"},
      {"event caption",
       PresentCatalogue::Caption(PresentCatalogue::CaptionStyle::NameFirst, "金幣", 1000, 0),
       "金幣 × 1,000"},
      {"event caption of one card",
       PresentCatalogue::Caption(PresentCatalogue::CaptionStyle::NameFirst, "星夜", 1, 4),
       "星夜\n★4"},
      {"panel caption",
       PresentCatalogue::Caption(PresentCatalogue::CaptionStyle::RarityFirst, "寶石", 1500, 0),
       "\n寶石 × 1,500"},
      {"banner time left",
       LocalizeTimeLeft("SCENARIO_EVENT_BANNER_LIMIT_TIME_FORMAT", 5 * 3600 + 9 * 60),
       "剩餘 05 小時 09 分"},
      {"stamps to pay", Localize("BARTERSTAMP_EXCHANGE_USE_COUNT", 1200), "印章 × 1,200"},
      {"stamps paid", Localize("BARTERSTAMP_HISTORY_RESULT_VALUE", 1480, 1460, -20),
       "印章 1,480 → 1,460（-20）"},
      {"story reward", Localize("CLEAR_BONUS_ITEM_QT_FORMAT", "寶石", 1500), "寶石 × 1,500"},
      {"count button", Localize("LABEL_CONSUME_NUM") + "2", "× 2"},
      {"fever time left",
       Localize("COLLECT_EVENT_PROMOTE_FEVER_MODAL_REMAINING_TIME_FORMAT", "36", "00"),
       "剩餘 36 小時 00 分"},
      {"early bonus time left", Localize("ELECT_EVENT_BONUS_LIST_LIMIT_TIME_FORMAT", 25, 1),
       "剩餘 25 小時 01 分"},
      {"helper's rest",
       Localize("SCENARIO_EVENT_MINIGAME_FRIEND_SELECT_REMAINING_RESET_TIME", 2, 5),
       "休息中・剩餘 02 小時 05 分"},
      {"count and unit", Localize("ELECT_EVENT_MYPAGE_TAB_TITLE_5", 1500, "張"), "持有：1,500 張"},
      {"login stamp day", Localize("DAY_COUNT", 3), "第3天"},
      {"friend count", Localize("PAGED_LIST_COUNTER", 14, 50), "14 / 50"},
  };
  for (const auto& [what, text, expected] : cases) EXPECT_EQ(text, expected) << what;
}

// A count written against its unit, a half-width colon in a Chinese text, or a second name for
// one thing is a slip of the table: the rule is "寶石 160 個" and "持有寶石：160 個".
TEST_F(GameFormatsTest, TheTextTableKeepsTheSpacingColonAndNamingRules) {
  std::ifstream table(Engine::BuildDir() / "assets/Data/stringsdata.csv");
  // Without the table the loop below would run no checks at all and the test would pass.
  ASSERT_TRUE(table);
  // Finds a placeholder with a unit right behind it: "{0}個" matches and "{0} 個" does not. The
  // optional first group catches 第, so that the caller can tell an ordinal from a count.
  const std::regex countAgainstUnit(
      R"((第)?\{\d[^}]*\}(個|張|次|枚|份|件|顆|瓶|堂|點|天|小時|分鐘))");
  // The bracketed bytes are one Chinese character in UTF-8, three bytes long with a first byte
  // from E4 to E9. So "寶石{0} 個" matches, while "寶石 {0} 個" does not, nor does "：{0} 個", because the
  // full-width colon begins with EF.
  const std::regex numberAgainstWord(
      R"(([\xe4-\xe9][\x80-\xbf]{2})\{\d[^}]*\} (個|張|次|枚|份|件|顆|瓶|堂|點))");
  const std::regex halfColon(R"([\xe4-\xe9][\x80-\xbf]{2}:)");
  const auto countsAgainstUnits = [&](const std::string& text) {
    // Looks at each match rather than just the first, since an ordinal may stand before a real
    // slip: in "第{0}天 {1}個" the first match is passed over and the second is reported.
    for (std::sregex_iterator it(text.begin(), text.end(), countAgainstUnit), end; it != end;
         ++it) {
      if (!(*it)[1].matched) return true;  // "第3天" is an ordinal and stays tight
    }
    return false;
  };
  // Each has its one name: the event's points are 心動值, the keepers 守時人, and the lowest
  // place that still earns a reward 獎勵門檻.
  const char* retiredWords[] = {"活動點數", "角色", "獎勵邊界"};
  std::string line;
  // Drops the header, which holds column names and no text to check.
  std::getline(table, line);
  while (std::getline(table, line)) {
    const std::vector<std::string> fields = SplitCsvLine(line);
    // The length is tested first because an empty line splits into no fields and has no fields[0].
    // A row whose last column is empty comes back one field shorter, so without this test back()
    // could take another column for the text.
    if (fields.size() < 3 || fields[0].starts_with("DEBUG_")) continue;
    const std::string& text = fields.back();
    for (const char* word : retiredWords) {
      // The key leads the message, so a failure points to the row to mend.
      EXPECT_EQ(text.find(word), std::string::npos) << fields[0] << ": " << text;
    }
    EXPECT_FALSE(countsAgainstUnits(text)) << fields[0] << ": " << text;
    EXPECT_FALSE(std::regex_search(text, numberAgainstWord)) << fields[0] << ": " << text;
    EXPECT_FALSE(std::regex_search(text, halfColon)) << fields[0] << ": " << text;
  }
}

}  // namespace
}  // namespace meridian

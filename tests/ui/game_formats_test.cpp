#include "foundation/text/game_formats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "platform/scene/engine.h"
#include "scenes/shop/purchase/purchase_offer.h"
#include "tests/support/engine_test.h"
#include "ui/language/master_table.h"
#include "ui/localize.h"

namespace meridian {
namespace {

// The game's texts, read from the table that the build joins.
class GameFormatsTest : public EngineTest {};

TEST_F(GameFormatsTest, EveryScreenWritesNumbersAndDatesOneWay) {
  const DateTime morning(1798592700, 8 * 3600);  // 2026-12-30 09:05 at +8
  const struct {
    const char* what;
    std::string text;
    const char* expected;
  } cases[] = {
      {"amount", formats::Amount(1234567), "1,234,567"},
      {"small amount", formats::Amount(60), "60"},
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
      {"event countdown", Localize("EVENT_TOP_COUNTDOWN", "02", "05", "30"),
       "剩餘 02 天 05 時 30 分"},
      {"last login", Localize("FRIEND_PROFILE_LOGINHOUR", 3), "3 小時前"},
  };
  for (const auto& [what, text, expected] : cases) EXPECT_EQ(text, expected) << what;
}

// A count written against its unit, or a half-width colon in a Chinese text, is a slip of the
// table: the rule is "寶石 160 個" and "持有寶石：160 個".
TEST_F(GameFormatsTest, TheTextTableKeepsTheSpacingAndColonRules) {
  std::ifstream table(Engine::BuildDir() / "assets/Data/stringsdata.csv");
  ASSERT_TRUE(table);
  const std::regex countAgainstUnit(
      R"((第)?\{\d[^}]*\}(個|張|次|枚|份|件|顆|瓶|堂|點|天|小時|分鐘))");
  const std::regex numberAgainstWord(
      R"(([\xe4-\xe9][\x80-\xbf]{2})\{\d[^}]*\} (個|張|次|枚|份|件|顆|瓶|堂|點))");
  const std::regex halfColon(R"([\xe4-\xe9][\x80-\xbf]{2}:)");
  const auto countsAgainstUnits = [&](const std::string& text) {
    for (std::sregex_iterator it(text.begin(), text.end(), countAgainstUnit), end; it != end;
         ++it) {
      if (!(*it)[1].matched) return true;  // "第3天" is an ordinal and stays tight
    }
    return false;
  };
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    const std::vector<std::string> fields = SplitCsvLine(line);
    if (fields.size() < 3 || fields[0].starts_with("DEBUG_")) continue;
    const std::string& text = fields.back();
    EXPECT_FALSE(countsAgainstUnits(text)) << fields[0] << ": " << text;
    EXPECT_FALSE(std::regex_search(text, numberAgainstWord)) << fields[0] << ": " << text;
    EXPECT_FALSE(std::regex_search(text, halfColon)) << fields[0] << ": " << text;
  }
}

}  // namespace
}  // namespace meridian

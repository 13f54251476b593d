/*
 * Checks the way from a line of the text table to a label on screen: splitting the line, loading
 * the table, filling in a text and showing it. The fixture swaps in small tables of its own, while
 * the label test uses the regular one.
 */
#include <fstream>

#include "platform/text/text.h"
#include "tests/support/engine_test.h"
#include "ui/language/language_manager.h"
#include "ui/localize.h"

namespace meridian {
namespace {

class LanguageTest : public EngineTest {
 protected:
  // The temporary stream closes at the end of its statement, so the file is complete before
  // Restart brings up an engine that reads it.
  void UseTable(const std::string& csv) {
    config.assetsDir = config.dataDir / "assets";
    std::filesystem::create_directories(config.assetsDir / "Data");
    std::ofstream(config.assetsDir / "Data/stringsdata.csv") << csv;
    Restart();
  }
};

TEST(SplitCsvLine, FollowsTheTablesQuoting) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {}},
      {"a,,b", {"a", "", "b"}},
      {"a,b,", {"a", "b"}},
      {R"("a,b",c)", {"a,b", "c"}},
      {R"("say ""hi""",c)", {R"(say ""hi"")", "c"}},
      {R"("",c)", {R"("")", "c"}},
      {R"("open,c)", {R"("open)", "c"}},
      {R"(a "b",c)", {R"(a "b")", "c"}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(SplitCsvLine(line), fields) << line;
}

TEST_F(LanguageTest, ExpandsReferencesOnceAndBreaksLines) {
  UseTable(
      "Key,Japanese,ChineseTW\r\nGEM,石,寶石\rBUY,,買%GEM%\\n{0}個\nDEEP,,%BUY%\n"
      "ODD,,%WHO%%%有5%\nSHORT,x\nlonely\n");
  EXPECT_EQ(Localize("BUY", 3), "買寶石\n3個");
  // References are expanded one level deep: BUY's text is inserted as it stands, with %GEM% and
  // {0} left in it.
  EXPECT_EQ(Localize("DEEP"), "買%GEM%\n{0}個");
  EXPECT_EQ(Localize("ODD"), "WHO有5%");
  EXPECT_EQ(Localize("SHORT"), "SHORT");
  EXPECT_EQ(Localize("no\\nkey"), "no\nkey");
  EXPECT_EQ(LanguageManager::Instance().LocalizeText("BUY", false), "買%GEM%\n{0}個");

  LanguageManager::Instance().SetLanguageSetting({{LanguageSetting::LaunguageType::Japanese}});
  EXPECT_EQ(Localize("GEM"), "GEM");
}

TEST_F(LanguageTest, RefusesAMalformedTable) {
  // In turn: no header, an unknown language, and a key given twice.
  for (const char* csv : {"", "Key,Klingon\na,b", "Key,ChineseTW\na,b\na,c"}) {
    UseTable(csv);
    EXPECT_THROW(LanguageManager::Instance().Load(), std::runtime_error) << csv;
  }
}

TEST_F(LanguageTest, LabelsShowTheirKeysText) {
  const auto root =
      Build(R"(<Text key="OK"><Text><MeridianLocalize _key="CANCEL"/></Text></Text>)");
  Step();
  EXPECT_EQ(root->GetComponent<Text>()->GetText(), "確定");
  EXPECT_EQ(root->GetChild(0)->GetComponent<Text>()->GetText(), "取消");
}

}  // namespace
}  // namespace meridian

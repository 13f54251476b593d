/*
 * Text is followed from its source to what a label shows: markup becomes styled characters,
 * TextLayout breaks these into lines, and a Text component measures, shrinks or cuts them, places
 * carets and builds a mesh from glyph textures. Expected numbers rest on the test font's measures:
 * a Chinese character is as wide as the font size, and a line is 1.25 times as high, so size 40
 * gives 40 by 50. Labels are laid out when asked, so most cases need no frame.
 */
#include "platform/text/text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/text/unicode.h"
#include "platform/graphics/render/draw_list.h"
#include "tests/support/engine_test.h"

namespace meridian {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives back plain UTF-8 without the styles, so that results can be compared with literals.
std::string ToString(std::span<const StyledCharacter> characters) {
  std::string text;
  for (const StyledCharacter& character : characters) AppendUtf8(text, character.code);
  return text;
}

using TextTest = EngineTest;

TEST_F(TextTest, MarkupTakesOnlyWhatIsATag) {
  // A known tag takes effect even if it is never closed, and a stray closing tag vanishes. An
  // unfinished tag, an unknown one or one with a bad value stays as text, and a byte that isn't
  // valid UTF-8 becomes U+FFFD.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>a</b><i>b</i>", "ab"},
      {"<color=\"#f00\">a<size=40>b", "ab"},
      {"a</color>", "a"},
      {"1 < 2 > 0", "1 < 2 > 0"},
      {"<color=#f00", "<color=#f00"},
      {"<size=-3><u>", "<size=-3><u>"},
      {"a\xff", "a\uFFFD"},
  };
  for (const auto& [source, shown] : cases) EXPECT_EQ(ToString(ParseMarkup(source)), shown);

  // Tags may close crosswise. The first </color> ends the blue and brings back the red around it
  // while the bold goes on, so "c" is red and bold; "d" has no colour of its own.
  const StyledText text = ParseMarkup("<color=red>a<color='#00f'><b>b</color>c</b></color>d");
  EXPECT_EQ(text[1].style.color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(text[2].style.color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(text[2].style.bold);
  EXPECT_FALSE(text[3].style.color);
}

TEST_F(TextTest, LinesBreakWhereTheLanguageAllows) {
  // A width of 40 at size 10 holds four Chinese characters. A full stop may not begin a line, so
  // it takes 四 down with it, and an opening bracket may not end one. A row of digits offers no
  // place to break and is cut where the width runs out. A final line break leaves an empty line,
  // and empty text still has one line.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"一二三四五六", {"一二三四", "五六"}},
      {"一二三四。五", {"一二三", "四。五"}},
      {"一二三「四五", {"一二三", "「四五"}},
      {"clock tower", {"clock ", "tower"}},
      {"00000000000", {"0000000", "0000"}},
      {"一\n\n二\n", {"一\n", "\n", "二\n", ""}},
      {"", {""}},
  };
  for (const auto& [source, expected] : cases) {
    const StyledText text = ParsePlainText(source);
    std::vector<std::string> lines;
    for (const auto& line : TextLayout::Create(text, {.size = 10, .wrapWidth = 40}).lines) {
      // A line's bounds count characters, not bytes, so they index the styled text directly.
      lines.push_back(ToString(std::span(text).subspan(line.begin, line.end - line.begin)));
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextTest, ASentenceDoesNotEndOnALineOfOneCharacter) {
  // Ten characters fit on a line, which would leave "百。" alone on the second. Two more are brought
  // down to join it. In the second case that would put a comma first, so 八 comes along too. Three
  // characters before the full stop are enough and nothing moves; without a full stop the single
  // character stays.
  const std::pair<std::string, std::string> cases[] = {
      {"一二三四五六七八九十百。", "九十百。"},
      {"一二三四五六七八，十百。", "八，十百。"},
      {"一二三四五六七八九十百千萬。", "百千萬。"},
      {"一二三四五六七八九十百", "百"},  // Still being typed.
  };
  for (const auto& [source, expected] : cases) {
    const StyledText text = ParsePlainText(source);
    const auto lines = TextLayout::Create(text, {.size = 10, .wrapWidth = 100}).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ToString(std::span(text).subspan(lines[1].begin)), expected);
  }
}

TEST_F(TextTest, ALabelMeasuresAndShrinks) {
  const auto label =
      Build(R"(<Text size="120 50" fontSize="40" text="一二三四"/>)")->GetComponent<Text>();
  EXPECT_FLOAT_EQ(label->GetPreferredWidth(), 160);
  EXPECT_FLOAT_EQ(label->GetPreferredHeight(160), 50);
  // Without an argument the label's own width of 120 counts: three characters fit on a line, so
  // four need two lines of 50.
  EXPECT_FLOAT_EQ(label->GetPreferredHeight(), 100);
  EXPECT_TRUE(label->IsOverflowing());

  // Even at 32 the four characters need 128 of the 120 units. With 20 allowed, a size of 30 fits
  // them on one line: 4 * 30 = 120.
  label->SetMinFontSize(32);
  EXPECT_TRUE(label->IsOverflowing());
  label->SetMinFontSize(20);
  EXPECT_FALSE(label->IsOverflowing());
  EXPECT_EQ(label->GetLineCount(), 1);
}

TEST_F(TextTest, WhatDoesNotFitEndsInAnEllipsis) {
  struct Case {
    const char* box;
    const char* minFontSize;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"120 50", "0", "一二", "一二"},                // It fits: nothing is cut.
      {"100 50", "0", "一二三四", "一…"},             // One line of 40: two characters wide.
      {"100 50", "20", "一二三四", "一二三四"},       // Shrinking comes first.
      {"100 50", "0", "一 二三", "一…"},              // No blank before the ellipsis.
      {"100 100", "0", "一\n二\n三\n四", "一\n二…"},  // Two lines, the second ending cut.
      {"100 100", "0", "一\n\n\n二", "一…"},          // Nor line breaks.
  };
  for (const Case& each : cases) {
    // The label is built empty and gets its text afterwards, so the line breaks in the cases don't
    // pass through the XML.
    const auto label = Build(fmt::format(R"(<Text size="{}" fontSize="40" minFontSize="{}"
                                                 ellipsis="true"/>)",
                                         each.box, each.minFontSize))
                           ->GetComponent<Text>();
    label->SetText(each.text);
    EXPECT_EQ(label->GetShownText(), each.shown) << each.text;
    // Text that was cut to fit no longer counts as overflowing.
    EXPECT_EQ(label->FindFault(), "") << each.text;
  }

  // Tags are not counted nor cut into; a box too small even for the ellipsis still overflows.
  const auto bold =
      Build(R"(<Text size="100 50" fontSize="40" ellipsis="true" text="&lt;b&gt;一二三"/>)")
          ->GetComponent<Text>();
  // XML turns the escapes into <b>, which the markup then takes as a tag. Three characters need
  // 120 of 100 units, so one and the ellipsis remain.
  EXPECT_EQ(bold->GetShownText(), "一…");
  const auto tiny = Build(R"(<Text size="20 50" fontSize="40" ellipsis="true" text="一二"/>)")
                        ->GetComponent<Text>();
  EXPECT_THAT(tiny->FindFault(), HasSubstr("overflows"));

  // A wider box shows the whole text again.
  const auto label = Build(R"(<Text size="100 50" fontSize="40" ellipsis="true" text="一二三四"/>)")
                         ->GetComponent<Text>();
  EXPECT_EQ(label->GetShownText(), "一…");
  label->Object().SetSize({200, 50});
  EXPECT_EQ(label->GetShownText(), "一二三四");

  // A caret asked for before the layout is made, or once the box has changed, stands among the
  // characters that the new layout shows, as it does when asked again.
  const auto field = Build(R"(<Text size="100 50" fontSize="40" align="Left" ellipsis="true"
                                    text="一二三四"/>)")
                         ->GetComponent<Text>();
  // Offsets count bytes of the source, three for each of these characters, so 12 is the end of the
  // text and lies beyond what the cut label shows.
  const Rect cut = field->GetCaretRect(12);
  EXPECT_EQ(cut, field->GetCaretRect(12));
  field->Object().SetSize({200, 50});
  const Rect whole = field->GetCaretRect(12);
  EXPECT_EQ(whole, field->GetCaretRect(12));
  EXPECT_GT(whole.x, cut.x);
}

TEST_F(TextTest, CaretsAndPointsAgree) {
  const auto label = Build(R"(<Text size="100" fontSize="40" align="Left" valign="Top"
                               richText="false" text="一二三\n"/>)")
                         ->GetComponent<Text>();
  // The box reaches from -50 to 50 both ways. One character in, the caret is at -50 + 40 = -10,
  // and the first line spans 0 to 50 in height.
  EXPECT_EQ(label->GetCaretRect(3), (Rect{-10, 0, 0, 50}));
  // The third character would need 120 of 100 units and wraps. The offset between the lines
  // belongs to the start of the second, not to the end of the first.
  EXPECT_EQ(label->GetCaretRect(6), (Rect{-50, -50, 0, 50}));
  // Offset 9 follows the third character and 10 the line break, which is one byte; the latter's
  // caret stands on a third line.
  for (const size_t offset : {0, 3, 6, 9, 10}) {
    EXPECT_EQ(label->GetOffsetAt(label->GetCaretRect(offset).Center()), offset);
  }
  // A point far to the right on the second line gives the end of that line, before its line break,
  // hence 9 and not 10.
  EXPECT_EQ(label->GetOffsetAt({500, -25}), 9u);
}

/// The textures that a label's mesh draws its glyphs from, one for each run of glyphs on a page.
std::vector<std::weak_ptr<Texture>> GetPages(Text& label) {
  // Weak pointers, so that the test itself doesn't keep a page alive.
  std::vector<std::weak_ptr<Texture>> pages;
  for (const Mesh::Part& part : label.GetMesh().GetParts()) pages.push_back(part.texture);
  return pages;
}

bool AreAllGone(const std::vector<std::weak_ptr<Texture>>& pages) {
  // Also true for an empty list, so the callers check first that there was a page.
  return std::ranges::all_of(pages, &std::weak_ptr<Texture>::expired);
}

TEST_F(TextTest, AFullPageOfGlyphsGoesOnceNoLabelShownHoldsIt) {
  // Glyphs of 507 pixels, at most sixteen to a page: the filler's forty fill several.
  const std::string filler =
      "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥春夏秋冬東南西北金木水火土日月山川風";
  const auto build = [](const std::string& text) {
    return Build(fmt::format(R"(<Text size="8000 400" fontSize="507" overflow="true" text="{}"/>)",
                             text))
        ->GetComponent<Text>();
  };
  const Ref<Text> hidden = build("二");
  const auto firstPage = GetPages(*hidden);
  ASSERT_EQ(firstPage.size(), 1);
  // A hidden label must give up its hold on the page, or the page could never go.
  hidden->Object().SetActive(false);

  const Ref<Text> other = build(filler);
  EXPECT_GT(GetPages(*other).size(), 1);
  EXPECT_FALSE(AreAllGone(firstPage)) << "a label that is shown keeps its glyphs";
  other->Object().SetActive(false);
  EXPECT_TRUE(AreAllGone(firstPage));

  // The page it was built on is gone, so the label has to be built again, with its one glyph as a
  // quad of four vertices.
  hidden->Object().SetActive(true);
  const auto pages = GetPages(*hidden);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_FALSE(pages.front().expired());
  EXPECT_EQ(hidden->GetMesh().GetVertices().size(), 4);
}

TEST_F(TextTest, ALabelLeftOnScreenMovesOffAPageTwoTurnsOld) {
  // At most sixteen glyphs of 507 pixels to a page: the filler's forty turn the page at least
  // twice, and the first label's page falls two turns behind.
  const auto build = [](const std::string& text) {
    return Build(fmt::format(R"(<Text size="8000 400" fontSize="507" overflow="true" text="{}"/>)",
                             text))
        ->GetComponent<Text>();
  };
  const auto same = [](const auto& left, const auto& right) {
    // Weak pointers have no ==, so the shared pointers that they lock to are compared. Two expired
    // ones would count as equal.
    return std::ranges::equal(left, right, {}, &std::weak_ptr<Texture>::lock,
                              &std::weak_ptr<Texture>::lock);
  };
  const Ref<Text> kept = build("二");
  const auto firstPage = GetPages(*kept);
  ASSERT_EQ(firstPage.size(), 1);
  const Ref<Text> filler =
      build("甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥春夏秋冬東南西北金木水火土日月山川風");
  const auto fillerPages = GetPages(*filler);
  // Forty glyphs at sixteen to a page need at least three pages.
  ASSERT_GE(fillerPages.size(), 3);
  EXPECT_TRUE(same(GetPages(*filler), fillerPages))
      << "the turns of its own building do not have a label built again";

  // The label was never hidden or changed; asking for its mesh is what moves it to a later page.
  const auto pages = GetPages(*kept);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_FALSE(same(pages, firstPage)) << "built again on a later page";
  EXPECT_EQ(kept->GetMesh().GetVertices().size(), 4);
  // With the filler hidden, the first page would live on only if the label still drew from it.
  filler->Object().SetActive(false);
  EXPECT_TRUE(AreAllGone(firstPage));
  EXPECT_FALSE(pages.front().expired());
}

TEST_F(TextTest, FaultsAreFoundWithoutDrawing) {
  // Stands in for the game's texts: "GOOD" is found and any other key is not.
  Service<TextLocalizer>().find = [](const std::string& key) {
    return key == "GOOD" ? std::optional<std::string>("好") : std::nullopt;
  };
  Build(R"(<Canvas id="C">
    <Text size="300 40" key="GOOD"/>
    <Text id="Unknown" size="300 40" key="BAD"/>
    <Text id="Raw" size="300 40" text="TITLE_START"/>
    <Text id="Long" size="60 40" text="一二三"/>
    <Text size="60 40" text="一二三" alpha="0"/>
    <Text id="Odd" size="300 40" text="🕰"/>
    <Image id="Empty" size="40"/>
  </Canvas>)");
  // No frame has run since the build. The label with alpha 0 overflows like Long but isn't
  // reported, as it can't be seen. TITLE_START was given as plain text, yet it has the form of a
  // key and is reported as one.
  EXPECT_THAT(GetDrawList().FindFaults(),
              ElementsAre(HasSubstr("C/Unknown shows the key"), HasSubstr("C/Raw shows the key"),
                          HasSubstr("C/Long overflows"), HasSubstr("C/Odd has no glyph"),
                          HasSubstr("C/Empty has no picture")));
}

}  // namespace
}  // namespace meridian

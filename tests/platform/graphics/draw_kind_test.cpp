/*
 * Pins the text form of a draw kind, which is a name, one picture and an optional second one for
 * the mask, read singly or from a list.
 */
#include "platform/graphics/render/draw_kind.h"

#include <gtest/gtest.h>

#include "tests/support/expected_errors.h"

namespace meridian {
namespace {

TEST(DrawKindTest, ReadsWhatItWrites) {
  for (const std::string text : {"Default rgba-PxP", "Default r8-NxN",
                                 "Meridian/StoryDriver/GenericImage rgba-NxP-mip-repeat",
                                 "Default rgba-PxN-mip rgba-PxP-mip"}) {
    const std::optional<DrawKind> kind = DrawKind::Parse(text);
    ASSERT_TRUE(kind) << text;
    EXPECT_EQ(kind->ToString(), text);
  }
  // Tabs, outer blanks and the order of the flags don't matter to the parser.
  const std::optional<DrawKind> kind = DrawKind::Parse("  Grey\trgba-NxP-repeat-mip  ");
  ASSERT_TRUE(kind);
  // 5 is no power of two and 64 is one, hence N by P; the smallest such size is 3 by 2.
  EXPECT_EQ(kind->picture, PictureKind::Of({5, 64}, false, true, true));
  EXPECT_EQ(kind->picture.GetSmallestSize(), PixelSize(3, 2));
  EXPECT_FALSE(kind->mask);
}

TEST(DrawKindTest, RefusesOtherWords) {
  // One fault each, such as a missing side, a repeated flag or a third picture.
  for (const char* text :
       {"", "Default", "Default rgba", "Default rgb-PxP", "Default rgba-P", "Default rgba-PxQ",
        "Default rgba-PPP", "Default rgba-PxP-mip-mip", "Default rgba-PxP-blur",
        "Default rgba-PxP rgba-PxP rgba-PxP", "Default rgba-PxP r8"}) {
    EXPECT_FALSE(DrawKind::Parse(text)) << text;
  }
}

TEST(DrawKindTest, AListSkipsCommentsAndNamesTheLinesThatAreNoKind) {
  // The comment line counts too, so the bad line is the third.
  ExpectError("list.txt:3: \"Default square\" is no kind");
  const auto kinds = DrawKind::ParseList(
      "# Kinds\nDefault rgba-PxP  # the white one\nDefault square\n\n"
      "Additive rgba-NxN-mip\n",
      "list.txt");
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].ToString(), "Default rgba-PxP");
  EXPECT_EQ(kinds[1].ToString(), "Additive rgba-NxN-mip");
}

}  // namespace
}  // namespace meridian

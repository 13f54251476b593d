/*
 * Checks with plain numbers, and without an engine, how a named position becomes coordinates in an
 * area and how a layer's colours combine with those of a master.
 */
#include <gtest/gtest.h>

#include "story/driver/stage/images/color_property.h"
#include "story/driver/stage/images/image_position.h"

namespace meridian::story {
namespace {

TEST(ImagePositionTest, PlacesAnImageInTheArea) {
  const Rect screen{-375, -667, 750, 1334};
  const Rect image{0, -300, 400, 600};
  // The area spans 375 either side of 0 and its base is at -667. An image reaches 200 sideways and
  // 300 down, so RightOfOutside gives x = 375 + 200 = 575, and standing on the base gives y = -667
  // + 300 = -367. Origin takes its x from the 0.2 passed below: 0.2 * 750 = 150.
  const std::pair<ImagePosition, Vec2> cases[] = {
      {ImagePosition::Center, {0, -367}},
      {ImagePosition(Vec3(10, 20, 30)), {10, -347}},
      {ImagePosition::Origin, {150, -367}},
      {ImagePosition::RightOfOutside, {575, -367}},
      {ImagePosition::LeftOfOutside, {-575, -367}},
      {ImagePosition::BeneathTheBase, {150, -967}},
      {ImagePosition::AboveTheCeiling, {150, 967}},
      {ImagePosition::RightFit.OverrideYPosition(0.25f), {175, -333.5f}},
      {ImagePosition::LeftFit, {-175, -367}},
      {ImagePosition::TopFit, {150, 367}},
      {ImagePosition::BottomFit.OverrideYPosition(0.25f), {150, -367}},
      {ImagePosition::NormalizedPosition({0.5f, 0.1f, 0}), {187.5f, -292}},
  };
  for (const auto& [position, wanted] : cases) {
    const Vec3 real = position.GetRealPosition(screen, {0.2f, 9}, image);
    EXPECT_FLOAT_EQ(real.x, wanted.x) << wanted.y;
    EXPECT_FLOAT_EQ(real.y, wanted.y) << wanted.x;
  }
}

TEST(ImagePositionTest, AboveTheCeilingIsOutOfSightWhenTheAreaIsLowered) {
  const Rect lowered{-375, -700, 750, 1000};
  // The height counts here, not the top edge: 1000 / 2 + 300 = 800, though the lowered area ends
  // at y = 300.
  EXPECT_EQ(ImagePosition::AboveTheCeiling.GetRealPosition(lowered, {0, 0}, {0, -300, 1, 600}).y,
            800);
}

TEST(ColorPropertyTest, ComposesWithTheMaster) {
  ColorProperty own = ColorProperty::Create();
  own.Opacity = own.MonochromeRatio = own.SaturationRatio = 0.5f;
  own.BgColor = Color::Black();
  ColorProperty master = ColorProperty::Create();
  master.SaturationRatio = 1;
  // The master's saturation ratio has no effect while its flag is off.
  EXPECT_EQ(own.Compose(master), own);

  master.Opacity = master.MonochromeRatio = 0.5f;
  master.ShadeColor = Color::White();
  master.SaturationFlag = true;
  const ColorProperty both = own.Compose(master);
  EXPECT_EQ(both.Opacity, 0.25f);
  EXPECT_EQ(both.MonochromeRatio, 0.25f);
  EXPECT_EQ(both.BgColor.r, 0.25f);
  EXPECT_EQ(both.ShadeColor.r, 0.5f);
  EXPECT_TRUE(both.SaturationFlag);
  EXPECT_EQ(both.SaturationRatio, 0.75f);

  EXPECT_EQ(ColorProperty::Create().Compose(master).ShadeColor, Color::White());
}

}  // namespace
}  // namespace meridian::story

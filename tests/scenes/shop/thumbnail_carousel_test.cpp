/*
 * Drives the thumbnail carousel and its row of markers in a small scene built from markup. The
 * tests fill the row, then tap or drag, and let frames pass until the movement has ended. The
 * target is the index of the first thumbnail in view, so with two in view it can reach at most the
 * count minus two.
 */
#include "scenes/shop/scenario_sale/thumbnail_carousel.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian::scenario_sale {
namespace {

// A thumbnail of 100 with a gap of 20; markers of 18 with a gap of 12.
class ThumbnailCarouselTest : public ControlsTest {
 protected:
  // Attributes such as "#Thumbnail" tie the controllers to the objects by id, so renaming an id
  // here means changing its references too.
  ThumbnailCarouselTest() {
    Show(R"(<Image id="Area" color="clear" size="400 200">
              <ThumbnailScrollController _showThumbnailNum="2" _scrollSpeed="0.5"
                  _thumbnailMergin="20" _thumbailButton="#Thumbnail" _markerController="#Markers"
                  _leftArrowButton="#Left" _rightArrowButton="#Right"/>
              <Button id="Thumbnail" size="100 100"><Image attach="true"/></Button>
              <Button id="Left" size="40 40" anchor="left"><Image attach="true"/></Button>
              <Button id="Right" size="40 40" anchor="right"><Image attach="true"/></Button>
              <Object id="Markers" size="200 20">
                <ThumbnailMarkerController _markerMargin="12" _marker="#Marker"
                    _activeSprite="Theme/dot_on" _inactiveSprite="Theme/dot_off"/>
                <Image id="Marker" size="18 18" y="-4"/>
              </Object>
            </Image>)");
  }

  ThumbnailScrollController& Carousel() const { return Get<ThumbnailScrollController>("Area"); }

  // Only the number of thumbnails matters to these tests, so their contents are left at the
  // defaults. The row is at rest when this returns.
  void Fill(int count) {
    Carousel().SetThumbails(std::vector<ThumbnailScrollController::Thumbnail>(count));
    Settle();
  }
  void Settle() {
    for (int frame = 0; frame < 30; ++frame) Step();
  }
  std::vector<Ref<Image>> Markers() const {
    std::vector<Ref<Image>> markers;
    for (const auto& child : Named("Markers").GetChildren()) {
      // Inactive children are passed over, so only the markers in use are counted.
      if (child->IsActive()) markers.push_back(child->GetComponent<Image>());
    }
    return markers;
  }
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (const auto& marker : Markers())
      lit.push_back(marker->GetSprite().GetName().ends_with("dot_on"));
    return lit;
  }
};

TEST_F(ThumbnailCarouselTest, TwoThumbnailsInViewNeitherScrollNorShowArrows) {
  Fill(2);
  EXPECT_FALSE(Carousel().IsScrollEnabled());
  EXPECT_FALSE(Named("Left").IsActive() || Named("Right").IsActive());
  // The pull is longer than a whole thumbnail, so a row that could scroll would have moved.
  Pull(CenterOf("Area"), {-200, 0});
  LetGo();
  Settle();
  EXPECT_EQ(Carousel().GetTarget(), 0);
}

TEST_F(ThumbnailCarouselTest, TheArrowsTurnWithinTheRow) {
  Fill(3);
  ASSERT_TRUE(Named("Right").IsActive());
  // Three thumbnails with two in view leave one step, 3 - 2 = 1; the extra taps must neither pass
  // it nor wrap round.
  for (int tap = 0; tap < 3; ++tap) Carousel().OnRightArrowClick();
  EXPECT_EQ(Carousel().GetTarget(), 1);
  Carousel().OnLeftArrowClick();
  Carousel().OnLeftArrowClick();
  EXPECT_EQ(Carousel().GetTarget(), 0);
}

TEST_F(ThumbnailCarouselTest, MarkersSitAboutTheMiddleAndLightOnceTheRowRests) {
  Fill(3);
  const auto markers = Markers();
  ASSERT_EQ(markers.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The markers are 18 + 12 = 30 apart, and three of them centred on 0 stand at -30, 0 and 30.
    // The height of -4 is that of the marker in the markup.
    EXPECT_FLOAT_EQ(markers[i]->Object().GetAnchoredPosition().x, 30.f * (i - 1));
    EXPECT_FLOAT_EQ(markers[i]->Object().GetAnchoredPosition().y, -4);
  }
  // Two markers are lit because two thumbnails are in view.
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));
  Carousel().OnRightArrowClick();
  Step();
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false}));  // Still on its way.
  Settle();
  EXPECT_EQ(Lit(), (std::vector<bool>{false, true, true}));
}

TEST_F(ThumbnailCarouselTest, ADragComesToRestOnAWholeThumbnail) {
  Fill(5);
  // One step is 100 + 20 = 120, so 180 is 1.5 steps, which rounds to 2. The scroll position is
  // counted in thumbnails, not in pixels.
  Pull(CenterOf("Area"), {-180, 0});  // A thumbnail and a half.
  LetGo();
  Settle();
  EXPECT_EQ(Carousel().GetTarget(), 2);
  EXPECT_FLOAT_EQ(Carousel().GetScrollPos(), 2);
}

}  // namespace
}  // namespace meridian::scenario_sale

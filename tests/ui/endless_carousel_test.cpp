#include "ui/views/endless_carousel.h"

#include "tests/platform/controls/controls_test.h"

namespace meridian {
namespace {

constexpr float kWidth = 200;

class EndlessCarouselTest : public ControlsTest {
 protected:
  EndlessCarouselTest() {
    Show(R"(<Image id="Area" color="clear" fill="0">
              <EndlessCarousel strip="#Strip" cellWidth="200"/>
              <Object id="Strip"><Object/><Object/><Object/><Object/><Object/></Object>
            </Image>)");
    Carousel().SetPages(Named("Strip").GetChildren());
    Carousel().OnArrive.AddListener(canvas, [this](bool turned) { arrivals.push_back(turned); });
  }

  EndlessCarousel& Carousel() const { return Get<EndlessCarousel>("Area"); }
  float OffsetOf(int page) const {
    const GameObject& strip = Named("Strip");
    return strip.GetAnchoredPosition().x + strip.GetChild(page % 5)->GetAnchoredPosition().x;
  }
  void Drag(float distance) {
    Pull(CenterOf("Area"), {distance, 0});
    LetGo();
    for (int frame = 0; frame < 10; ++frame) Step();
  }

  std::vector<bool> arrivals;
};

TEST_F(EndlessCarouselTest, ADragTurnsByItsLengthAndLeavesNoGapAtTheEnds) {
  const struct {
    int from;
    float drag;
    int to;
  } cases[] = {{0, -40, 0}, {0, -80, 1}, {0, 80, 4}, {4, -80, 0}, {1, 300, 4}, {3, -300, 0}};
  for (const auto& [from, drag, to] : cases) {
    SCOPED_TRACE(testing::Message() << from << " by " << drag);
    arrivals.clear();
    Carousel().JumpTo(from);
    EXPECT_FLOAT_EQ(OffsetOf(from), 0);
    Drag(drag);
    EXPECT_EQ(Carousel().GetActiveIndex(), to);
    EXPECT_EQ(arrivals, std::vector<bool>{from != to});
    EXPECT_FLOAT_EQ(OffsetOf(to), 0);
    EXPECT_FLOAT_EQ(OffsetOf(to + 1), kWidth);
    EXPECT_FLOAT_EQ(OffsetOf(to + 4), -kWidth);
  }
}

TEST_F(EndlessCarouselTest, ADragDuringASlideGoesOnFromItsEnd) {
  Carousel().Turn(17);
  Drag(-80);
  EXPECT_EQ(Carousel().GetActiveIndex(), 3);
  EXPECT_FLOAT_EQ(OffsetOf(3), 0);
}

}  // namespace
}  // namespace meridian

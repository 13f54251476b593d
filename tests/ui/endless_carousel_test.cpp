/*
 * Checks a carousel of five pages, 200 units wide, that wraps round at both ends. The fixture
 * builds the strip, drags it with a simulated finger, steps ten frames for the slide to settle,
 * and then compares the active index, the reported arrivals and the position of the pages. The
 * last test puts a data-driven page list on the strip in place of fixed children.
 */
#include "ui/views/endless_carousel.h"

#include "tests/platform/controls/controls_test.h"
#include "ui/views/carousel_pages.h"

namespace meridian {
namespace {

/// Pages named by their text, which remember what the front page showed.
class NamedPages : public CarouselPages<std::string> {
 public:
  static void Describe(Schema<NamedPages>& schema) { CarouselPages::Describe(schema); }
  std::vector<std::string> shown;

 protected:
  void OnShowPage(const std::string& page, bool) override { shown.push_back(page); }
};

class NamedPage : public GridViewCell<std::string> {
 public:
  // Naming the cell's object after its page lets a test find the page on the strip by its text.
  void UpdateContent(const std::string& page) override { Object().SetName(page); }
};

MERIDIAN_COMPONENT(NamedPages);
MERIDIAN_COMPONENT(NamedPage);

constexpr float kWidth = 200;

class EndlessCarouselTest : public ControlsTest {
 protected:
  EndlessCarouselTest() { Open(""); }

  /// A scaler makes the canvas's units those of the game's screens rather than pixels.
  void Open(const std::string& scaler) {
    Show(scaler + R"(<Image id="Area" color="clear" fill="0">
              <EndlessCarousel strip="#Strip" cellWidth="200"/>
              <Object id="Strip"><Object/><Object/><Object/><Object/><Object/></Object>
            </Image>)");
    Carousel().SetPages(Named("Strip").GetChildren());
    Carousel().OnArrive.AddListener(canvas, [this](bool turned) { arrivals.push_back(turned); });
  }

  EndlessCarousel& Carousel() const { return Get<EndlessCarousel>("Area"); }
  // The strip and the page both move, so the sum of their positions is what counts: 0 means in
  // front. The remainder wraps the number, so with five pages OffsetOf(to + 4) is the page before.
  float OffsetOf(int page) const {
    const GameObject& strip = Named("Strip");
    return strip.GetAnchoredPosition().x + strip.GetChild(page % 5)->GetAnchoredPosition().x;
  }
  void Drag(float distance, float pixelsPerUnit = 1) {
    Pull(CenterOf("Area"), {distance * pixelsPerUnit, 0});
    LetGo();
    for (int frame = 0; frame < 10; ++frame) Step();
  }

  std::vector<bool> arrivals;
};

TEST_F(EndlessCarouselTest, ADragTurnsByItsLengthAndLeavesNoGapAtTheEnds) {
  // A drag of 300 is one and a half pages and turns by two: from page 1 back past 0 to 4, or from
  // page 3 on past 4 to 0.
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
    // The list is emptied before JumpTo, so a single entry also shows that the jump itself reports
    // no arrival.
    EXPECT_EQ(arrivals, std::vector<bool>{from != to});
    EXPECT_FLOAT_EQ(OffsetOf(to), 0);
    EXPECT_FLOAT_EQ(OffsetOf(to + 1), kWidth);
    EXPECT_FLOAT_EQ(OffsetOf(to + 4), -kWidth);
  }
}

TEST_F(EndlessCarouselTest, ADragDuringASlideGoesOnFromItsEnd) {
  // Page 17 of five is page 2, and the drag adds one to reach 3. Counted from page 0, where the
  // slide began, it would end at 1.
  Carousel().Turn(17);
  Drag(-80);
  EXPECT_EQ(Carousel().GetActiveIndex(), 3);
  EXPECT_FLOAT_EQ(OffsetOf(3), 0);
}

// The pointer spends its own threshold before the drag begins; the carousel counts it all the same.
TEST_F(EndlessCarouselTest, ADragCountsFromWhereTheFingerWentDownAtEverySize) {
  // A page turns somewhere between 50 and 55 units, just past a quarter of its width.
  const struct {
    float drag;
    int to;
  } cases[] = {{-40, 0}, {-50, 0}, {50, 0}, {-55, 1}, {-60, 1}, {-65, 1}, {-70, 1}, {60, 4}};
  for (const Vec2 size : {Vec2{750, 1334}, Vec2{1080, 2400}}) {
    config.screenSize = size;
    Restart();
    Open(R"(<CanvasScaler attach="true"/>)");
    for (const auto& [drag, to] : cases) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " by " << drag);
      Carousel().JumpTo(0);
      // The distances are in canvas units, so at a width of 1080 each is 1.44 pixels and a drag of
      // 55 becomes 79.2.
      Drag(drag, size.x / 750);
      EXPECT_EQ(Carousel().GetActiveIndex(), to);
      EXPECT_FLOAT_EQ(OffsetOf(to), 0);
    }
  }
}

// A shop that reads its pages again after a purchase keeps the page she bought in front.
TEST_F(EndlessCarouselTest, NewPagesKeepThePageInFront) {
  Show(R"(<Image id="Area" color="clear" fill="0">
            <EndlessCarousel strip="#Strip" cellWidth="200"/>
            <Object id="Strip" anchor="stretch-y" width="200">
              <NamedPages _cellBase="#Page" carousel="#Area"/>
              <Object id="Page" anchor="stretch-y" width="200" active="false"><NamedPage/></Object>
            </Object>
          </Image>)");
  auto& pages = Get<NamedPages>("Strip");
  pages.SetPages({"first", "second", "third"});
  Drag(-80);
  ASSERT_EQ(pages.GetActiveDataIndex(), 1);
  // Forgets what the first pages and the drag showed, so that the list holds just what the second
  // SetPages shows.
  pages.shown.clear();
  pages.SetPages({"first", "second bought", "third"});
  EXPECT_EQ(pages.GetActiveDataIndex(), 1);
  EXPECT_EQ(pages.shown, std::vector<std::string>{"second bought"});
  EXPECT_FLOAT_EQ(
      Named("Strip").GetAnchoredPosition().x + Named("second bought").GetAnchoredPosition().x, 0);
  // Fewer pages than the one in front: the last stays in front.
  pages.SetPages({"only"});
  EXPECT_EQ(pages.GetActiveDataIndex(), 0);
}

}  // namespace
}  // namespace meridian

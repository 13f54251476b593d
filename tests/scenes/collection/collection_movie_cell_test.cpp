/*
 * Checks that pressing a movie cell hands its address to the browser only if it is a web address,
 * by binding one cell to several addresses in turn.
 */
#include "scenes/collection/movies/collection_movie_cell.h"

#include "platform/device/browser.h"
#include "platform/scene/engine.h"
#include "resources/package_catalogue.h"
#include "tests/support/core_test.h"
#include "tests/support/expected_errors.h"
#include "tests/support/parse_json.h"

namespace meridian::collection {
namespace {

using CollectionMovieCellTest = CoreTest;

TEST_F(CollectionMovieCellTest, OnlyAWebAddressFromTheFileIsOpened) {
  const Ref<CollectionMovieCell> cell =
      Build(R"(<Button><CollectionMovieCell thumbnailImage="#Picture" titleText="#Title"/>
                 <Image id="Picture"/><Text id="Title"/></Button>)")
          ->GetComponent<CollectionMovieCell>();
  const PackageTextureCollection package;  // Not loaded: the cells show no picture.
  // One error is expected for each bind: four refused addresses and the accepted one. Adding an
  // address means raising this count.
  for (int i = 0; i < 5; ++i) ExpectError("There is no picture");
  const auto press = [&](const std::string& url) {
    cell->Bind(CollectionMovieViewModel(JsonObject{{"id", 1}, {"url", url}}), package);
    cell->OnPress();
  };
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "", "xdg-open https://meridian.example"}) {
    press(url);
  }
  EXPECT_TRUE(Service<Browser>().GetOpened().empty());
  press("https://meridian.example/movies/opening");
  EXPECT_EQ(Service<Browser>().GetOpened(),
            std::vector<std::string>{"https://meridian.example/movies/opening"});
}

}  // namespace
}  // namespace meridian::collection

#include "scenes/friend/ranking/ranking_row_view.h"

#include "platform/text/text.h"
#include "tests/platform/controls/controls_test.h"

namespace meridian {
namespace {

float Luminance(Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; }

class RankingRowViewTest : public ControlsTest {};

// The first three places are written across the gold, silver and bronze of their crowns, where a
// light numeral alone is lost: each needs a dark rim to be read, in every ranking's row.
TEST_F(RankingRowViewTest, TheCrownedPlacesAreRimmedInDarkOnEveryRanking) {
  for (const char* row : {"Prefabs/Ranking/RankingRow", "Prefabs/Ranking/EventRankingRow",
                          "Prefabs/CollectEventRankingRow", "Prefabs/ElectEventRankingRow"}) {
    Show(std::string(R"(<Include id="Row" template=")") + row + R"("/>)");
    for (int rank = 1; rank <= 3; ++rank) {
      SCOPED_TRACE(std::string(row) + ", place " + std::to_string(rank));
      Named("Row").GetComponent<RankingRowView>()->Show(rank, "林小雨", "");
      Step();
      const GameObject& crown = Named("Crown" + std::to_string(rank));
      ASSERT_TRUE(crown.IsActive());
      const Ref<Text> place = crown.GetComponentInChildren<Text>();
      ASSERT_TRUE(place);
      EXPECT_EQ(place->GetText(), std::to_string(rank));
      EXPECT_GT(Luminance(place->GetColor()), 0.8f);
      EXPECT_GT(place->GetOutlineColor().a, 0.9f);
      EXPECT_GE(place->GetOutlineWidth(), 2.f);
      EXPECT_LT(Luminance(place->GetOutlineColor()), 0.1f);
      EXPECT_FALSE(Named("Rank").IsActive());
    }
  }
}

}  // namespace
}  // namespace meridian

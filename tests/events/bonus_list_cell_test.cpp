/*
 * Checks that a list row which is used again drops what it showed before. The row is first given a
 * picture and a title by hand, then updated with a reward whose code is in no master record. The
 * picture and the title depend on that record and must be emptied, while the description is made
 * from the event and the bonus and must still appear.
 */
#include <gtest/gtest.h>

#include "events/scenario/bonus/scenario_event_bonus_list_controller.h"
#include "platform/graphics/image.h"
#include "platform/graphics/render/bitmap.h"
#include "platform/text/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"
#include "ui/pictures.h"

namespace meridian::scenario_event {
namespace {

class BonusListCell : public EngineTest {};

TEST_F(BonusListCell, ARecycledRowWithoutAMasterRecordShowsNeitherTheLastPictureNorTitle) {
  const Ref<GameObject> row = Build(R"(<Object>
      <ScenarioEventBonusListClearBonusitemCell _itemThumbnail="#Item" _letterThumbnail="#Letter"
                                                _title="#Title" _description="#Description"/>
      <Image id="Item"/><Image id="Letter"/><Text id="Title"/><Text id="Description"/>
    </Object>)");
  const auto find = [&](std::string_view name) { return row->FindDescendant(name); };
  const Ref<Image> thumbnail = find("Item")->GetComponent<Image>();
  // What the row showed for the reward it had before.
  Bitmap picture{8, 8};
  // An opaque white square; the size is width times height times the channels of one pixel.
  picture.pixels.assign(8 * 8 * Bitmap::kChannels, 255);
  SetPicture(thumbnail, Sprite::Decode(picture.EncodePng(), "earlier"));
  find("Title")->GetComponent<Text>()->SetText("Earlier reward");
  // Without this the later check for a disabled thumbnail could pass on a row that never showed a
  // picture.
  ASSERT_TRUE(thumbnail->IsEnabled());

  const ScenarioEvent event(ParseObject(R"({"title": "Tide"})"));
  const BonusListModel model(event, {}, {}, {});
  const Bonus bonus(ParseObject(R"({"event_bonus_cd": "b", "bonus_name": "First clear"})"));
  // Left empty, so the code "unknown" below finds no record.
  const BonusListPresents presents;
  BonusListItem item;
  item.present = Bonus::Present(ParseObject(R"({"present_cd": "unknown", "type": "card"})"));
  // The item keeps plain pointers, so the model and the bonus must outlive the update.
  item.model = &model;
  item.BonusData = &bonus;
  row->GetComponent<ScenarioEventBonusListClearBonusitemCell>()->UpdateContent(item, presents,
                                                                               false);
  Step();
  EXPECT_FALSE(thumbnail->IsEnabled());
  EXPECT_FALSE(thumbnail->GetSprite());
  EXPECT_EQ(find("Title")->GetComponent<Text>()->GetText(), "");
  // The event's title in brackets, then the bonus name; neither needs the reward's record.
  EXPECT_EQ(find("Description")->GetComponent<Text>()->GetText(), "【Tide】First clear");
}

}  // namespace
}  // namespace meridian::scenario_event

/*
 * Binds a bonus to the simple reward window and checks the texts and picture it ends up showing.
 * The bonus holds only codes, so titles come from a catalogue filled beforehand with a server
 * response. A small layout stands in for the real window, wired by element ids. One window is
 * reused for every case, so binding must also clear what the previous case left behind.
 */
#include <gtest/gtest.h>

#include "events/common/bonus/bonus_get_modal.h"
#include "events/scenario/mypage/scenario_event_mypage_controller.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/parse_json.h"
#include "ui/localize.h"

namespace meridian::scenario_event {
namespace {

class MypageBonusNotice : public EngineTest {};

TEST_F(MypageBonusNotice, NamesTheFirstPresentElseTheLetterElseTheStoryWithWhereItWasKept) {
  PresentCatalogue presents;
  // The titles looked up later come from these two action lists, keyed by letter code and by story
  // code.
  presents.Add(Response(ParseObject(R"({"header": {"status": "200"}, "response": [
    {"action": "letter/mst", "data": [{"cd": "l1", "title": "From the pier"}]},
    {"action": "story/special", "data": [{"special_story_cd": "s1", "title": "Low tide"}]}]})"),
                        true));
  const PresentPictures pictures;
  const struct {
    const char* bonus;
    std::string contents, announce;
    bool picture;
  } kCases[] = {
      {R"("letter_list": [{"letter_cd": "l1"}], "special_story_list": [{"special_story_cd": "s1"}])",
       "From the pier", Localize("LETTER_SAVED"), true},
      {R"("special_story_list": [{"special_story_cd": "s1"}])", "Low tide",
       Localize("SCENARIO_EVENT_STORY_COMPLETE_GOT_STORY"), true},
      {R"("letter_list": [])", "", "", false},
  };
  // The picture is nested in a frame because binding switches off the picture's parent, not just
  // the image itself.
  const Ref<GameObject> root = Build(R"(
    <ScenarioEventSimpleBonusGetModal thumbnailImage="#Picture" bonusNameText="#Name"
                                      contentsText="#Contents" announceText="#Announce">
      <Object id="Frame"><Image id="Picture"/></Object>
      <Text id="Name"/><Text id="Contents"/><Text id="Announce"/>
    </ScenarioEventSimpleBonusGetModal>)");
  const auto modal = root->GetComponent<ScenarioEventSimpleBonusGetModal>();
  const auto text = [&](std::string_view name) {
    return root->FindDescendant(name)->GetComponent<Text>()->GetText();
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.bonus);
    // Each case is a fragment without braces, spliced after the bonus name to complete one object.
    const Bonus bonus(ParseObject(std::string(R"({"bonus_name": "Ending", )") + each.bonus + "}"));
    BindBonusGetModal(*modal, bonus, presents, pictures);
    EXPECT_EQ(text("Name"), "Ending");
    // In the first case a letter and a story are both present, and the letter's title and notice
    // win. The story shows only when it stands alone.
    EXPECT_EQ(text("Contents"), each.contents);
    EXPECT_EQ(text("Announce"), each.announce);
    // The empty letter list comes last, after two cases that showed a picture, so this also proves
    // that the frame is hidden again and the old texts are erased.
    EXPECT_EQ(root->FindDescendant("Frame")->IsActive(), each.picture);
  }
}

}  // namespace
}  // namespace meridian::scenario_event

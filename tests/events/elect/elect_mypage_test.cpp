/*
 * Checks what the elect event's my page shows for a keeper: his look and lines by votes, the ways
 * out of the page, his entrance and exit, and the loading of effects and figures. The first tests
 * call plain functions on parsed master data and need no engine. The ElectMypageLooks tests build
 * small object trees, wait for asynchronous loads with Await or StepUntil, and then inspect the
 * tree. There a Step after a removal matters, because the references are checked only once a frame
 * has passed.
 */
#include <gtest/gtest.h>

#include "events/collect/bonus_data_loader.h"
#include "events/collect/touch/touch_game_stage.h"
#include "events/common/kit.h"
#include "events/elect/elect_event_effects.h"
#include "events/elect/elect_kit.h"
#include "events/elect/frame/elect_event_scene.h"
#include "events/elect/mypage/elect_event_mypage_controller.h"
#include "platform/graphics/material.h"
#include "resources/resource_data_manager.h"
#include "story/driver/stage/images/character_image.h"
#include "story/driver/stage/images/character_renderer.h"
#include "tests/support/core_test.h"
#include "tests/support/parse_json.h"

namespace meridian::elect_event {
namespace {

// Patterns out of their order, as a master may send them.
const ElectEvent kVote(ParseObject(R"({"event_cd": "v", "mypage_list": [
  {"vote_chara_cd": "5", "pattern_list": [
    {"from": 10, "bg_img_hash": "b"}, {"from": 0, "bg_img_hash": "a"},
    {"from": 30, "bg_img_hash": "c"}]},
  {"vote_chara_cd": "6", "pattern_list": [{"from": 3, "bg_img_hash": "late"}]},
  {"vote_chara_cd": "5", "pattern_list": [{"from": 0, "bg_img_hash": "second"}]}]})"));

TEST(ElectMypage, TheKeeperShowsTheLastLookThatHisVotesReach) {
  struct Case {
    const char* keeper;
    int votes;
    const char* picture;  // Empty for none.
    int level;
  };
  // The level is the look's place once sorted by "from", so 10 votes give "b" at level 1 though
  // the data list it first. Two votes for keeper 6 are below his only look at 3, and he still
  // shows it at level 0. Keeper 5's second entry is ignored, and keeper 7, who has no entry, gets
  // a null pattern and -1.
  for (const Case& c :
       {Case{"5", 0, "a", 0}, Case{"5", 9, "a", 0}, Case{"5", 10, "b", 1}, Case{"5", 99, "c", 2},
        Case{"6", 2, "late", 0}, Case{"6", 3, "late", 0}, Case{"7", 50, "", -1}}) {
    const ShownPattern shown = ChoosePattern(kVote, c.keeper, c.votes);
    EXPECT_EQ(shown.level, c.level) << c.keeper << " with " << c.votes;
    EXPECT_EQ(shown.pattern ? shown.pattern->bg_img_hash : "", c.picture)
        << c.keeper << " with " << c.votes;
  }
}

TEST(ElectMypage, HisLinesAreThoseOfTheLooksReachedLowestFirstAndNoneBelowEvery) {
  const ElectEvent vote(ParseObject(R"({"event_cd": "v", "mypage_list": [
    {"vote_chara_cd": "5", "pattern_list": [
      {"from": 10, "message_text": "b"}, {"from": 3, "message_text": "a"},
      {"from": 30, "message_text": "c"}, {"from": 10, "message_text": "b2"}]}]})"));
  const auto lines = [&](int votes) {
    std::vector<std::string> texts;
    // Unlike the choice of a look, this does not fall back to the lowest one: 2 votes against a
    // first threshold of 3 give no line. Two looks may share a threshold, and both lines at 10
    // then come in the order of the data.
    for (const VoiceInfo& voice : vote.GetMypageVoiceInfoList("5", votes)) {
      texts.push_back(voice.voice_text);
    }
    return texts;
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(lines(2), Lines{});
  EXPECT_EQ(lines(3), Lines{"a"});
  EXPECT_EQ(lines(29), (Lines{"a", "b", "b2"}));
  EXPECT_EQ(lines(30), (Lines{"a", "b", "b2", "c"}));
  EXPECT_EQ(vote.GetMypageVoiceInfoList("9", 50).size(), 0u);
}

TEST(ElectMypage, TheSetSaleAndTheSpecialPageShowOnlyWhenTheDataNameThem) {
  const ElectEvent bare(ParseObject(R"({"event_cd": "v"})"));
  const ElectEvent withSale(ParseObject(R"({"event_cd": "v", "combinedsale_cd": "v_set"})"));
  // The scene object is present here but empty, and that must count as no special page.
  const UserStatus before(ParseObject(R"({"vote_specialpage_scene": {}})"));
  const UserStatus after(ParseObject(R"({"vote_specialpage_scene": {"name": "webview",
    "params": "{'title':'t','url':'http%3A%2F%2Fh%2Fp.html'}"}})"));
  const struct {
    const ElectEvent* mst;
    const UserStatus* status;
    bool shop, specialPage;
  } kCases[] = {
      {&bare, &before, false, false},
      {&withSale, &before, true, false},
      {&bare, &after, false, true},
  };
  for (const auto& each : kCases) {
    // The shop follows the master data and the special page follows the user's status, so each can
    // appear without the other.
    const MypageWays ways = WaysOf(*each.mst, *each.status);
    EXPECT_EQ(ways.hasShop, each.shop);
    EXPECT_EQ(ways.hasSpecialPage, each.specialPage);
    // The menu offers the same special page, and its sale is the elect event's.
    const events::MenuState menu = ElectEventMenuModal::StateFor(*each.mst, each.status);
    for (const events::MenuButton& button : events::kElectMenu) {
      if (button.id == "SpecialPageButton") {
        EXPECT_EQ(events::StateOf(button, menu).isShown, each.specialPage);
      }
      if (button.action == "combinedsale") {
        EXPECT_EQ(events::ActionOf(button, menu).param.GetAsString("code"),
                  each.mst->combinedsale_cd);
      }
    }
  }
  // The params arrive as text with single quotes and a percent-encoded address. Both must be
  // undone by the time the scene's params are read.
  EXPECT_EQ(after.vote_specialpage_scene->scene_params->url, "http://h/p.html");
}

TEST(ElectMypage, TheKeeperStepsInGrowingToTheRightAndOnAsHeGoes) {
  const struct {
    bool in;
    float seconds;
    KeeperPose pose;
  } kCases[] = {
      {true, 0, {0, 1.05f, 0.95f, 70}},
      {true, 0.375f, {0.875f, 1.00625f, 0.99375f, 91.875f}},
      {true, 0.75f, {1, 1, 1, 95}},
      {true, 2, {1, 1, 1, 95}},
      {false, 0, {1, 1, 1, 95}},
      {false, 0.375f, {0.875f, 1.00625f, 1.00625f, 98.125f}},
      {false, 0.75f, {0, 1.05f, 1.05f, 120}},
  };
  // The move lasts 0.75 seconds and holds its end afterwards, as the entry at 2 seconds shows.
  // Halfway in, the eased progress is 1 - 0.5 cubed = 0.875, so the shift is 70 + 25 * 0.875 =
  // 91.875. Halfway out it is 0.5 cubed = 0.125, which gives 95 + 25 * 0.125 = 98.125. Coming in
  // is thus fast at first, and leaving is slow at first.
  for (const auto& each : kCases) {
    const KeeperPose pose = KeeperPoseAt(each.in, each.seconds);
    const std::string at = (each.in ? "in at " : "out at ") + std::to_string(each.seconds);
    EXPECT_FLOAT_EQ(pose.opacity, each.pose.opacity) << at;
    EXPECT_FLOAT_EQ(pose.sceneryScale, each.pose.sceneryScale) << at;
    EXPECT_FLOAT_EQ(pose.figureScale, each.pose.figureScale) << at;
    EXPECT_FLOAT_EQ(pose.figureShift, each.pose.figureShift) << at;
  }
}

using ElectMypageLooks = CoreTest;

TEST_F(ElectMypageLooks, TheVotesRewardLoaderAlsoBindsTheEffectPackage) {
  const std::string effects = PackagePrefabElectEventEffect().Code();
  for (const bool isVote : {false, true}) {
    // Clears what earlier loads left in the cache, so that a binder found below can only come from
    // this round's loader.
    ResourceDataManager::Instance().ResetBinderCache();
    const Ref<GameObject> holder =
        Build(isVote ? R"(<Object><BonusDataLoader _loadsVoteEffects="true"/></Object>)"
                     : R"(<Object><BonusDataLoader/></Object>)");
    const auto loader = holder->GetComponent<collect_event::BonusDataLoader>();
    ASSERT_TRUE(StepUntil([&] {
      return loader->GetInitStatus() == collect_event::BonusRewardSource::InitStatus::Done;
    }));
    // Read as soon as the loader reports Done, so the effect package must be bound before that
    // status is set, not some time after.
    EXPECT_EQ(ResourceDataManager::Instance().GetBinderCache(effects) != nullptr, isVote);
    holder->Destroy();
    Step();
  }
}

TEST_F(ElectMypageLooks, ALooksEffectLoadsFromTheSharedPackageUnderItsLayerOrNotAtAll) {
  PackagePrefabElectEventEffect effects;
  // The package has to be loaded first, because the requests below look for their templates in it.
  ASSERT_TRUE(Await(LoadPackage({effects})));
  std::vector<std::shared_ptr<story::IAnimationEntity>> heard;
  const PackagePrefabElectEventEffect::EntityCallback keep(
      Owner::App(),
      [&](std::shared_ptr<story::IAnimationEntity> entity) { heard.push_back(std::move(entity)); });
  const story::SSAnimationInfo glints{"", "glints", "glints", 0};

  // Without a layer to go under, nothing is placed.
  Await(effects.RequestLoadMypageEffectAsync(glints, keep));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0]);

  const Ref<GameObject> layer = Build(R"(<Object layer="5"/>)");
  effects.MasterLayer = layer;
  Await(effects.RequestLoadMypageEffectAsync(glints, keep));
  ASSERT_EQ(heard.size(), 2u);
  ASSERT_TRUE(heard[1]);
  ASSERT_EQ(layer->GetChildren().size(), 1u);
  const GameObject& placed = *layer->GetChildren()[0];
  // The effect takes the layer number of its parent, 5, and sits at the parent's origin.
  EXPECT_EQ(placed.GetLayer(), 5);
  EXPECT_EQ(placed.GetLocalPosition(), Vec3(0, 0, 0));
  EXPECT_TRUE(placed.FindDescendant("LookGlints"));

  // A template that the package lacks: the callback still comes, with nothing.
  Await(effects.RequestLoadMypageEffectAsync({"", "fireworks", "fireworks", 0}, keep));
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_FALSE(heard[2]);
  EXPECT_EQ(layer->GetChildren().size(), 1u);
}

TEST_F(ElectMypageLooks, TheKeepersFigureIsLoadedAfreshEachTimeAndStandsOnTheStoryLayer) {
  const Ref<GameObject> stage = Build(R"(<Object id="Stage" size="750 1334">
    <TouchGameImageLoader _charaLoaderFactory="#Stage" _rawIamgeLoaderFactory="#Stage"
                          _bgLayer="#Bg" _charaLayer="#Figure" _remembersImages="true"
                          _charaDepth="20" _bgDepth="40" _charaRenderLayer="9"/>
    <CharacterImageLoaderFactory/>
    <RawImageLoaderFactory/>
    <Object id="Bg" fill="0"/>
    <Object id="Figure" fill="0"/>
  </Object>)");
  const auto loader = stage->GetComponent<collect_event::touch_game::TouchGameImageLoader>();
  EXPECT_FALSE(loader->CharacterImage());
  Await(loader->Prepare());
  Await(loader->ShowCharacter("keeper_1_stand_a", "smile"));
  const Ref<story::CharacterImage2D> first = loader->CharacterImage();
  ASSERT_TRUE(first);
  // The depth of 20 set on the loader becomes the figure's local z.
  EXPECT_EQ(first->Object().GetLocalPosition().z, 20);
  // Walks the whole subtree, since a child left on another layer would not be drawn with the rest
  // of the figure. It is a std::function because a plain lambda cannot call itself by name.
  const std::function<void(const GameObject&)> onStoryLayer = [&](const GameObject& object) {
    EXPECT_EQ(object.GetLayer(), 9) << object.GetName();
    for (const Ref<GameObject>& child : object.GetChildren()) onStoryLayer(*child);
  };
  onStoryLayer(first->Object());
  // He fades in from nothing, and ends wholly there.
  const auto opacity = [&] { return first->Body->GetMaterial()->GetFloat("_Opaque"); };
  // The opacity is read from the body's material, so this checks that the loader's setter and its
  // fade both reach what is drawn.
  loader->SetCharacterOpacity(0);
  EXPECT_EQ(opacity(), 0);
  Await(loader->FadeIn(0.5f));
  EXPECT_EQ(opacity(), 1);

  // The same keeper again is a new figure in place of the old one.
  Await(loader->ShowCharacter("keeper_1_stand_a", "no"));
  Step();
  const Ref<story::CharacterImage2D> second = loader->CharacterImage();
  ASSERT_TRUE(second);
  // The first reference turns false because its object was destroyed, not reused. Counting the
  // images under Figure then shows that the old one did not stay behind the new.
  EXPECT_FALSE(first);
  EXPECT_EQ(
      stage->FindDescendant("Figure")->GetComponentsInChildren<story::CharacterImage2D>().size(),
      1u);

  // A figure that fails to load leaves none.
  Await(loader->ShowCharacter("nobody", "no"));
  Step();
  EXPECT_FALSE(second);
  EXPECT_FALSE(loader->CharacterImage());
}

}  // namespace
}  // namespace meridian::elect_event

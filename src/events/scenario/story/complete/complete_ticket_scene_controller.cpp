/*
 * Runs the screen that follows a read ticket. Start copies the scene parameter, fetches the route
 * into the root controller's container, loads the packages and fills the texts and gauges.
 * BuildCards then turns the mission, the bonuses, the secret end and the epilogue into _clearInfos
 * and shows the first card. From there _index drives the screen: OnNextReward steps through the
 * cards, and ShowWayOn offers the next card until the last one is up, then the single way on that
 * ChooseWayOn picks.
 */
#include "events/scenario/story/complete/complete_ticket_scene_controller.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "events/common/assets_loader.h"
#include "events/common/frame/event_voices.h"
#include "events/scenario/common/scenario_event_scene.h"
#include "events/scenario/common/utility.h"
#include "events/scenario/scenario_event_entries.h"
#include "events/scenario/scenario_event_manager.h"
#include "events/scenario/story/complete/complete_button_controller.h"
#include "events/scenario/story/complete/route_clear_bonus_view.h"
#include "events/scenario/story/play_story.h"
#include "events/scenario/story/story_root_scene_controller.h"
#include "foundation/background.h"
#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/scene/awaited_work.h"
#include "platform/text/text.h"
#include "resources/resource_data_manager.h"
#include "ui/localize.h"

namespace meridian::scenario_event::story {

MERIDIAN_COMPONENT(ScenarioEventStoryCompleteTicketSceneController);

namespace {

// Finds the route's position in event_chara, or -1 if no entry has the code. BuildCards uses the
// position as the key of the saved secret end flag, so the order of event_chara matters: the third
// entry is looked up under 2.
int RouteIndex(const ScenarioEvent& mst, const std::string& routeCode) {
  for (int index = 0; index < std::ssize(mst.event_chara); ++index) {
    if (mst.event_chara[index].event_route_cd == routeCode) return index;
  }
  return -1;
}

}  // namespace

Task<RewardTables> RewardTables::Build(Response masters) {
  // The reply is moved into the closure, so the background work owns what it reads and shares
  // nothing with the waiting routine.
  auto building = StartInBackground([reply = std::move(masters)] {
    RewardTables tables;
    tables.presents.Add(reply);
    tables.letters = KeyRows(reply.GetData("letter/mst").Members().GetAsArray("letter/mst"), "cd");
    tables.stories = KeyRows(reply.GetData("story/special").Members().GetAsArray("story/special"),
                             "special_story_cd");
    return tables;
  });
  // Waiting here lets frames go on; the result is taken only once the work is done.
  co_await UntilDone(building);
  co_return building.get();
}

void ScenarioEventStoryCompleteTicketSceneController::Describe(
    Schema<ScenarioEventStoryCompleteTicketSceneController>& schema) {
  using Self = ScenarioEventStoryCompleteTicketSceneController;
  schema.Field("_eventComponent", &Self::_eventComponent);
  schema.Field("_rootSceneController", &Self::_rootSceneController);
  schema.Field("_playStory", &Self::_playStory);
  schema.Field("_completeButtonController", &Self::_completeButtonController);
  schema.Field("_headerImage", &Self::_headerImage);
  schema.Field("backgroundImage", &Self::backgroundImage);
  schema.Field("currentChapterNumberHeaderText", &Self::currentChapterNumberHeaderText);
  schema.Field("currentChapterNumberText", &Self::currentChapterNumberText);
  schema.Field("_message", &Self::_message);
  schema.Field("_gauges", &Self::_gauges);
  schema.Field("_root", &Self::_root);
  schema.Field("_backFrame", &Self::_backFrame);
  schema.Field("_heightSmall", &Self::_heightSmall);
  schema.Field("_heightLarge", &Self::_heightLarge);
  schema.Field("_cardView", &Self::_cardView);
  schema.Field("_letterThumbnail", &Self::_letterThumbnail);
  schema.Handler("OnClickNextSceneButton", &Self::OnClickNextSceneButton);
  schema.Handler("OnClickStoryListButton", &Self::OnClickStoryListButton);
  schema.Handler("OnClickEventMyPageButton", &Self::OnClickEventMyPageButton);
  schema.Handler("OnClickEpilogueButton", &Self::OnClickEpilogueButton);
  schema.Handler("OnNextReward", &Self::OnNextReward);
}

Routine ScenarioEventStoryCompleteTicketSceneController::Start() {
  co_await _eventComponent->UntilReady();
  const auto param = GetSceneParam<SceneParam>();
  // Without a completed ticket there is nothing to show, and the code below reads the ticket
  // freely.
  if (!param || !param->CompleteTicket) co_return;
  // Copied into the member because ShowWayOn needs it again on later taps, and ticket refers into
  // that copy.
  _param = *param;
  const StoryCompleteticket& ticket = *_param.CompleteTicket;
  // The container belongs to the root controller. The event goes in before FetchRoute is handed
  // the container, and the status and story list are read from it only after that succeeds.
  DataContainer& container = _rootSceneController->Container();
  container.scenarioevent = ScenarioEventManager::Instance().ActiveEvent();
  const auto& mst = container.scenarioevent;
  // Both are needed: the first clear of a character, and an event that has an epilogue. A repeated
  // clear announces nothing.
  _unlockEpilogue = ticket.first_chara_clear_flg && mst->epilog_flg;
  if (!co_await FetchRoute(this, container, _param.eventRouteCode)) co_return;
  // The packages of the present pictures are loaded along with the screen's own, before any card
  // is set up with those pictures.
  std::vector<PackageDataRequest> packages = _presentPictures.GetPackages();
  packages.insert(packages.end(),
                  {container.packageTextureScenarioevent, _packageVoiceEvent, _packageChara});
  if (!co_await LoadPackage(packages)) co_return;
  events::UseEventVoices(_packageVoiceEvent);

  const UserStatus& status = container.eventStatus;
  _voiceController =
      std::make_unique<ScenarioEventStoryCompleteVoiceController>(mst, status, ticket.route_end);
  const auto chapter = Utility::CurrentStoryChapter(*mst, status, container.storyList);
  const PackageTextureScenarioevent& package = container.packageTextureScenarioevent;
  events::AssetsLoader::LoadSprite(package, *mst, _headerImage,
                                   "scenes/story/complete_titles/" + _param.eventRouteCode + ".png",
                                   *this);
  events::AssetsLoader::LoadSprite(package, *mst, backgroundImage, "common/bg.png", *this);
  // The chapter may be absent; the number then comes from the ticket and the title stays blank.
  const int number = chapter ? chapter->story_num : ticket.chapter_order_no;
  currentChapterNumberHeaderText->SetText(chapter ? chapter->title : "");
  currentChapterNumberText->SetText(Localize("SCENARIO_EVENT_STORY_CHAPTER_NUMBER_FORMAT", number));
  // A ticket that ends the route names the ending reached; any other names its chapter and ticket
  // numbers.
  _message->SetText(Localize("SCENARIO_EVENT_STORY_COMPLETE_MESSAGE",
                             ticket.route_end
                                 ? Utility::CurrentRouteEndName(*mst, status)
                                 : Localize("SCENARIO_EVENT_STORY_COMPLETE_TICKET_NUMBER",
                                            ticket.chapter_order_no, ticket.ticket_order_no)));
  // The scene may hold more gauge objects than the result has entries, and the surplus is switched
  // off: with five objects and three entries, the objects at 3 and 4 stay dark whatever the
  // entries say.
  const std::vector<bool> gauge = TicketGauge(ticket.ticket_order_no, ticket.last_ticket_order_no);
  for (size_t i = 0; i < _gauges.size(); ++i) {
    _gauges[i]->SetActive(i < gauge.size() && gauge[i]);
  }
  std::vector<const Bonus*> bonuses;
  for (const std::string& code : ticket.route_clear_bonus) {
    // An unknown code is logged and left out, so it costs one bonus and not the whole screen. The
    // list borrows its pointers and owns none of the bonuses.
    if (const Bonus* bonus = BonusFinder::FindByBonusCode(*mst, code)) {
      bonuses.push_back(bonus);
    } else {
      LogWarning("The event knows no route clear bonus {}", code);
    }
  }
  // The masters' reply is read in a frame of its own.
  co_await NextFrame();
  co_await BuildCards(_param, bonuses, chapter);
  // Must follow BuildCards, because it counts _clearInfos; with the list still unfilled it would
  // pass over the remaining cards.
  ShowWayOn();

  _eventComponent->DeleteHeaderUI();
  co_await UIManager::Instance().DeleteHeader();
  co_await UIManager::Instance().CreateFooter();
  // While the screen is still covered: the tap on the next ticket then only starts the reading.
  if (ChooseWayOn(_param, _unlockEpilogue) == WayOn::NextTicket) _preparedStory.Prepare(_playStory);
  // Music and voice are given to Reveal as its callback instead of being started here, ahead of
  // it.
  Reveal({this, [this] {
            _eventComponent->PlayBgm(SoundSceneName);
            _voiceController->PlayVoice();
          }});
}

// Decides first whether there is anything to announce, sizes the frame by that, and only then asks
// for the masters. Cards are added in the order they will be shown: mission, bonuses, secret end,
// epilogue. If the masters do not come, no card is built and ShowWayOn offers the way on at once.
Routine ScenarioEventStoryCompleteTicketSceneController::BuildCards(
    const SceneParam& param, const std::vector<const Bonus*>& bonuses,
    const Option<Story::Chapter>& chapter) {
  const DataContainer& container = _rootSceneController->Container();
  const ScenarioEvent& mst = *container.scenarioevent;
  const UserStatus& status = container.eventStatus;
  // The secret end is announced only after the story's last ticket, when the route's C ending is
  // open and the saved flag for this route is not 1.
  const bool showSecretEnd =
      param.IsLastTicketInStory() && Utility::IsOpenRouteEndC(mst, status, container.storyList) &&
      UserConfig::GetScenarioEventSecretEndIsOpen(RouteIndex(mst, status.event_route_cd)) != 1;
  const bool anything =
      param.IsClearMission || _unlockEpilogue || showSecretEnd || !bonuses.empty();
  // Only the height changes; the width is read back and kept.
  _backFrame->SetSize({_backFrame->GetSize().x, anything ? _heightLarge : _heightSmall});
  if (!anything) co_return;
  auto master = co_await RequestMaster(
      this, {"item/mst", "avatar/mst", "card/mst", "present/mst", "letter/mst", "story/special"});
  if (!master) co_return;
  RewardTables tables = co_await RewardTables::Build(std::move(*master));
  // The presents move to a member because each later ShowCard passes them on. Letters and stories
  // serve only this routine, so references into the local tables are enough.
  _presents = std::move(tables.presents);
  const RowsByCode& letters = tables.letters;
  const RowsByCode& stories = tables.stories;
  // Loaded before the first card, since ShowCard hands the sprite over as it is at that moment.
  _faceThumbnail =
      co_await _packageChara.LoadSprite("/" + status.chara_cd + "/thumbnail/common.png");
  if (showSecretEnd) {
    _secretEndBanner = co_await events::AssetsLoader::LoadSpriteSync(
        container.packageTextureScenarioevent, mst,
        "common/routes/secret/" + status.event_route_cd + "_c.png");
  }
  using Kind = ClearInfo::InfoKind;
  // If no voice matches the timing, the card is still added, without message or voice data.
  if (param.IsClearMission) {
    const auto voice = VoiceIdentification::FindVoiceByTiming(mst, status, "mission_clear");
    _clearInfos.push_back(
        {Kind::Mission, "", voice ? voice->message : "", "", "", voice ? voice->RunData() : ""});
  }
  // One bonus gives a card for each present, letter and story, all under the same headline: two
  // presents and a letter make three cards.
  for (const Bonus* bonus : SortForDisplay(bonuses)) {
    const std::string headLine =
        Localize("SCENARIO_EVENT_STORY_COMPLETE_GOT_BONUS", bonus->bonus_name);
    for (const auto& present : bonus->present_list) {
      // Any type other than avatar or card is shown as an item.
      const Kind kind = present.type == "avatar" ? Kind::Avatar
                        : present.type == "card" ? Kind::Card
                                                 : Kind::Item;
      _clearInfos.push_back({kind, headLine, ClearCardName(_presents, present.present_cd),
                             present.present_cd, Localize("RECEIVABLE_FROM_PBOX"), ""});
    }
    for (const std::string& code : bonus->letter_list) {
      // A code the masters do not hold leaves the title blank but keeps the card, so the player
      // still learns of the letter. The stories below work the same way.
      const auto row = letters.find(code);
      const std::string title = row == letters.end() ? "" : row->second.GetAsString("title");
      _clearInfos.push_back({Kind::Letter, headLine, title, "", Localize("LETTER_SAVED"), ""});
    }
    for (const std::string& code : bonus->special_story_list) {
      const auto row = stories.find(code);
      const std::string title = row == stories.end() ? "" : row->second.GetAsString("title");
      _clearInfos.push_back({Kind::Story, headLine, title, "",
                             Localize("SCENARIO_EVENT_STORY_COMPLETE_GOT_STORY"), ""});
    }
  }
  if (showSecretEnd) {
    _clearInfos.push_back({Kind::SecretEnd,
                           Localize("SCENARIO_EVENT_STORY_COMPLETE_UNLOCK_SECRET_END",
                                    chapter ? Utility::ToEndNameString(mst, *chapter, "c") : ""),
                           "", "", "", ""});
  }
  if (_unlockEpilogue) {
    const auto epilogs =
        mst.event_epilog ? mst.event_epilog->epilog_list : std::vector<EventEpilog::Epilog>();
    for (const auto& epilog : epilogs) {
      // Only the first epilogue of the status's character gets a card. If none matches, no card is
      // added, though _unlockEpilogue still counts in ShowWayOn.
      if (epilog.chara_cd != status.chara_cd) continue;
      _clearInfos.push_back({Kind::Epilogue, "", ReplaceAll(epilog.preview, "<br />", "\n"), "",
                             Localize("SCENARIO_EVENT_STORY_COMPLETE_UNLOCK_EPILOGUE"), ""});
      break;
    }
  }
  // The list can be empty even here, for example when only the epilogue was unlocked and no entry
  // matched, so card 0 is not taken for granted.
  if (!_clearInfos.empty()) ShowCard(0, false);
}

// Puts a new view over the old one and blocks input until it has appeared. The index must lie
// inside _clearInfos; it is not checked here.
void ScenarioEventStoryCompleteTicketSceneController::ShowCard(size_t index, bool transition) {
  const ClearInfo& info = _clearInfos[index];
  const auto view = _cardView.Instantiate<RouteClearBonusView>(_root);
  using Kind = ClearInfo::InfoKind;
  // Mission, present, story and epilogue cards all share the character's face.
  const Sprite& picture = info.Kind == Kind::Letter      ? _letterThumbnail
                          : info.Kind == Kind::SecretEnd ? _secretEndBanner
                                                         : _faceThumbnail;
  view->Setup(info, _presents, _presentPictures, picture);
  // The old view runs its own hiding and is not waited for, so it leaves while the new one comes
  // in.
  if (_currentView) _currentView->StartRoutine(_currentView->HideView());
  _currentView = view;
  UIManager::Instance().InputNG();
  // The view and the flag are parameters, not captures: the coroutine keeps its parameters, while
  // captures would die with the temporary lambda at the first suspension.
  StartRoutine([](Ref<RouteClearBonusView> shown, bool fade) -> Routine {
    co_await shown->Show(fade);
    UIManager::Instance().InputOK();
  }(view, transition));
}

void ScenarioEventStoryCompleteTicketSceneController::ShowWayOn() {
  // The cards decide, not the bonuses: one bonus may bring several of them.
  if (_index + 1 < _clearInfos.size()) {
    return _completeButtonController->SetButtonVisibility(false, false, false, false, true);
  }
  const WayOn way = ChooseWayOn(_param, _unlockEpilogue);
  _completeButtonController->SetButtonVisibility(way == WayOn::NextTicket, way == WayOn::StoryList,
                                                 way == WayOn::EventMyPage, way == WayOn::Epilogue,
                                                 false);
}

// The index moves before ShowWayOn looks at it, so the button changes together with the last card.
void ScenarioEventStoryCompleteTicketSceneController::OnNextReward() {
  if (_index + 1 < _clearInfos.size()) ShowCard(++_index, true);
  ShowWayOn();
}

// Hands over the story that Start prepared under the same ChooseWayOn condition that makes this
// button show.
void ScenarioEventStoryCompleteTicketSceneController::OnClickNextSceneButton() {
  PlayTicket(_playStory, _rootSceneController, _eventComponent,
             _rootSceneController->Container().nextticket.ticket_cd, {}, &_preparedStory);
}

void ScenarioEventStoryCompleteTicketSceneController::OnClickStoryListButton() {
  ScenarioEventStoryRootSceneController::ChangeScene(
      Scene::StoryList, _rootSceneController->Container().eventStatus.event_route_cd);
}

void ScenarioEventStoryCompleteTicketSceneController::OnClickEventMyPageButton() {
  ScenarioEventMypageEntry::ChangeScene();
}

void ScenarioEventStoryCompleteTicketSceneController::OnClickEpilogueButton() {
  // The history is set before the shop is entered, so the hub lies behind the shop and not this
  // finished screen.
  AppSceneManager::Instance().SetSceneHistory("EventScenarioEventMypageScene");
  ScenarioEventEpilogShopEntry::ChangeScene();
}

}  // namespace meridian::scenario_event::story

/*
 * Runs the saved-story scene: the filtered list, the replay of a story and the screen that ends
 * it. Start joins the master's stories with the player's and hands them to the tab view. A row
 * starts a player and hides the list; the player reports back through GoToFinishReading, which
 * puts a completion screen in its place, and that screen returns through ReturnFromCompletion.
 * `_readStory` carries the chosen story across these steps, and `_stories` must stay in step with
 * what the tab view shows.
 */
#include "scenes/collection/saved_stories/collection_saved_story_scene_controller.h"

#include <algorithm>

#include "core/screen.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "resources/resource_data_manager.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/collection/saved_stories/saved_story_complete.h"
#include "scenes/collection/saved_stories/saved_story_player_controller.h"
#include "scenes/collection/saved_stories/saved_story_views.h"
#include "ui/dialogs.h"
#include "ui/foremost_canvas_controller.h"
#include "ui/pickers/chara_picker_controller.h"
#include "ui/pictures.h"

namespace meridian::collection {
namespace {

constexpr char kTitleKey[] = "TITLE_COLLECTION_SAVED_STORY";

}  // namespace

EnumNames<SavedStoryCompletion> NamesOf(SavedStoryCompletion) {
  using enum SavedStoryCompletion;
  return {{"Prologue", Prologue}, {"Pov", Pov}, {"Common", Common},
          {"Event", Event},       {"Buy", Buy}, {"Premium", Premium}};
}

MERIDIAN_COMPONENT(CollectionSavedStorySceneController);

void CollectionSavedStorySceneController::CompletePrefab::Describe(Schema<CompletePrefab>& schema) {
  schema.Field("Screen", &CompletePrefab::Screen);
  schema.Field("Prefab", &CompletePrefab::Prefab);
}

void CollectionSavedStorySceneController::Describe(
    Schema<CollectionSavedStorySceneController>& schema) {
  using Self = CollectionSavedStorySceneController;
  schema.Field("_tabView", &Self::_tabView);
  schema.Field("_list", &Self::_list);
  schema.Field("_imageFilter", &Self::_imageFilter);
  schema.Field("_playSavedStory", &Self::_playSavedStory);
  schema.Field("_completePrefabs", &Self::_completePrefabs);
  schema.Handler("OnSelectCharaButton", &Self::OnSelectCharaButton);
}

Routine CollectionSavedStorySceneController::Start() {
  // Comes first, because the filter picture below is loaded from this package.
  if (!co_await LoadPackage({_packageChara})) co_return;  // A notice leads back to the title.
  const auto replies = co_await RequestUserAndMaster(this, {"story/listspecial", "user/statusmin"},
                                                     {"story/special", "chara/mst"});
  if (!replies) co_return;

  // The filter starts at the character in the player's status, with "1000" turned into "1001", the
  // one code that stands for both common ones.
  _selectCharaCode = SavedStory::GetSelectCharaCode(
      replies->user.GetObject("user/statusmin").GetAsString("chara_cd"));
  int tabIndex = 0;
  if (const auto param = GetSceneParam<CollectionSavedStoryEntry::SceneParam>()) {
    // An entry without a character keeps the filter from the status, yet its tab still counts.
    if (!param->charaCode.empty()) _selectCharaCode = param->charaCode;
    tabIndex = param->tabIdx;
  }
  _stories = SavedStory::List(
      replies->master.GetRows("story/special"),
      replies->user.GetObject("story/listspecial").GetAsArray<JsonObject>("story_list"),
      replies->user.GetTimestamp());
  _tabView->SetData(_stories, _selectCharaCode);
  _tabView->SwitchTab(tabIndex);
  // Taken from the stories on offer, so the picker lists no keeper whose filter would be empty.
  _charaCodes = SavedStory::ListCharaCodes(_stories);

  LoadFilterPicture(_selectCharaCode);
  co_await SetUpHeader(kTitleKey);
  Reveal();
}

void CollectionSavedStorySceneController::LoadFilterPicture(const std::string& charaCode) {
  // "0" has a picture of its own, for all of them. A quick second choice wins over the first.
  LoadPicture(_imageFilter, _packageChara, "/" + charaCode + "/collection/filter.png");
}

void CollectionSavedStorySceneController::OnSelectCharaButton() {
  const auto picker = CreateDialog<CharaPickerController>("Prefabs/CharaPicker");
  picker->OnClickSelect.AddListener(this, &CollectionSavedStorySceneController::SelectCharaPicker);
  // Each press creates a new picker, so a dismissed one has to be destroyed or they would pile up.
  picker->OnDismiss.AddListener(picker, [picker] { picker->Object().Destroy(1); });
  picker->Show(this, _charaCodes, _selectCharaCode, /*isEnableCommon=*/true);
}

void CollectionSavedStorySceneController::SelectCharaPicker(const std::string& code) {
  if (code == std::to_string(CharaPickerController::None)) return;  // Nothing chosen yet.
  _selectCharaCode = code;
  LoadFilterPicture(code);
  // The tab view holds a filter of its own, so it has to be told as well; `_selectCharaCode` only
  // marks the choice for the next picker.
  _tabView->SelectCharaPicker(code);
}

void CollectionSavedStorySceneController::OnReadSaveStoryButton(const SavedStory& story) {
  // Kept as a copy, because FinishReading needs the ticket and the type long after the row's call
  // has returned.
  _readStory = story;
  for (SavedStory& each : _stories) {
    // The mark changes here at once, while the server hears of the reading only in FinishReading,
    // when the story has ended.
    if (each.SpecialStoryCode == story.SpecialStoryCode) each.ReadFlag = true;
  }
  // The rows are drawn again when the list shows once more, without the unread mark.
  _tabView->UpdateStories(_stories);
  const Ref<GameObject> player = _playSavedStory.Instantiate(&Object());
  player->GetComponentInChildren<SavedStoryPlayerController>()->Play(story.TicketCode, this);
  _list->SetActive(false);
}

void CollectionSavedStorySceneController::GoToFinishReading(Ref<GameObject> player) {
  // The routine is started on this controller and not on the player, since it destroys the player
  // on its way.
  StartRoutine(FinishReading(player));
}

Routine CollectionSavedStorySceneController::FinishReading(Ref<GameObject> player) {
  UIManager::Instance().InputNG();
  // The screen is covered before the player goes, so that the swap is not seen.
  co_await CoverScreen();
  if (player) player->Destroy();
  // Reports the ticket as read before any completion screen is created; if the request fails, none
  // is.
  const auto reply =
      co_await RequestUser(this, {{"story/readspecial", {{"ticket_cd", _readStory.TicketCode}}}});
  if (!reply) co_return;  // A notice leads back to the title.

  const SavedStoryCompletion screen = ChooseCompletion(_readStory);
  // The prefabs are a list set up in the scene, so a kind of screen may have no entry.
  const auto entry = std::ranges::find(_completePrefabs, screen, &CompletePrefab::Screen);
  if (entry == _completePrefabs.end()) {
    LogError("No screen ends a story of the type {}", _readStory.TypeIndex);
    // The player is already gone here, so the list comes back instead. The empty reference means
    // that there is no screen to destroy.
    co_return co_await ShowList({});
  }
  const Ref<GameObject> complete = entry->Prefab.Instantiate(&Object());
  const auto controller = complete->GetComponentInChildren<SavedStoryCompleteController>();
  // The fresh screen knows neither its story nor its scene. The ticket tells it the first, and
  // SetBackScene lets its closing lead back to this list.
  controller->TicketCode = _readStory.TicketCode;
  controller->SetBackScene(this);
}

void CollectionSavedStorySceneController::ReturnFromCompletion(Ref<GameObject> screen) {
  StartRoutine(ShowList(screen));
}

// Brings the list back under cover, both after a completion screen and when none was found. The
// header is set up again with this scene's title before the screen is revealed.
Routine CollectionSavedStorySceneController::ShowList(Ref<GameObject> screen) {
  UIManager::Instance().InputNG();
  co_await CoverScreen();
  if (screen) screen->Destroy();
  _list->SetActive(true);
  co_await SetUpHeader(kTitleKey);
  Reveal();
}

}  // namespace meridian::collection

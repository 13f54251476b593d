/*
 * Builds the chapter list screen and answers its simpler taps: the voice button and the letters.
 * `Start` runs the loading in a fixed order, chapters first, then pictures, then the views, and
 * reveals the screen at the end. The chapter statuses, story list and letter signature gathered on
 * the way are shared state that the later handlers read. A failed load ends `Start` early, before
 * any view is filled.
 */
#include "scenes/story/chapters/story_list_controller_base.h"

#include <algorithm>

#include "core/screen.h"
#include "core/title/required_data.h"
#include "core/ui_manager/footer_controller.h"
#include "core/user/user_config.h"
#include "foundation/log.h"
#include "foundation/sequences.h"
#include "net/request.h"
#include "net/response_cache.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "scenes/collection/modal_letter_popup_controller.h"
#include "scenes/home/my_page_scene.h"
#include "scenes/story/chapters/chapter_loaders.h"
#include "scenes/story/chapters/views/chapter_view_controller.h"
#include "scenes/story/missions/love_point_gauge.h"
#include "scenes/story/missions/mission_controller.h"
#include "scenes/story/missions/mission_requests.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/voice_master.h"
#include "story/content/requests/story_list.h"
#include "story/content/requests/story_validate.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

// What the list shows. story_list_play.cpp has the ways from a tap to a reading.
namespace meridian::story {
namespace {

// Tells the server that a letter was read. The reply is not examined, so a failure here does not
// reach the letter on screen.
Routine MarkAsRead(Owner owner, std::int64_t userLetterId) {
  co_await RequestUser(owner, {{"letter/read", {{"user_letter_id", userLetterId}}}});
}

}  // namespace

void StoryListControllerBase::Describe(Schema<StoryListControllerBase>& schema) {
  using Self = StoryListControllerBase;
  // The quoted names are the link to the templates: a field or handler renamed here has to be
  // renamed there too.
  schema.Element();
  schema.Field("_faceImage", &Self::_faceImage);
  schema.Field("_chapterNo", &Self::_chapterNo);
  schema.Field("_previewText", &Self::_previewText);
  schema.Field("_charaName", &Self::_charaName);
  schema.Field("DialogRoot", &Self::DialogRoot);
  schema.Field("_listView", &Self::_listView);
  schema.Field("_lovePointGauge", &Self::_lovePointGauge);
  schema.Field("_downloader", &Self::_downloader);
  schema.Field("MissionMasterApi", &Self::MissionMasterApi);
  schema.Field("_completeMission", &Self::_completeMission);
  schema.Field("Factory", &Self::Factory);
  schema.Field("_validator", &Self::_validator);
  schema.Field("_unlockPovStory", &Self::_unlockPovStory);
  schema.Field("_letterPopupPrefab", &Self::_letterPopupPrefab);
  schema.Field("_autoScrollSeconds", &Self::_autoScrollSeconds);
  schema.Field("SmallerSize", &Self::SmallerSize);
  schema.Handler("OnPlayVoiceButton", &Self::OnPlayVoiceButton);
  schema.Handler("OnPov", &Self::OnPov);
  schema.Handler("OnPremiumStory", &Self::OnPremiumStory);
  schema.Handler("ReadLetter", &Self::ReadLetter);
}

Routine StoryListControllerBase::Start() {
  IUIManager& ui = UIManager::Instance();
  ui.InputNG();
  co_await CoverScreen();
  DialogController = GetDialogController();
  // Without chapters there is nothing to show, so the reader is sent to the home page instead of
  // the list.
  if (!co_await LoadChapters()) {
    MyPageScene::ChangeScene();
    co_return;
  }
  co_await ui.CreateFooter();
  // No scene change here: when the pictures are not ready, a notice is already leading to the
  // title.
  if (!co_await LoadPictures()) co_return;

  _charaName->SetText(Api->GetCharacterName());
  _lovePointGauge->ShowLovePoint(UserStoryList.love_p1, UserStoryList.love_p2);
  _listView->AddChapters(ChapterStatuses);
  _listView->GetChapterSelectEvent().AddListener(this, &StoryListControllerBase::OnChapterSelected);
  co_await PrepareMission();

  // Falls back on the first chapter when none is marked current. `front()` is evaluated in either
  // case, which is valid because `LoadChapters` has refused an empty list.
  const UserChapterStatus current =
      FirstOption(ChapterStatuses, std::mem_fn(&UserChapterStatus::IsCurrent))
          .GetOrElse(ChapterStatuses.front());
  SetFaceAndPreviewText(current);
  co_await SetUpFooter();
  // Chapter numbers count from 1 and list positions from 0, so chapter 5 is centred at position 4.
  co_await _listView->Centering(current.Number() - 1, 0);
  co_await OnStart();

  ui.Footer()->SetInteractable(true);
  // The voice and the offer to resume are handed to `Reveal` as its callback instead of running
  // here, behind the cover.
  Reveal({this, [this] {
            StartRoutine(PlayStartVoice());
            DisplaySuspenedStoryDialog();
          }});
}

Task<bool> StoryListControllerBase::LoadChapters() {
  // The two requests and the voice master are all started before the wait below, so they load side
  // by side.
  Api = AddApiComponents();
  Api->Request();
  MissionMasterApi->Request();
  _voiceMaster = Object().AddComponent<VoiceMaster>();
  co_await While(
      [this] { return Api->IsBusy() || MissionMasterApi->IsBusy() || !_voiceMaster->IsReady(); });
  if (!Api->IsSucceeded() || !MissionMasterApi->IsSucceeded()) co_return false;

  // Has to be set before `KnowsCurrentMission`, which looks up the `mission_cd` of this member.
  UserStoryList = Api->GetUserStoryList();
  if (!co_await KnowsCurrentMission()) co_return false;
  ExistsMission = UserStoryList.ExistsMission();
  // Joins the chapters with the reader's progress, letters and missions. It comes after the
  // mission check because that may have fetched the mission master anew.
  ChapterStatuses = CreateUserChapterStatusListService::CreateList(
      Api->GetStoryChapters(), UserStoryList, Api->GetLetters(), MissionMasterApi->GetResult(),
      IsCollectionMode());
  if (ChapterStatuses.empty()) LogError("The story of {} has no chapter", UserStoryList.chara_cd);
  co_return !ChapterStatuses.empty();
}

/// A cached master that lacks the current mission would offer the ticket behind it at every visit,
/// which the server refuses: the server is asked again, and a master that still lacks it reported.
Task<bool> StoryListControllerBase::KnowsCurrentMission() {
  // A reader without a current mission passes at once. Otherwise the mission must be in the
  // master, and the steps below run only when it is not.
  if (!UserStoryList.ExistsMission() || FindCurrentMission()) co_return true;
  // Clears every cached response, not just the mission master's. Without this the next request
  // could be answered by the same stale copy.
  ResponseCacheManager::DeleteCacheAll();
  co_await MissionMasterApi->Request();
  if (!MissionMasterApi->IsSucceeded()) co_return false;
  // The second lookup decides: found now, the cache was merely old; still absent, the missing data
  // is reported and loading fails.
  if (FindCurrentMission()) co_return true;
  ReportMissingData(MissionMaster::MissionMasterAction);
  co_return false;
}

Task<bool> StoryListControllerBase::LoadPictures() {
  const std::string charaCode = UserStoryList.chara_cd;
  co_await _downloader->Download(charaCode);
  if (!_downloader->IsReady()) co_return false;

  // The letters are held by code, so the partner is compared with the entry's value, not its key.
  const auto isFromPartner = [&](const auto& entry) { return entry.second.CharaCode == charaCode; };
  // The signature is loaded only if at least one received letter is from this partner; otherwise
  // `LetterSignature` is left as it was.
  if (std::ranges::any_of(Api->GetLetters().Letters, isFromPartner)) {
    story_list::LetterSignatureLoader loader(_downloader->FindPackage<PackageTextureChara>(),
                                             charaCode);
    // The loader is a local object, so its routine has to finish before the signature is taken and
    // the loader goes.
    co_await loader.Load();
    LetterSignature = loader.GetSignature();
  }
  co_return true;
}

// Needs the downloaded face, so it must not run before `LoadPictures` has succeeded.
void StoryListControllerBase::SetFaceAndPreviewText(const UserChapterStatus& status) {
  _listView->SetPromptVisible(status);
  SetPicture(_faceImage, _downloader->GetFaceImage());
  // The native size depends on the picture just set, and the smaller size of collection mode
  // replaces it. In another order the later call would undo the earlier one.
  _faceImage->SetNativeSize();
  if (IsCollectionMode()) _faceImage->Object().SetSize(Vec2(SmallerSize));
  _chapterNo->SetText(Localize("CHAPTER_CELL_TITLE", status.Number()));
  _previewText->SetText(status.PreviewText());
}

Routine StoryListControllerBase::PlayStartVoice() {
  co_await Seconds(DelaySecondsToPlayVoiceOnStart);
  // A voice that began during the delay, for instance because the reader pressed the button, is
  // not interrupted.
  if (!GetSound().IsPlaying(SoundChannelKind::Voice)) OnPlayVoiceButton();
}

// Empty when the list has no current chapter.
Option<std::string> StoryListControllerBase::GetVoiceForFaceThumbnail(
    const ChapterViewController& listView) const {
  return listView.GetCurrent().Map([](const auto& status) { return status.Master.voice.voice_cd; });
}

void StoryListControllerBase::OnPlayVoiceButton() {
  const auto code = GetVoiceForFaceThumbnail(*_listView);
  // Nothing is spoken if there is no current chapter or if the voice master does not know its
  // code.
  const auto voice = code ? _voiceMaster->Find(*code) : std::nullopt;
  if (voice) voice->Speak();
}

void StoryListControllerBase::ReadLetter(Ref<ChapterViewCell> cell) {
  const std::string& code = cell->GetChapterStatus().Master.letter.letter_cd;
  // The cell only names the letter by its master code; the received copy, with the id that the
  // server needs, is looked up among the reader's letters.
  const auto letter = GetOption(Api->GetLetters().Letters, code);
  if (!letter) return LogError("The letter {} has not been received", code);
  // Starts the request without waiting for it, so the letter opens at once.
  SendReadLetter(*letter);
  ShowLetterModal(*letter);
}

// Takes the letter by value, since the signature is added to it and the received copy should stay
// unchanged.
void StoryListControllerBase::ShowLetterModal(collection::Letter letter) {
  letter.TextureCharaSign = LetterSignature;
  // The popup is created at the first letter and used again for later ones.
  if (!_letterPopup) {
    _letterPopup = CreateDialog<collection::ModalLetterPopupController>(_letterPopupPrefab);
  }
  _letterPopup->ShowLetter(letter, UserConfig::GetNickname());
}

void StoryListControllerBase::SendReadLetter(const collection::Letter& letter) {
  StartRoutine(MarkAsRead(this, letter.UserLetterID));
}

Option<UserChapterStatus> StoryListControllerBase::FindChapter(
    const std::string& chapterCode) const {
  // Gives the first chapter with this code, or an empty option when none has it.
  return FirstOption(ChapterStatuses,
                     [&](const auto& status) { return status.ChapterCode() == chapterCode; });
}

Option<models::Mission> StoryListControllerBase::FindCurrentMission() const {
  // Reads both the mission master and `UserStoryList`, so it is meaningful only once both have
  // loaded.
  return MissionMasterApi->Find(UserStoryList.mission_cd);
}

}  // namespace meridian::story

#pragma once

#include <string>
#include <vector>

#include "scenes/mission/mission.h"
#include "scenes/story/chapters/confirm_dialog_controller.h"
#include "story/content/ticket_progression.h"

namespace meridian {
class Image;
class Text;
class VoiceMaster;
}  // namespace meridian

namespace meridian::collection {
class ModalLetterPopupController;
}

namespace meridian::story {

class AbstractStoryListRequest;
class ChapterViewCell;
class ChapterViewController;
class CompleteMission;
class LovePointGauge;
class MissionControllerFactory;
class MissionMaster;
class StoryValidate;
class UnlockPovStory;

namespace story_list {
class PackageDownloader;
}

/// Base of every chapter list: it loads a partner's chapters, shows them, and turns a tap into a
/// reading. A subclass says what is requested, what may be read and how a reading starts. In a
/// template its tag is the root: `<YourList style="chapter-list"/>`.
class StoryListControllerBase : public Component {
 public:
  static constexpr float DelaySecondsToPlayVoiceOnStart = 0.3f;

  static void Describe(Schema<StoryListControllerBase>& schema);

  // The screen's buttons.
  void OnPlayVoiceButton();
  void OnChapterSelected(const UserChapterStatus& status);
  void OnPov(Ref<ChapterViewCell> cell);
  void OnPremiumStory(Ref<ChapterViewCell> cell);
  /// Shows the row's letter and marks it as read.
  virtual void ReadLetter(Ref<ChapterViewCell> cell);

  // The dialogs' answers.
  void OnConfirmCurrent(ConfirmDialogResult result);
  void OnConfirmSelectRoute(ConfirmDialogResult result, const std::string& route);
  void OnConfirmPov(ConfirmDialogResult result, const std::string& ticketCode);
  void OnConfirmPremium(ConfirmDialogResult result, const std::string& ticketCode);

 protected:
  using CostResult = VerifyStoryCostService::Result;

  virtual bool IsCollectionMode() const { return true; }
  /// A code of the voice master.
  virtual Option<std::string> GetVoiceForFaceThumbnail(const ChapterViewController& listView) const;
  /// Runs last before the screen is uncovered.
  virtual Routine OnStart() { co_return; }
  /// True when it has opened a resume dialog itself.
  virtual bool ShowPremiumStoryResume(const TicketProgression&) { return false; }
  virtual Ref<AbstractStoryListRequest> AddApiComponents() = 0;
  /// May show a mission's panel.
  virtual Routine PrepareMission() = 0;
  virtual Option<TicketProgression> LoadSuspendedData() const = 0;
  virtual bool IsPlayable(const UserChapterStatus& status) const = 0;
  virtual bool IsSelectingRoute() const = 0;
  virtual CostResult VerifyNormalStoryPlayable(const UserChapterStatus& status) const;
  virtual CostResult VerifyPovStoryPlayable(const UserChapterStatus& status) const;
  /// The line with which a dialog announces the chapter's letter.
  virtual Option<Voice> FindVoice(const std::string& charaCode,
                                  const UserChapterStatus& status) const = 0;
  virtual Ref<ConfirmDialogController> GetDialogController() const = 0;
  virtual void GotoPlayScene(std::string ticketCode, Option<std::string> sceneCode,
                             std::string route) = 0;
  virtual void GotoPovPlayScene(std::string ticketCode, Option<std::string> sceneCode,
                                bool isJustPurchased) = 0;
  virtual void GotoPremiumPlayScene(std::string ticketCode, Option<std::string> sceneCode) = 0;

  void SetFaceAndPreviewText(const UserChapterStatus& status);
  /// The dialog that suits the chapter's cost. With a route, agreeing also decides on that route.
  void OpenPlayDialog(const UserChapterStatus& status, Option<std::string> decidingRoute);
  void DisplaySuspenedStoryDialog();
  Option<DialogLetterInfo> GetLetterInfo(const UserChapterStatus& status) const;
  void ShowLetterModal(collection::Letter letter);
  void SendReadLetter(const collection::Letter& letter);
  Option<UserChapterStatus> FindChapter(const std::string& chapterCode) const;
  Option<models::Mission> FindCurrentMission() const;
  Holdings GetHoldings() const { return Holdings::Of(UserStoryList); }
  Ref<StoryValidate> GetValidator() const { return _validator; }

  Ref<GameObject> DialogRoot;
  Ref<MissionMaster> MissionMasterApi;
  Ref<MissionControllerFactory> Factory;
  Ref<ConfirmDialogController> DialogController;
  Ref<AbstractStoryListRequest> Api;
  story::UserStoryList UserStoryList;
  std::vector<UserChapterStatus> ChapterStatuses;
  bool ExistsMission = false;

 private:
  Routine Start() override;
  Task<bool> LoadChapters();
  Task<bool> KnowsCurrentMission();
  Task<bool> LoadPictures();
  Routine PlayStartVoice();

  Routine MoveToChapter(UserChapterStatus status);
  void ShowConfirmDialog(const UserChapterStatus& status);
  void OnConfirmMission(ConfirmDialogResult result);
  /// Acts on the answers that start no reading. True when the answer does start one.
  bool WantsToRead(ConfirmDialogResult result);
  Routine RefreshUserStoryList();
  Routine SelectRoute(ConfirmDialogResult result, std::string route);
  Routine Play(bool useGem, std::string ticketCode, Option<std::string> sceneCode,
               std::string route);
  Routine PlayPov(ConfirmDialogResult result, std::string ticketCode,
                  Option<std::string> sceneCode);
  Routine PlayPremium(std::string ticketCode);
  void OnResume(ConfirmDialogResult result);

  Ref<Image> _faceImage;
  Ref<Text> _chapterNo;
  Ref<Text> _previewText;
  Ref<Text> _charaName;
  Ref<ChapterViewController> _listView;
  Ref<LovePointGauge> _lovePointGauge;
  Ref<story_list::PackageDownloader> _downloader;
  Ref<CompleteMission> _completeMission;
  Ref<StoryValidate> _validator;
  Ref<UnlockPovStory> _unlockPovStory;
  Template _letterPopupPrefab;
  float _autoScrollSeconds = 0.25f;
  float SmallerSize = 200;
  Ref<VoiceMaster> _voiceMaster;
  Ref<collection::ModalLetterPopupController> _letterPopup;
  Sprite LetterSignature;
};

}  // namespace meridian::story

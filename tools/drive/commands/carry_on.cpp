#include <set>

#include "platform/input/input.h"
#include "platform/input/keyboard_focus.h"
#include "tools/drive/command.h"
#include "tools/drive/hand.h"
#include "tools/drive/selector.h"
#include "ui/views/grid_view.h"
#include "ui/views/list_view.h"
#include "ui/views/paged_grid_view.h"

namespace meridian::drive {
namespace {

constexpr float kPauseSeconds = 0.2f;
/// In the game's seconds: for the whole way, and before a screen with no way on is left.
constexpr double kPatienceSeconds = 400;
constexpr double kRetreatSeconds = 5;
constexpr int kMostRepeats = 20;

/// What leads along the main road, the most pressing first. The prologue is skipped. A mission is
/// challenged once it shows its button, which it does when its points are there.
const std::vector<std::string> kWaysOn = {
    "ForceNotice/NoticeButton",
    // The title and the download.
    "Attention1", "Attention2", "TermsModal/Agree", "TermsModal/Retry", "StartButton",
    "DownloadButton", "SkipOk",
    // The name and the prologue.
    "StartStoryButton", "ConfirmButton", "SubmitButton", "NameField", "ConfirmSkipButton",
    "SkipButton", "ResumeButton",
    // What greets the player.
    "TutorialNext", "TutorialClose", "LoginBonusCloseButton", "NewsModal/Close", "New48CloseButton",
    "RoundCloseButton", "FeverClose",
    // A look saved in a dressing room, whose word of it covers the screen until tapped.
    "FinishedDisplay",
    // The partner and his story.
    "SkipNoticeOk", "ComicClose", "FarewellNext", "CompleteNext", "ChooseButton", "ChangeButton",
    "Chara_12", "ComicPages", "OkButton", "ConfirmYes", "Answer0", "MissionStart",
    "ChallengeButton", "NextButton", "StoryButton", "Latest", "StoryScreen"};

/// A keeper must be chosen before the partner's dressing room can be left: the button first, so
/// that it is pressed once a keeper is. The store's sheet and the offers of stamina are declined:
/// nothing is bought on the way. A notice whose one button is a plain Ok is closed by it; a
/// dialog that can also be cancelled is cancelled, the sign-in switch's too. An event's result,
/// reward or guide is closed, and the touch game is left.
const std::vector<std::string> kWaysBack = {"TitleButton",
                                            "CancelButton",
                                            "StoreSheet/Cancel",
                                            "Cancel",
                                            "CancelBind",
                                            "CloseLetter",
                                            "CloseViewer",
                                            "CloseButton",
                                            "Close",
                                            "CompleteOk",
                                            "Ok",
                                            "MessageDialog/Yes",
                                            "Determine",
                                            "VoteResultOk",
                                            "RewardOk",
                                            "ResultOk",
                                            "QuitButton",
                                            "QuitYes",
                                            "GuideOk",
                                            "GuideClose",
                                            "ChangedGuideClose",
                                            "SelectedClose",
                                            "BonusGetClose",
                                            "MissionClear",
                                            "GuideNext",
                                            "Chara1",
                                            "MyPageButton",
                                            "ListBackButton",
                                            "LeaveButton",
                                            "BackButton",
                                            "MenuButton"};

/// Whether it lies in a row or cell of a list or grid, whose buttons act on that row: a row's
/// withdrawal may be named as a dialog's cancel button is.
bool IsInRow(const GameObject& object) {
  for (Ref<GameObject> above = object.GetParent(); above; above = above->GetParent()) {
    if (above->GetComponent<ListViewBase>() || above->GetComponent<GridViewBase>() ||
        above->GetComponent<PagedGridViewBase>()) {
      return true;
    }
  }
  return false;
}

enum class Within { Anywhere, OutsideRows };

Aim AimAtFirst(const std::vector<std::string>& targets, Within within = Within::Anywhere) {
  // Most targets are absent, and one look at the names tells which.
  std::set<std::string> names;
  for (const Ref<GameObject>& object : ListShown()) names.insert(object->GetName());
  for (const std::string& target : targets) {
    if (!names.contains(target.substr(target.rfind('/') + 1))) continue;
    const std::vector<Ref<GameObject>> found = Select(target);
    for (const Ref<GameObject>& object : found) {
      if (within == Within::OutsideRows && IsInRow(*object)) continue;
      if (const Aim aim = AimAt(*object); aim.point) return aim;
    }
  }
  return {};
}

void Press(Journey& journey, const Aim& aim) {
  LogInfo("carry-on: {}", aim.object->GetPath());
  journey.CheckScreen();
  Tap(journey, *aim.point, 0);
  if (KeyboardFocus::Get().GetHolder()) Input::Get().Feed(TypedInput{"艾琳"});
}

/// "until CONDITION": plays on from wherever the game stands, as a player who knows the way.
void CarryOn(Journey& journey, const Arguments& words) {
  const Arguments condition = words.From(words.Find("until") + 1);
  const double end = Time::Now() + kPatienceSeconds;
  double retreat = Time::Now() + kRetreatSeconds;
  Verdict verdict;
  std::string pressed;
  int repeats = 0;
  while (!(verdict = CheckCondition(journey, condition)).holds) {
    if (Engine::Get().IsQuitRequested()) throw Failure("the game has quit");
    if (Time::HasReached(end)) throw Failure("the way does not lead there: " + verdict.found);
    Aim aim = AimAtFirst(kWaysOn);
    // A way on that leads nowhere, such as a chapter that cannot be opened from where it is
    // listed, is given up for a way back. Only the story itself is tapped on and on.
    const bool isStuck = aim.point && aim.object->GetPath() == pressed &&
                         aim.object->GetName() != kWaysOn.back() && repeats >= kMostRepeats;
    if (isStuck || (!aim.point && Time::HasReached(retreat))) {
      aim = AimAtFirst(kWaysBack, Within::OutsideRows);
    }
    if (aim.point) {
      repeats = aim.object->GetPath() == pressed ? repeats + 1 : 0;
      pressed = aim.object->GetPath();
      Press(journey, aim);
      retreat = Time::Now() + kRetreatSeconds;
    }
    journey.Advance(kPauseSeconds);
  }
}

const Command kCarryOn("carry-on", CarryOn);

}  // namespace
}  // namespace meridian::drive

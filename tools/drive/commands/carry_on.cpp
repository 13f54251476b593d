#include <set>

#include "platform/input/input.h"
#include "platform/input/keyboard_focus.h"
#include "tools/drive/command.h"
#include "tools/drive/hand.h"
#include "tools/drive/selector.h"

namespace meridian::drive {
namespace {

constexpr float kPauseSeconds = 0.2f;
/// In the game's seconds: for the whole way, and before a screen with no way on is left.
constexpr double kPatienceSeconds = 400;
constexpr double kRetreatSeconds = 5;

/// What leads along the main road, the most pressing first. The prologue is skipped.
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
    "RoundCloseButton",
    // The partner and his story.
    "SkipNoticeOk", "ComicClose", "FarewellNext", "CompleteNext", "ChooseButton", "ChangeButton",
    "Chara_12", "ComicPages", "OkButton", "ConfirmYes", "Answer0", "NextButton", "StoryButton",
    "Latest", "StoryScreen"};

const std::vector<std::string> kWaysBack = {"TitleButton", "CancelButton", "CloseLetter",
                                            "CloseButton", "Close",        "MyPageButton",
                                            "BackButton",  "MenuButton"};

Aim AimAtFirst(const std::vector<std::string>& targets) {
  // Most targets are absent, and one look at the names tells which.
  std::set<std::string> names;
  for (const Ref<GameObject>& object : ListShown()) names.insert(object->GetName());
  for (const std::string& target : targets) {
    if (!names.contains(target.substr(target.rfind('/') + 1))) continue;
    const std::vector<Ref<GameObject>> found = Select(target);
    for (const Ref<GameObject>& object : found) {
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
  while (!(verdict = CheckCondition(journey, condition)).holds) {
    if (Engine::Get().IsQuitRequested()) throw Failure("the game has quit");
    if (Time::HasReached(end)) throw Failure("the way does not lead there: " + verdict.found);
    Aim aim = AimAtFirst(kWaysOn);
    if (!aim.point && Time::HasReached(retreat)) aim = AimAtFirst(kWaysBack);
    if (aim.point) {
      Press(journey, aim);
      retreat = Time::Now() + kRetreatSeconds;
    }
    journey.Advance(kPauseSeconds);
  }
}

const Command kCarryOn("carry-on", CarryOn);

}  // namespace
}  // namespace meridian::drive

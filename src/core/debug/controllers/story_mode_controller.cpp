/*
 * Turns a typed ticket code and scene number into a story play. The button starts a fade-out, and
 * its callback, Play, reads the fields and hands them to PlayStory along with the player's name
 * and this object as the caller to hide.
 */
#include "core/debug/controllers/story_mode_controller.h"

#include "core/debug/controllers/story_player_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "platform/controls/text_input.h"

namespace meridian::debug {
namespace {

constexpr char kUnnamedPlayer[] = "デバッグさん";

}  // namespace

MERIDIAN_COMPONENT(StoryModeController);

// "abc" and "7" give "abc_007". Three digits are the least, not the most: "1234" gives "abc_1234".
std::string MakeSceneCode(std::string_view ticketCode, std::string_view sceneNumber) {
  const auto number = ParseInt(sceneNumber);
  return number ? Format("{0}_{1:D3}", std::string(ticketCode), *number) : "";
}

void StoryModeController::Describe(Schema<StoryModeController>& schema) {
  schema.Field("_inputField", &StoryModeController::_inputField);
  schema.Field("_sceneNumber", &StoryModeController::_sceneNumber);
  schema.Field("_storyPlayScreenPrefab", &StoryModeController::_storyPlayScreenPrefab);
  schema.Handler("OnPlayStoryButton", &StoryModeController::OnPlayStoryButton);
}

// Also runs when a finished play shows this object again, which undoes the lock set by
// OnPlayStoryButton.
void StoryModeController::OnEnable() {
  _inputField->SetInteractable(true);
  _inputField->SetText("");
}

void StoryModeController::OnPlayStoryButton() {
  // Play reads the ticket code only after the fade, so the field is locked to keep the text as it
  // was at the press.
  _inputField->SetInteractable(false);
  UIManager::Instance().FadeOut({this, &StoryModeController::Play});
}

void StoryModeController::Play() {
  const std::string ticketCode = _inputField->GetText();
  const std::string name = UserConfig::GetNickname();
  PlayStory(_storyPlayScreenPrefab, ticketCode, name.empty() ? kUnnamedPlayer : name, &Object(),
            MakeSceneCode(ticketCode, _sceneNumber->GetText()));
}

}  // namespace meridian::debug

/*
 * Plays one ticket in place of the caller's screen, with a band for the scene code and one for the
 * last error. PlayStory instantiates the player and calls Play, which stores the arguments, lays
 * out the bands, hides the caller and disables the main camera. The overrides supply the base
 * class with the codes, the name and the command provider. Log lines and scene starts update the
 * two labels. Error, return, finish and the finish button all lead to EndPlayStory, which restores
 * what Play switched off.
 */
#include "core/debug/controllers/story_player_controller.h"

#include "core/debug/tools/gui_style_factory.h"
#include "core/debug/tools/log_feed.h"
#include "core/screen.h"
#include "foundation/text/strings.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/engine.h"
#include "platform/text/text.h"
#include "story/content/playback/story_player_controller_base.h"
#include "story/content/scene/story_scene.h"

namespace meridian::debug {
namespace {

// The base counts letters across the screen's width, so a larger one gives smaller text: on a
// screen 1000 pixels wide, 40 gives 25 pixels and 50 gives 20.
constexpr float kSceneCodeFontBase = 40;
constexpr float kErrorFontBase = 50;
/// In screen pixels: the bands are this much higher than the scene code's letters, and the
/// error's lies this far above the scene code's.
constexpr int kBandMargin = 6;
constexpr int kBandGap = 2;
const Color kErrorYellow{1, 0.92f, 0.016f, 1};

class StoryPlayerController : public story::StoryPlayerControllerBase {
 public:
  static void Describe(Schema<StoryPlayerController>& schema);

  void Play(std::string ticketCode, std::string playerName, Ref<GameObject> caller,
            std::string sceneCode);

 private:
  void Awake() override;
  void PlaceBands(int fontSize);
  void HandleLog(LogLevel level, const std::string& message);
  void RecordCurrentScene(const story::StoryScene& scene);
  void EndPlayStory();

  std::string GetTicketCode() override { return _ticketCode; }
  std::string GetPlayerName() override { return _playerName; }
  std::shared_ptr<story::ICommandProvider> GetCommandProviderFromTicket(
      std::shared_ptr<story::StoryTicket> ticket) override;
  void AbortByError() override { EndPlayStory(); }
  void ReturnToTop() override { EndPlayStory(); }
  void GoToFinishReadingScene() override { EndPlayStory(); }

  std::string _ticketCode;
  std::string _playerName;
  // At first the scene to start from, as Play received it; from the first scene start on, the code
  // of the scene being played.
  std::string _sceneCode;
  Ref<GameObject> _callerObject;
  Ref<Camera> _camera;
  Ref<Text> _sceneCodeText;
  Ref<Text> _logText;
};

const ComponentRegistration<StoryPlayerController> kRegistered("DebugStoryPlayerController");

void StoryPlayerController::Describe(Schema<StoryPlayerController>& schema) {
  schema.Inherit<StoryPlayerControllerBase>();
  schema.Field("_sceneCodeText", &StoryPlayerController::_sceneCodeText);
  schema.Field("_logText", &StoryPlayerController::_logText);
  schema.Handler("FinishStoryButton", &StoryPlayerController::EndPlayStory);
}

void StoryPlayerController::Awake() {
  Service<LogFeed>().OnLine.AddListener(this, &StoryPlayerController::HandleLog);
}

void StoryPlayerController::Play(std::string ticketCode, std::string playerName,
                                 Ref<GameObject> caller, std::string sceneCode) {
  _ticketCode = std::move(ticketCode);
  _playerName = std::move(playerName);
  _sceneCode = std::move(sceneCode);
  const GuiStyle sceneCodeStyle = GuiStyleFactory::Create(kSceneCodeFontBase, Color::White());
  sceneCodeStyle.ApplyTo(*_sceneCodeText);
  GuiStyleFactory::Create(kErrorFontBase, kErrorYellow).ApplyTo(*_logText);
  // Needs the scene code's computed font size, so it follows the creation of that style.
  PlaceBands(sceneCodeStyle.fontSize);
  _callerObject = caller;
  if (_callerObject) _callerObject->SetActive(false);
  // Keeps the very camera it disables, so that EndPlayStory enables the same one without asking
  // for the main camera again. Both the caller and the camera may be null.
  _camera = Camera::GetMain();
  if (_camera) _camera->SetEnabled(false);
}

// Both bands take their height from the scene code's font, and lie one above the other.
void StoryPlayerController::PlaceBands(int fontSize) {
  const Ref<GameObject> sceneCodeBand = _sceneCodeText->Object().GetParent();
  const Ref<GameObject> errorBand = _logText->Object().GetParent();
  const float pixelsPerUnit = sceneCodeBand->GetComponentInParent<Canvas>()->GetScaleFactor();
  // The font size and margins are screen pixels while the bands are sized in canvas units, hence
  // the division. With font size 25 and a scale factor of 2, the height is (25 + 6) / 2 = 15.5
  // units, and the error band is placed at 15.5 + 2 / 2 = 16.5.
  const float height = static_cast<float>(fontSize + kBandMargin) / pixelsPerUnit;
  for (const Ref<GameObject>& band : {sceneCodeBand, errorBand}) {
    // Only the height is replaced; each band keeps its own width.
    band->SetSizeDelta({band->GetSizeDelta().x, height});
  }
  errorBand->SetAnchoredPosition({0, height + kBandGap / pixelsPerUnit});
}

void StoryPlayerController::HandleLog(LogLevel level, const std::string& message) {
  // Other levels are ignored, and a new error overwrites the one before. LogFeed calls this on the
  // game's thread, whichever thread logged the error.
  if (level == LogLevel::Error) _logText->SetText(DescribeError(message));
}

void StoryPlayerController::RecordCurrentScene(const story::StoryScene& scene) {
  _sceneCode = scene.Code;
  _sceneCodeText->SetText(_sceneCode);
}

std::shared_ptr<story::ICommandProvider> StoryPlayerController::GetCommandProviderFromTicket(
    std::shared_ptr<story::StoryTicket> ticket) {
  // Added before the branch, so the listener is in place whichever provider is returned.
  ticket->OnSceneStart.AddListener(this, &StoryPlayerController::RecordCurrentScene);
  // Without a scene code the ticket itself is the provider. With one, such as "abc_007", Resume
  // supplies it.
  if (_sceneCode.empty()) return ticket;
  return Resume(_sceneCode, {});
}

void StoryPlayerController::EndPlayStory() {
  if (_camera) _camera->SetEnabled(true);
  if (_callerObject) _callerObject->SetActive(true);
  Object().Destroy();
  // A play that fails ends while the screen is still covered.
  Reveal();
}

}  // namespace

void PlayStory(const Template& player, std::string ticketCode, std::string playerName,
               Ref<GameObject> caller, std::string sceneCode) {
  player.Instantiate<StoryPlayerController>()->Play(std::move(ticketCode), std::move(playerName),
                                                    caller, std::move(sceneCode));
}

std::string DescribeError(std::string_view message) {
  // The binder names the refused address and then the status, as the HTTP client describes it.
  constexpr std::string_view kRefused = ": HTTP 403";
  // A refusal comes in two wordings: a fixed text anywhere in the message, or the binder's prefix
  // with the status at the very end. Other messages are shown unchanged.
  const bool isRefusal =
      Contains(message, "DirectoryBinder Error: 403 Forbidden") ||
      (message.starts_with("DirectoryBinder Error: ") && message.ends_with(kRefused));
  if (!isRefusal) return std::string(message);
  // The status is cut first, so that the text after the last slash or backslash is the bare name:
  // "DirectoryBinder Error: x/abc: HTTP 403" leaves "abc". With no separator, find_last_of returns
  // npos, and npos + 1 wraps to 0, which keeps the whole remaining text.
  if (message.ends_with(kRefused)) message.remove_suffix(kRefused.size());
  return fmt::format("{} は、存在しません。", message.substr(message.find_last_of("/\\") + 1));
}

}  // namespace meridian::debug

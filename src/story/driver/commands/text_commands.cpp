/*
 * Carries out the commands for messages, the title and the message window. TextCommand sets up the
 * window, logs the page and deals with the voice in Start, then drives its Typematic through
 * Update and Flush until the message is typed. The title and window commands do their work in
 * Start alone.
 */
#include "story/driver/commands/text_commands.h"

#include "story/driver/commands/sound_command.h"
#include "story/driver/novel_context.h"
#include "story/driver/ui/setup_message_window_service.h"

namespace meridian::story {

namespace {

constexpr float kVoiceFadeSeconds = 0.1f;

void PlayVoice(NovelContext& context, const std::string& voice) {
  context.GetUiController().ShowVoiceIcon(voice);
  // Stops the whole voice channel, so it must come before Play or it would also stop the new
  // voice.
  context.SoundSystem->Stop(SoundChannelKind::Voice);
  context.SoundSystem->Play(SoundChannelKind::Voice, voice, false,
                            SoundEffect::FadeOut(kVoiceFadeSeconds).FindEffect());
}

// Asked on every Update, so a change of speed or the start of skipping takes effect in the middle
// of a message.
TextSpeed GetTextSpeed(const NovelContext& context) {
  return context.IsSkipping() ? TextSpeed::NoWait : context.Speed;
}

}  // namespace

TextCommand::TextCommand(TextIdentity id, Option<std::string> speakerName,
                         Option<std::string> message, Option<std::string> voiceName)
    : _identity(std::move(id)),
      _speakerName(std::move(speakerName)),
      _message(message.GetOrElse("")),
      _voiceName(std::move(voiceName)) {}

void TextCommand::Start(NovelContext& context) {
  Typematic typematic = SetupMessageWindowService::Setup(context, _speakerName, _message);
  // A default-made command has no identity, so its empty text stays out of the log.
  AddTextLogService::Log(context, _identity, _speakerName, _message, _voiceName);
  if (_voiceName) {
    PlayVoice(context, *_voiceName);
  } else {
    // Without this the icon of the previous page's voice would stay.
    context.GetUiController().HideVoiceIcon();
  }
  // With an empty message _typematic stays unset, so IsBusy is false and the story goes on in the
  // same frame.
  if (!_message.empty()) _typematic = std::move(typematic);
}

void TextCommand::Update(NovelContext& context) {
  if (!IsBusy()) return;
  _typematic->Update(context.GetUiController(),
                     NovelTextSpeedExtension::ToFloat(GetTextSpeed(context)));
}

void TextCommand::Flush(NovelContext& context) {
  if (IsBusy()) _typematic->Flush(context.GetUiController());
}

void TitleCommand::Start(NovelContext& context) {
  IUiController& ui = context.GetUiController();
  if (_show == ui.IsTitleTextVisible()) return;
  if (!_show) return ui.HideTitleText();
  // The variables are filled in now, so later changes to them do not alter a title already shown.
  ui.ShowTitleText(ExpandText(_mainTitle, context.BlackBoard),
                   ExpandText(_subTitle, context.BlackBoard));
}

void WindowCommand::Start(NovelContext& context) {
  IUiController& ui = context.GetUiController();
  ui.OpenMessageWindow(_showWindow);
  // Opening leaves the name plate and the page prompt as they are; only hiding takes them along.
  if (_showWindow) return;
  ui.OpenNameWindow(false);
  ui.OpenPagePrompt(false);
}

}  // namespace meridian::story

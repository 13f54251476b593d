/*
 * Runs the story once per frame by handing the shared context to a CommandExecution, unless the
 * context is paused. Clicks, the settings dialog and the skip toggle come in through the handlers
 * named in Describe.
 */
#include "story/driver/story_driver.h"

#include "platform/scene/templates/schema.h"
#include "story/driver/dialogs/system_dialog.h"
#include "story/driver/screen_sleep.h"

namespace meridian::story {

MERIDIAN_COMPONENT(StoryDriver);

void StoryDriver::Describe(Schema<StoryDriver>& schema) {
  schema.Field("_context", &StoryDriver::_context);
  schema.Handler("OnPointerClick", &StoryDriver::OnPointerClick);
  schema.Handler("OpenSettingDialog", &StoryDriver::OpenSettingDialog);
  schema.Handler("DebugToggleSkipMode", &StoryDriver::DebugToggleSkipMode);
}

// Update and OnPointerClick use `_execution` without a check, so it has to be made here, before
// either runs.
void StoryDriver::Awake() { _execution.emplace(*_context); }

void StoryDriver::Update() {
  // A pause holds back only this call; a click still reaches Flush.
  if (!_context->IsPaused) _execution->Exec();
}

void StoryDriver::SetCommandProvider(std::shared_ptr<ICommandProvider> provider) {
  _context->SetCommandProvider(std::move(provider));
}

void StoryDriver::OnPointerClick() { _execution->Flush(); }

void StoryDriver::OpenSettingDialog() {
  OpenSystemDialogService::Open(*_context, _context->SettingDialogPrefab,
                                {this, &StoryDriver::SetAbortFlag});
}

void StoryDriver::SetAbortFlag() {
  KeepScreenAwake(false);
  if (const auto provider = _context->CommandProvider) provider->OnAbort();
}

void StoryDriver::DebugToggleSkipMode() {
  // Any mode that counts as skipping goes to Off, not just `Skip`.
  _context->SkipMode = _context->IsSkipping() ? SkipMode::Off : SkipMode::Skip;
}

}  // namespace meridian::story

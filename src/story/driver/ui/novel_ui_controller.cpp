/*
 * Joins the windows, prompt, icons and title of the story to one interface, and decides what a
 * press on the bare screen means. Most calls switch objects on or off. Two states outlive a call:
 * the list of parts hidden for a while, which ShowUserInterfaces brings back, and the count of
 * open modals, during which presses are ignored. Auto paging and skipping live in the shared
 * context instead.
 */
#include "story/driver/ui/novel_ui_controller.h"

#include <charconv>
#include <stdexcept>
#include "platform/graphics/camera.h"
#include "story/driver/novel_context.h"
#include "story/driver/screen_sleep.h"
#include "story/driver/text/novel_window.h"
#include "story/driver/ui/novel_name_window.h"
#include "story/driver/ui/novel_page_prompt.h"
#include "story/driver/ui/title_view.h"
#include "story/driver/ui/voice_indicator.h"
#include "ui/widgets/toggle.h"

namespace meridian::story {

namespace {

// Reads red, green and blue from the low 24 bits, with or without "0x"; alpha is always 1.
// "FF8000" gives 1, about 0.5 and 0. Empty or malformed text throws.
Color ParseHexColor(std::string_view text) {
  std::string_view digits = text;
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  const char* last = digits.data() + digits.size();
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, value, 16);
  // from_chars stops quietly at the first character that is no digit, so the end has to be
  // compared as well.
  if (error != std::errc() || end != last) {
    throw std::invalid_argument("The background colour is not hexadecimal: " + std::string(text));
  }
  const auto channel = [value](int shift) {
    return static_cast<float>(value >> shift & 0xFF) / 255;
  };
  return {channel(16), channel(8), channel(0), 1};
}

}  // namespace

MERIDIAN_COMPONENT(NovelUiController);

void NovelUiController::Describe(Schema<NovelUiController>& schema) {
  schema.Field("_context", &NovelUiController::_context);
  schema.Field("_camera", &NovelUiController::_camera);
  schema.Field("_window", &NovelUiController::_window);
  schema.Field("_nameWindow", &NovelUiController::_nameWindow);
  schema.Field("_pagePrompt", &NovelUiController::_pagePrompt);
  schema.Field("_voiceIndicator", &NovelUiController::_voiceIndicator);
  schema.Field("_autoModeToggle", &NovelUiController::_autoModeToggle);
  schema.Field("_menu", &NovelUiController::_menu);
  // Only these two may be missing from a template, which is why their uses check for null.
  schema.Optional("_debugSkipButton", &NovelUiController::_debugSkipButton);
  schema.Optional("_titleView", &NovelUiController::_titleView);
  schema.Field("_onPointerClickDelegate", &NovelUiController::_onPointerClickDelegate);
  schema.Handler("HideUserInterfaces", &NovelUiController::HideUserInterfaces);
  schema.Handler("OnTogglePagingMode", &NovelUiController::OnTogglePagingMode);
}

void NovelUiController::Awake() {
  EnsureHitArea(Object());
  if (_debugSkipButton) _debugSkipButton->SetActive(false);
}

// One press does one thing, in this order: it brings back a hidden interface, stops auto paging,
// stops skipping, or else goes on to the story. A press that ends a mode therefore does not also
// turn the page.
void NovelUiController::OnPointerDown(const PointerEvent&) {
  if (IsModal()) return;
  if (_isUiHiddenTemprary) {
    ShowUserInterfaces();
  } else if (_context->AutoPagingMode) {
    SetAutoPagingMode(false);
    // The mode was changed here and not by the toggle, so its look has to follow.
    _autoModeToggle->ChangeView(false);
  } else if (_context->IsSkipping()) {
    _context->SkipMode = SkipMode::Off;
  } else {
    _onPointerClickDelegate.Invoke();
  }
}

void NovelUiController::SetAutoPagingMode(bool on) {
  _context->AutoPagingMode = on;
  KeepScreenAwake(on);
}

void NovelUiController::OnTogglePagingMode() { SetAutoPagingMode(!_context->AutoPagingMode); }

void NovelUiController::OpenMessageWindow(bool open) {
  _window->Object().SetActive(open);
  // The voice icon goes with either window, the message or the name.
  if (!open) HideVoiceIcon();
}

void NovelUiController::SetMessageText(const std::string& message) { _window->SetText(message); }

void NovelUiController::OpenNameWindow(bool open) {
  _nameWindow->Object().SetActive(open);
  if (!open) HideVoiceIcon();
}

void NovelUiController::SetNameText(const std::string& nameText) {
  _nameWindow->SetSpeakerName(nameText);
}

void NovelUiController::OpenPagePrompt(bool open) { _pagePrompt->Object().SetActive(open); }

void NovelUiController::HideUserInterfaces() {
  _isUiHiddenTemprary = true;
  for (GameObject* part :
       {&_window->Object(), &_nameWindow->Object(), &_pagePrompt->Object(), _menu.Get()}) {
    // Only parts that were showing are noted, so ShowUserInterfaces does not open a window that
    // was closed before. A second call finds nothing active and leaves the list as it was.
    if (!part->IsActive()) continue;
    _hiddenParts.push_back(part);
    part->SetActive(false);
  }
}

void NovelUiController::ShowUserInterfaces() {
  for (const Ref<GameObject>& part : _hiddenParts) part->SetActive(true);
  _hiddenParts.clear();
  _isUiHiddenTemprary = false;
}

// Each modal counts from here until its close callback, so with two open, presses stay blocked
// until both have closed.
void NovelUiController::Modalize(IUiModal& modal) {
  ++_modalCount;
  modal.SetParent(Object());
  modal.SetCloseCallback({this, &NovelUiController::ModalClosing});
}

// Never below zero, or a surplus callback would make the next modal go uncounted.
void NovelUiController::ModalClosing(IUiModal&) { _modalCount = std::max(_modalCount - 1, 0); }

void NovelUiController::SetBackgroundColor(const std::string& color) {
  _camera->SetBackground(ParseHexColor(color));
}

void NovelUiController::ShowVoiceIcon(const std::string& soundName) {
  _voiceIndicator->Show(soundName);
}

void NovelUiController::HideVoiceIcon() { _voiceIndicator->Hide(); }

void NovelUiController::ShowTitleText(const std::string& mainTitle, const std::string& subTitle) {
  if (!_titleView) return;
  _titleView->SetTitleText(mainTitle, subTitle);
  // Set after the text, so the title does not appear with its former words.
  _titleView->Object().SetActive(true);
}

void NovelUiController::HideTitleText() {
  if (_titleView) _titleView->Object().SetActive(false);
}

bool NovelUiController::IsTitleTextVisible() const {
  return _titleView && _titleView->IsActiveAndEnabled();
}

}  // namespace meridian::story

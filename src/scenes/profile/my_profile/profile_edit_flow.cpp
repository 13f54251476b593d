#include "scenes/profile/my_profile/profile_edit_flow.h"

#include <fmt/format.h>

#include "core/ui_manager/ui_manager.h"
#include "core/user/user_config.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "net/statuses.h"
#include "platform/text/text.h"
#include "scenes/profile/my_profile/profile_model.h"
#include "scenes/profile/my_profile/profile_windows.h"
#include "scenes/profile/nickname_check.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/profile_unicode_util.h"

namespace meridian::profile {
namespace {

constexpr int kCancel = 0;
constexpr int kOk = 1;
constexpr int kMaxIntroductionWidth = 60;

/// Shows a window until one of its buttons is tapped, then removes it: the button's index. A
/// second tap while it fades out counts for nothing.
Task<int> Await(const Ref<ProfileWindow>& window) {
  const int answer = co_await AwaitButton(window);
  if (window) window->Object().Destroy();
  co_return answer;
}

Ref<ProfileWindow> Open(const std::string& path, const std::string& text,
                        const std::optional<std::string>& notice = {}) {
  const auto window = CreateDialog<ProfileWindow>(path);
  window->Init(text, notice);
  return window;
}

struct Saved {
  bool isSaved = false;
  std::optional<std::string> refusal;
};

Task<Saved> Save(Owner owner, const std::string& action, JsonObject params,
                 const std::vector<std::string>& refusals) {
  Saved saved;
  const Lifetime waiting;
  ErrorHandlers handlers;
  for (const std::string& status : refusals) {
    handlers[status] = OnRecoverbleError(
        waiting, [&saved](const WWWRecoverbleError& error) { saved.refusal = error.Message; });
  }
  UIManager::Instance().InputNG();
  const auto reply = co_await RequestUser(owner, {{action, std::move(params)}}, handlers);
  saved.isSaved = static_cast<bool>(reply);
  UIManager::Instance().InputOK();
  co_return saved;
}

}  // namespace

TextEditFlow NicknameFunction() {
  return {
      .editWindow = "Prefabs/NickName/NicknameEditWindow",
      .confirmWindow = "Prefabs/NickName/NicknameConfirmWindow",
      .finishWindow = "Prefabs/NickName/NicknameFinishWindow",
      .errorWindow = "Prefabs/NickName/NicknameErrorWindow",
      .action = "user/savename",
      .field = "name",
      .refusals = {Statuses::TextContainsPhoneNumber, Statuses::TextContainsURL,
                   Statuses::TextContainsEmoji, Statuses::TextContainsEmailAddr,
                   Statuses::TextContainsNgWord, Statuses::MessageTextMaxLengthError,
                   Statuses::TextNotInput},
      .validate = [](std::string& name) -> std::optional<std::string> {
        const NicknameFault fault = CheckNickname(name);
        if (fault == NicknameFault::None) return std::nullopt;
        if (fault == NicknameFault::Surrogate) name.clear();
        return GetCautionKey(fault);
      },
      .onSaved = [](const std::string& name) { UserConfig::SetNickname(name); },
  };
}

TextEditFlow SelfIntroFunction() {
  return {
      .editWindow = "Prefabs/SelfIntro/SelfIntroEditWindow",
      .confirmWindow = "Prefabs/SelfIntro/SelfIntroConfirmWindow",
      .finishWindow = "Prefabs/SelfIntro/SelfIntroFinishWindow",
      .errorWindow = "Prefabs/SelfIntro/SelfIntroErrorWindow",
      .action = "user/saveintroduction",
      .field = "introduction",
      .refusals = {Statuses::TextContainsPhoneNumber, Statuses::TextContainsURL,
                   Statuses::TextContainsEmoji, Statuses::TextContainsEmailAddr,
                   Statuses::TextContainsNgWord, Statuses::MessageTextMaxLengthError},
      .validate = [](std::string& text) -> std::optional<std::string> {
        const int width = MyProfileUnicodeUtil(text).Width();
        if (width < 1 || width > kMaxIntroductionWidth || Trim(text).empty()) {
          return "SELF_INTRO_CAUTION1";
        }
        return std::nullopt;
      },
      .onSaved = {},
  };
}

namespace {

/// What an edit window holds, and what the flow shows and sends of it. The text edits and the
/// birthday's fill it in their own way.
struct EditSteps {
  std::string confirmWindow;
  std::string finishWindow;
  /// None for an edit that the server refuses only with the common notice.
  std::optional<std::string> errorWindow;
  std::string action;
  std::vector<std::string> refusals;
  /// Opens the edit window with what was entered so far and the reason of the last refusal.
  std::function<Ref<Modal>(const std::optional<std::string>& notice)> openEdit;
  /// Takes what the player entered from the edit window before it goes; false when it holds
  /// nothing that could be saved.
  std::function<bool(const Ref<Modal>& edit)> takeInput;
  /// The key of the caution for a value that the device refuses, or none.
  std::function<std::optional<std::string>()> validate;
  std::function<std::string()> confirmText;
  std::function<std::string()> finishText;
  std::function<JsonObject()> params;
  /// Runs as soon as the server has saved the value, before the finish window.
  std::function<void()> onSaved;
};

/// Edit, check, confirm, save, finish; a refusal, the device's or the server's, shows its reason
/// and leads back to the edit window. Cancel in the confirm window edits again; anything else
/// but OK ends the flow. True once the server has saved the value.
Task<bool> RunEdit(Owner owner, EditSteps steps) {
  std::optional<std::string> notice;
  while (true) {
    const Ref<Modal> edit = steps.openEdit(notice);
    const int answer = co_await AwaitButton(edit);
    const bool hasValue = edit && steps.takeInput(edit);
    if (edit) edit->Object().Destroy();
    if (answer != kOk || !hasValue) co_return false;

    notice.reset();
    if (const auto caution = steps.validate()) {
      notice = Localize(*caution);
    } else {
      const int confirmed = co_await Await(Open(steps.confirmWindow, steps.confirmText()));
      if (confirmed == kCancel) continue;
      if (confirmed != kOk) co_return false;
      const Saved saved = co_await Save(owner, steps.action, steps.params(), steps.refusals);
      if (!saved.refusal) {
        if (!saved.isSaved) co_return false;  // The common notice has the player.
        if (steps.onSaved) steps.onSaved();
        co_await Await(Open(steps.finishWindow, steps.finishText()));
        co_return true;
      }
      notice = *saved.refusal;
    }
    if (steps.errorWindow) co_await Await(Open(*steps.errorWindow, *notice));
  }
}

}  // namespace

Task<std::optional<std::string>> RunTextEdit(Owner owner, TextEditFlow flow, std::string text) {
  const bool isSaved = co_await RunEdit(
      owner, {.confirmWindow = flow.confirmWindow,
              .finishWindow = flow.finishWindow,
              .errorWindow = flow.errorWindow,
              .action = flow.action,
              .refusals = flow.refusals,
              .openEdit = [&](const std::optional<std::string>& notice) -> Ref<Modal> {
                return Open(flow.editWindow, text, notice);
              },
              .takeInput =
                  [&](const Ref<Modal>& edit) {
                    if (const auto window = edit.As<ProfileWindow>()) text = window->GetInput();
                    return true;
                  },
              .validate = [&] { return flow.validate(text); },
              .confirmText = [&] { return text; },
              .finishText = [&] { return text; },
              .params = [&] { return JsonObject{{flow.field, text}}; },
              .onSaved =
                  [&] {
                    if (flow.onSaved) flow.onSaved(text);
                  }});
  if (!isSaved) co_return std::nullopt;
  co_return text;
}

Task<std::optional<std::string>> BirthDayFunction(Owner owner) {
  int month = 0;
  int day = 0;
  const auto monthDay = [&] {
    return Localize("BIRTHDAY_MONTH_DAY", fmt::format("{:02}", month), fmt::format("{:02}", day));
  };
  const bool isSaved = co_await RunEdit(
      owner, {.confirmWindow = "Prefabs/BirthDay/BirthDayConfirmWindow",
              .finishWindow = "Prefabs/BirthDay/BirthDayFinishWindow",
              .errorWindow = std::nullopt,
              .action = "user/savebirthday",
              .refusals = {},
              .openEdit = [&](const std::optional<std::string>&) -> Ref<Modal> {
                const auto edit =
                    CreateDialog<BirthDayEditWindowControl>("Prefabs/BirthDay/BirthDayEditWindow");
                edit->Init(month, day);
                return edit;
              },
              .takeInput =
                  [&](const Ref<Modal>& edit) {
                    if (const auto window = edit.As<BirthDayEditWindowControl>()) {
                      month = window->GetMonth();
                      day = window->GetDay();
                    }
                    return month != 0 && day != 0;
                  },
              .validate = [] { return std::optional<std::string>(); },
              .confirmText = [&] { return Localize("BIRTHDAY_LABEL") + "\u3000" + monthDay(); },
              .finishText = monthDay,
              .params = [&] { return JsonObject{{"birthday", FormatBirthday(month, day)}}; },
              .onSaved = {}});
  if (!isSaved) co_return std::nullopt;
  co_return FormatBirthday(month, day);
}

}  // namespace meridian::profile

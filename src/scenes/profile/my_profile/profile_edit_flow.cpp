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
#include "ui/display_width.h"
#include "ui/localize.h"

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

Task<std::optional<std::string>> RunTextEdit(Owner owner, TextEditFlow flow, std::string text) {
  std::optional<std::string> notice;
  while (true) {
    const auto edit = Open(flow.editWindow, text, notice);
    const int answer = co_await AwaitButton(edit);
    if (edit) {
      text = edit->GetInput();
      edit->Object().Destroy();
    }
    if (answer != kOk) co_return std::nullopt;

    if (const auto caution = flow.validate(text)) {
      notice = Localize(*caution);
      co_await Await(Open(flow.errorWindow, *notice));
      continue;
    }
    notice.reset();
    if (co_await Await(Open(flow.confirmWindow, text)) != kOk) continue;

    const Saved saved = co_await Save(owner, flow.action, {{flow.field, text}}, flow.refusals);
    if (saved.refusal) {
      notice = *saved.refusal;
      co_await Await(Open(flow.errorWindow, *notice));
      continue;
    }
    if (!saved.isSaved) co_return std::nullopt;  // The common notice has the player.
    if (flow.onSaved) flow.onSaved(text);
    co_await Await(Open(flow.finishWindow, text));
    co_return text;
  }
}

Task<std::optional<std::string>> BirthDayFunction(Owner owner) {
  int month = 0;
  int day = 0;
  while (true) {
    const auto edit =
        CreateDialog<BirthDayEditWindowControl>("Prefabs/BirthDay/BirthDayEditWindow");
    edit->Init(month, day);
    const int answer = co_await AwaitButton(edit);
    if (edit) {
      month = edit->GetMonth();
      day = edit->GetDay();
      edit->Object().Destroy();
    }
    if (answer != kOk || month == 0 || day == 0) co_return std::nullopt;

    const std::string shown =
        Localize("BIRTHDAY_LABEL") + "\u3000" +
        Localize("BIRTHDAY_MONTH_DAY", fmt::format("{:02}", month), fmt::format("{:02}", day));
    // Cancel edits again; the close button ends the flow.
    const int confirmed = co_await Await(Open("Prefabs/BirthDay/BirthDayConfirmWindow", shown));
    if (confirmed == kCancel) continue;
    if (confirmed != kOk) co_return std::nullopt;

    const std::string birthday = FormatBirthday(month, day);
    if (!(co_await Save(owner, "user/savebirthday", {{"birthday", birthday}}, {})).isSaved) {
      co_return std::nullopt;
    }
    co_await Await(Open(
        "Prefabs/BirthDay/BirthDayFinishWindow",
        Localize("BIRTHDAY_MONTH_DAY", fmt::format("{:02}", month), fmt::format("{:02}", day))));
    co_return birthday;
  }
}

}  // namespace meridian::profile

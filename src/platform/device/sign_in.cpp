/*
 * Plays both sign-in services through one shared flow. Each service hands `Ask` a continuation,
 * which gets its outcome from the sheet's routine or, when `AsksPlayer` is false, from
 * `NextOutcome`. The sheet fills `Account` before the continuation runs, so the continuation reads
 * the user there. Results arrive in a later frame than the request, so callers are not answered
 * from inside their own call.
 */
#include "platform/device/sign_in.h"

#include <algorithm>
#include <array>

#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "platform/controls/text_input.h"
#include "platform/graphics/screen_space.h"
#include "platform/input/input.h"
#include "platform/reactive/observable.h"
#include "platform/scene/templates/template.h"
#include "platform/text/text.h"

namespace meridian {
namespace {

constexpr int kNetworkError = 7;
constexpr int kDeveloperError = 10;

/// The accounts that the sheet offers beside the field.
constexpr std::array<const char*, 2> kPickedIds = {"mei.tan", "kai.lo"};

// Takes a single update and then ends; `owner` is handed to the subscription along with the work.
void NextFrameRun(Owner owner, std::function<void()> work) {
  EveryUpdate().First().Subscribe(std::move(owner), std::move(work));
}

bool WasPressed(const GameObject& object) {
  return Input::WasPointerPressed() && GetScreenRect(object).Contains(Input::GetPointerPosition());
}

Ref<Text> GetLabel(const GameObject& object) {
  return object.FindDescendant("ButtonText")->GetComponent<Text>();
}

}  // namespace

SignInAccount SignInStandIn::MakeAccount(const std::string& id) {
  return {.userId = id, .name = id, .email = id + "@example.invalid"};
}

void SignInStandIn::Ask(std::function<void(SignInOutcome)> then) {
  // A sign-in that is asked for again ends the one before without an answer.
  _sheet.Stop();
  if (_sheetObject) _sheetObject->Destroy();
  // `NextOutcome` is read when the work runs, not here, so a change made before the next frame
  // still counts.
  if (!AsksPlayer) return NextFrameRun(this, [this, then] { then(NextOutcome); });
  _sheet = StartRoutine(this, RunSheet(std::move(then)));
}

Routine SignInStandIn::RunSheet(std::function<void(SignInOutcome)> then) {
  // The member keeps hold of the sheet because a routine that is stopped midway never reaches its
  // own `Destroy`; `Ask` then removes the object.
  const Ref<GameObject> sheet = _sheetObject = Instantiate("Prefabs/SignInSheet");
  sheet->KeepAcrossScenes();
  sheet->FindDescendant(_serviceName)->SetActive(true);
  const Ref<TextInput> field = sheet->FindDescendant("Id")->GetComponent<TextInput>();
  std::vector<Ref<GameObject>> picks;
  for (const char* id : kPickedIds) {
    // The prefab's buttons count from 1 while `picks` counts from 0, so "mei.tan" goes to "Pick1".
    // The prefab needs one such button for each entry of `kPickedIds`.
    picks.push_back(sheet->FindDescendant(fmt::format("Pick{}", picks.size() + 1)));
    GetLabel(*picks.back())->SetText(id);
  }
  const Ref<GameObject> signIn = sheet->FindDescendant("SignIn");
  const Ref<GameObject> cancel = sheet->FindDescendant("Cancel");
  SignInOutcome outcome = SignInOutcome::Canceled;
  for (;;) {
    // Waiting before the first test keeps the press that opened the sheet from also counting as a
    // press on it.
    co_await NextFrame();
    for (size_t i = 0; i < picks.size(); ++i) {
      // A pick only fills the field; the player still has to press "SignIn".
      if (WasPressed(*picks[i])) field->SetText(kPickedIds[i]);
    }
    const std::string id = Trim(field->GetText());
    // A blank or all-space id leaves the sheet open.
    if (WasPressed(*signIn) && !id.empty()) {
      Account = MakeAccount(id);
      outcome = SignInOutcome::Completed;
      break;
    }
    if (WasPressed(*cancel) || Input::WasKeyPressed(Key::Escape)) break;
  }
  // A finger that is still down must not press what lies beneath.
  co_await While(Input::IsPointerHeld);
  sheet->Destroy();
  then(outcome);
}

void SocialNetworkSdk::Init(Callback<> onInitialized, Callback<bool> onHideGame) {
  _onHideGame = std::move(onHideGame);
  // `onInitialized` runs even when the service is unavailable, so the caller has to ask
  // `IsInitialized` how it went.
  NextFrameRun(this, [this, onInitialized] {
    _isInitialized = IsAvailable;
    onInitialized();
  });
}

void SocialNetworkSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                Callback<const LoginResult&> onResult) {
  _permissions = std::move(permissions);
  _onHideGame(false);
  Ask([this, onResult](SignInOutcome outcome) {
    _onHideGame(true);
    // Assigned for every outcome, so a canceled attempt also ends an earlier login. Without a
    // successful `Init`, even a completed sheet yields no token.
    _isLoggedIn = _isInitialized && outcome == SignInOutcome::Completed;
    onResult(_isLoggedIn ? LoginResult{"desktop-token"} : LoginResult{});
  });
}

void SocialNetworkSdk::Get(const std::string& path, Callback<const JsonObject&> onResult) {
  // The reply is built from the state at the time of the request, though it is delivered a frame
  // later. Paths are matched whole, so a request for any other field list gets an empty object.
  const bool sharesEmail = !Account.email.empty() && std::ranges::count(_permissions, "email") > 0;
  JsonObject reply;
  if (_isLoggedIn && path == "/me?fields=name") reply.Set("name", Account.name);
  if (_isLoggedIn && path == "/me?fields=email" && sharesEmail) reply.Set("email", Account.email);
  NextFrameRun(this, [onResult, reply] { onResult(reply); });
}

void AccountProvider::SignIn(Callback<const Result&> onResult) {
  if (Configuration.webClientId.empty()) {
    // The user is blanked explicitly, here and below, because a default `SignInAccount` already
    // carries a name and an email.
    const Result result{
        SignInOutcome::Faulted, {"", "", ""}, kDeveloperError, "No client id is configured"};
    return NextFrameRun(this, [onResult, result] { onResult(result); });
  }
  Ask([this, onResult](SignInOutcome outcome) {
    Result result{.outcome = outcome, .user = {"", "", ""}};
    // The sheet ends only as completed or canceled; a fault gets here through `NextOutcome`.
    if (outcome == SignInOutcome::Faulted) {
      result.statusCode = kNetworkError;
      result.message = "The provider did not answer";
    } else if (outcome == SignInOutcome::Completed) {
      result.user = Account;
    }
    onResult(result);
  });
}

}  // namespace meridian

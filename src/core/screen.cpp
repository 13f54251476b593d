/*
 * Wraps the scene and UI managers in the steps that screens share. A change of scene covers the
 * screen first and loads once it is covered; the new scene sets its bars and then calls Reveal,
 * which gives input back. The routines for the bars finish only when the managers have done their
 * part, so callers await them before uncovering.
 */
#include "core/screen.h"

#include "core/const.h"
#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/header_controller.h"
#include "platform/scene/world.h"
#include "ui/localize.h"

namespace meridian {

void EnterScene(std::string sceneName, std::any param, SceneEntry entry) {
  // Captures copies, because the fade calls it after EnterScene has returned and its parameters
  // are gone.
  const auto load = [=] {
    AppSceneManager::Instance().LoadScene(sceneName, entry.addToHistory, param);
  };
  if (!World::SceneExists(sceneName)) return load();  // Refused, so there is nothing to cover.
  UIManager::Instance().FadeOut({Owner::App(), load}, entry.sandTimer);
}

Routine SetUpHeader(std::string titleKey, HeaderSetup setup) {
  IUIManager& ui = UIManager::Instance();
  if (setup.footer) {
    co_await ui.CreateHeaderFooter();
  } else {
    co_await ui.DeleteFooter();
    co_await ui.CreateHeader();
  }
  // Header() is used without a check, so this has to follow the awaited creation above.
  ui.Header()->SetUpHeaderUIImmidiate(setup.backButton, setup.menuButton, Localize(titleKey));
}

Routine SetUpFooter() {
  co_await UIManager::Instance().DeleteHeader();
  co_await UIManager::Instance().CreateFooter();
}

Routine RemoveBars() { return UIManager::Instance().DeleteHeaderFooter(); }

void ShowBars(bool isShown) {
  if (const auto header = UIManager::Instance().Header()) header->Object().SetActive(isShown);
  if (const auto footer = UIManager::Instance().Footer()) footer->Object().SetActive(isShown);
}

Routine CoverScreen(SandTimerOption sandTimer) {
  // Turns the fade's callback into something to await: the routine resumes when FadeOut calls
  // `done`.
  co_await UntilCalled([=](Callback<> done) { UIManager::Instance().FadeOut(done, sandTimer); });
}

void Reveal(Callback<> then) {
  UIManager::Instance().FadeIn({World::Get().GetActiveScene(), [then] {
                                  // Input is unlocked first, so a lock that `then` sets is not
                                  // undone here.
                                  UIManager::Instance().InputOK();
                                  then();
                                }});
}

void ReturnToPreviousScene() {
  UIManager::Instance().FadeOut([] { AppSceneManager::Instance().LoadPreviousScene(); });
}

void ReturnToTitle() { AppSceneManager::Instance().LoadScene(Const::TitleSceneName, false); }

}  // namespace meridian

/*
 * Registers a handler for each button of the menu, and each handler only changes to one other
 * scene. On start the header is set up and the screen revealed, and nothing is kept between taps.
 */
#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/collection/collection_movie_scene_controller.h"

namespace meridian {

/// The menu of collections, which `CollectionEntry` opens.
class CollectionSceneController : public Component {
 public:
  static void Describe(Schema<CollectionSceneController>& schema) {
    using Self = CollectionSceneController;
    // The string is the registered name and stands apart from the method's own, so renaming a
    // method does not change it.
    schema.Handler("OnSavedStoryButton", &Self::OnSavedStoryButton);
    schema.Handler("OnStillButton", &Self::OnStillButton);
    schema.Handler("OnCardButton", &Self::OnCardButton);
    schema.Handler("OnLetterButton", &Self::OnLetterButton);
    schema.Handler("OnStrategyButton", &Self::OnStrategyButton);
    schema.Handler("OnGlossaryButton", &Self::OnGlossaryButton);
    schema.Handler("OnMovieButton", &Self::OnMovieButton);
  }

 private:
  Routine Start() override {
    // The header is awaited first, so the menu is revealed with its title set and without a back
    // button.
    co_await SetUpHeader("TITLE_COLLECTION", {.backButton = false});
    Reveal();
  }

  void OnSavedStoryButton() { CollectionSavedStoryEntry::ChangeScene(); }
  void OnStillButton() { CollectionStillEntry::ChangeScene(); }
  void OnCardButton() { CollectionCardEntry::ChangeScene(); }
  void OnLetterButton() { CollectionLetterEntry::ChangeScene(); }
  void OnStrategyButton() { CollectionStrategyEntry::ChangeScene(); }
  void OnGlossaryButton() { CollectionGlossaryEntry::ChangeScene(); }
  void OnMovieButton() { CollectionMovieSceneController::ChangeScene(); }
};

MERIDIAN_COMPONENT(CollectionSceneController);

}  // namespace meridian

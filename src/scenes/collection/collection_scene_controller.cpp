#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "scenes/collection/collection_card_scene.h"
#include "scenes/collection/collection_glossary_scene.h"
#include "scenes/collection/collection_letter_scene.h"
#include "scenes/collection/collection_movie_scene_controller.h"
#include "scenes/collection/collection_saved_story_scene.h"
#include "scenes/collection/collection_still_scene.h"
#include "scenes/collection/collection_strategy_scene.h"

namespace meridian {

/// The menu of collections, which `CollectionScene` opens.
class CollectionSceneController : public Component {
 public:
  static void Describe(Schema<CollectionSceneController>& schema) {
    using Self = CollectionSceneController;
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
    co_await SetUpHeader("TITLE_COLLECTION", {.backButton = false});
    Reveal();
  }

  void OnSavedStoryButton() { CollectionSavedStoryScene::ChangeScene(); }
  void OnStillButton() { CollectionStillScene::ChangeScene(); }
  void OnCardButton() { CollectionCardScene::ChangeScene(); }
  void OnLetterButton() { CollectionLetterScene::ChangeScene(); }
  void OnStrategyButton() { CollectionStrategyScene::ChangeScene(); }
  void OnGlossaryButton() { CollectionGlossaryScene::ChangeScene(); }
  void OnMovieButton() { CollectionMovieSceneController::ChangeScene(); }
};

MERIDIAN_COMPONENT(CollectionSceneController);

}  // namespace meridian

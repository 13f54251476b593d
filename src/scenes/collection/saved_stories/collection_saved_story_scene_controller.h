#pragma once

#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "scenes/collection/saved_stories/saved_story.h"

namespace meridian {
class Image;
}

namespace meridian::collection {

class SavedStoryTabViewController;

/// The root of "CollectionSavedStoryScene": the special stories, filtered by keeper, and an owned
/// one read again for free. The list lies on `_list`, which hides while a story or its end shows.
class CollectionSavedStorySceneController : public Component {
 public:
  struct CompletePrefab {
    static void Describe(Schema<CompletePrefab>& schema);

    SavedStoryCompletion Screen = SavedStoryCompletion::Premium;
    Template Prefab;
  };

  static void Describe(Schema<CollectionSavedStorySceneController>& schema);

  void OnSelectCharaButton();
  void SelectCharaPicker(const std::string& code);
  /// From a row: plays the story.
  void OnReadSaveStoryButton(const SavedStory& story);
  /// From the player, when the story has ended; `player` is its screen.
  void GoToFinishReading(Ref<GameObject> player);
  /// From the screen on which the story ended, which is then destroyed.
  void ReturnFromCompletion(Ref<GameObject> screen);

 private:
  Routine Start() override;
  void LoadFilterPicture(const std::string& charaCode);
  Routine FinishReading(Ref<GameObject> player);
  Routine ShowList(Ref<GameObject> screen);

  Ref<SavedStoryTabViewController> _tabView;
  Ref<GameObject> _list;
  Ref<Image> _imageFilter;
  Template _playSavedStory;
  std::vector<CompletePrefab> _completePrefabs;

  std::vector<SavedStory> _stories;
  std::vector<std::string> _charaCodes;
  SavedStory _readStory;
  PackageTextureChara _packageChara;
  std::string _selectCharaCode;
};

EnumNames<SavedStoryCompletion> NamesOf(SavedStoryCompletion);

}  // namespace meridian::collection

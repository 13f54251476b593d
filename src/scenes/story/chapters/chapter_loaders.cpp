/*
 * Fetches the partner's packages, then the face and signature pictures inside them, as routines
 * that the chapter list waits for.
 */
#include "scenes/story/chapters/chapter_loaders.h"

#include "platform/scene/templates/schema.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"

namespace meridian::story::story_list {

static const ComponentRegistration<PackageDownloader> kRegistered("StoryListPackageDownloader");

RoutineHandle PackageDownloader::Download(std::string charaCode) {
  // Readiness from an earlier download must not stand for this one.
  _isReady = false;
  return StartRoutine(Load(std::move(charaCode)));
}

Routine PackageDownloader::Load(std::string charaCode) {
  const auto& [pictures, commonVoices, storyVoices] = _packages;
  // Leaving here keeps `_isReady` false, so the caller can tell that the load stopped.
  if (!co_await LoadPackage({pictures, commonVoices, storyVoices})) co_return;
  commonVoices.AddCueSheet();
  storyVoices.AddCueSheet();
  _faceImage = co_await pictures.LoadSprite(GetFacePath(charaCode));
  _isReady = true;
}

Routine LetterSignatureLoader::Load() {
  // A signature already held is kept, and the package is not read again.
  if (_signature) co_return;
  _signature = co_await _package.LoadSprite("/" + _charaCode + "/collection/letter_sign.png");
}

}  // namespace meridian::story::story_list

/*
 * Covers the screen, loads the texture package, puts one picture from it into `_glossary`, then
 * sets up the header and reveals the scene. Each step is awaited, so the picture is in place
 * before the screen shows.
 */
#include "core/screen.h"
#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"

namespace meridian {

/// The words of the city, explained on one downloaded picture under the header.
class CollectionGlossarySceneController : public Component {
 public:
  static void Describe(Schema<CollectionGlossarySceneController>& schema) {
    schema.Field("_glossary", &CollectionGlossarySceneController::_glossary);
  }

 private:
  Routine Start() override {
    co_await CoverScreen();
    // The texture comes out of this package, so a failed load ends the routine before the picture,
    // header and `Reveal`.
    if (!co_await LoadPackage({notPackageTextureDownload})) co_return;
    _glossary->SetTexture(
        co_await notPackageTextureDownload.LoadTexture("/ZEL_collection_glossary.png"));
    co_await SetUpHeader("TITLE_COLLECTION_GLOSSARY");
    Reveal();
  }

  Ref<RawImage> _glossary;
  NotPackageTextureDownload notPackageTextureDownload;
};

MERIDIAN_COMPONENT(CollectionGlossarySceneController);

}  // namespace meridian

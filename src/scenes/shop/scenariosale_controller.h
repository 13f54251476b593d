#pragma once

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "scenes/shop/scenario_sale/scenariosale_models.h"

namespace meridian {

class Button;
class Image;
class RawImage;
class Text;

namespace scenario_sale {
class ScenariosaleCommunicator;
class ScenariosaleResourceLoader;
class ThumbnailScrollController;
}  // namespace scenario_sale

/// A sale of stories: its picture, a preview story, and a carousel of its bundles. The scene's
/// other parts are in scenes/shop/scenario_sale/.
class ScenariosaleController : public Component {
 public:
  struct SceneParam {
    std::string code;
    /// Kept with the scene; the sale does not call it.
    Callback<> cb;
  };

  static void Describe(Schema<ScenariosaleController>& schema);

  static void ChangeScene(std::string code) { ChangeScene(std::move(code), {}); }
  static void ChangeScene(std::string code, Callback<> cb) {
    EnterScene("ScenariosaleScene", SceneParam{std::move(code), std::move(cb)});
  }

  void OnDigestButtonClicked();
  void OnThumbnailClicked(const scenario_sale::SaleItem& item);
  void OpenHelpModal();

 private:
  Routine Start() override;
  void Update() override;
  /// Once what it shows follows the sale, it waits for the next reply.
  bool CanRest() override;
  /// What shows only with more than two bundles; false before the sale has arrived.
  bool ShowsMoreThanTwo() const;
  /// The sale and its pictures; false when there is no such sale running.
  Task<bool> Init();
  void PutTextures();
  void PutTexts();
  void StartMusic();
  Routine LeaveForMissingSale();
  Routine PlayDigest();
  Routine ReturnFromDigest();
  Routine Purchase(std::string combinedsaleItemCd);
  Routine Reload();

  std::vector<Ref<GameObject>> hiddenObjectsCaseOf2NotMoreThan;
  Ref<Image> backgroundImage;
  Ref<Button> digestButton;
  Ref<Image> ribbonImage;
  Ref<Text> ribbonText;
  Ref<scenario_sale::ScenariosaleCommunicator> communicator;
  Ref<scenario_sale::ScenariosaleResourceLoader> resourceLoader;
  Ref<scenario_sale::ThumbnailScrollController> thumbnailScrollController;
  Template digestStoryPlayerController;
  Template _prefabHelpModal;
  std::string messageText;
  Color messageTextColor;
};

}  // namespace meridian

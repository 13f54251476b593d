#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "resources/package_catalogue.h"
#include "scenes/collection/gallery/gallery_grid_view.h"
#include "scenes/collection/stills/still.h"
#include "ui/modal.h"

namespace meridian {
class Image;
class Text;
}  // namespace meridian

namespace meridian::collection {

class StillGridViewInPagingViewCell : public GalleryCell<Still> {};

class StillPagingGridViewController : public GalleryGridView<Still> {};

/// A held still at full size, with neither header nor footer; its panel of name and description
/// can be folded away, and stays so for the next still.
class ModalDetailsStillController : public Component {
 public:
  static void Describe(Schema<ModalDetailsStillController>& schema);

  void ShowModalDetailsStill(const Still& still, const std::string& name);
  void OnShowDetailsButton();
  void OnCloseButton();

 private:
  Routine Start() override;
  /// A scene left while the viewer shows must not take the bars away from the next one.
  void OnDestroy() override;
  void ShowBars(bool isShown);

  Ref<GameObject> _detailsStill;
  Ref<Image> _imageStill;
  Ref<Text> _textDetails;
  Ref<Text> _textStillName;
  bool showDetails = true;
  bool _barsHidden = false;
};

/// What a still not yet held looks like, and how to get it.
class ModalUnacquiredController : public Modal {
 public:
  static void Describe(Schema<ModalUnacquiredController>& schema);

  void SetDetails(const Still& still, std::int64_t timestamp);

 private:
  Ref<Image> _imageThumbnail;
  Ref<Text> _textDetails;
  Ref<GameObject> _deadlineText;
};

/// The still gallery: every still on offer, held ones in colour, for one keeper or all.
class CollectionStillSceneController : public Component {
 public:
  static void Describe(Schema<CollectionStillSceneController>& schema);

  void OnSelectCharaButton();
  void SelectCharaPicker(const std::string& code);
  void OnStillImageButton(std::shared_ptr<Still> still);

 private:
  Routine Start() override;
  Routine ShowStill(std::shared_ptr<Still> still);
  Routine ShowUnacquired(std::shared_ptr<Still> still);

  Ref<StillPagingGridViewController> _stillView;
  Ref<ModalDetailsStillController> _modalDetails;
  Ref<Image> _imageFilter;
  Template _modalUnacquired;

  std::vector<std::shared_ptr<Still>> _stills;
  std::vector<std::string> _charaCodes;
  PackageTextureChara _packageChara;
  PackageTextureStill _packageStill;
  NotPackageTextureStill _notPackageStill;
  std::string _selectCharaCode = SelectAll;
  std::string _userNickName;
  std::int64_t _serverTime = 0;
};

}  // namespace meridian::collection

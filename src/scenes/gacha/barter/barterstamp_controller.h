#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "resources/package_catalogue.h"
#include "scenes/gacha/barter/barterstamp_models.h"
#include "scenes/gacha/present_box/present_tab_view.h"
#include "ui/views/data_view.h"

namespace meridian {

class Button;
class Image;
class Text;

namespace barter {

class BarterstampController;

/// The four packages of the exchange and its history.
struct BarterstampResourceLoader {
  PackageTextureCard packageCard;
  PackageTextureAvatar packageAvatar;
  PackageTextureItem packageItem;
  PackageTextureBarterstamp packageBarterstamp;

  std::vector<PackageDataRequest> GetPackages() const {
    return {packageCard, packageAvatar, packageItem, packageBarterstamp};
  }
  const PackageDataRequest& GetPackage(AbstractBarterstampModel::PresentType type) const;
  /// The sample pictures of the avatar tab, in the order of "/avatar/meta.json"; none when the
  /// package has no such file.
  Task<std::vector<Sprite>> LoadAvatarSampleTexture() const;
};

class BarterstampTabViewController : public presents::PresentTabViewController {
 public:
  static void Describe(Schema<BarterstampTabViewController>& schema) {
    schema.Inherit<presents::PresentTabViewController>();
  }
};

/// One tab's exchanges. Rows with an end are taller, to show it.
class BarterstampListViewController : public DataListView<BarterstampModel> {
 public:
  static constexpr float StandardCellHeight = 230;
  static constexpr float SmallCellHeight = 200;

  static void Describe(Schema<BarterstampListViewController>& schema);

  void LoadData(const BarterstampLists& lists);
  AbstractBarterstampModel::PresentType GetPresentType() const {
    return static_cast<AbstractBarterstampModel::PresentType>(_presentType);
  }

 protected:
  float CellHeightAtIndex(int index) override;

 private:
  int _presentType = 0;
  Ref<GameObject> attention;
  /// The sample slideshow, on the avatar tab only: shown while the tab has rows.
  Ref<GameObject> AvatarSample;
};

class BarterstampListViewCell : public ListViewCell<BarterstampModel> {
 public:
  static void Describe(Schema<BarterstampListViewCell>& schema);

  void UpdateContent(const BarterstampModel& model) override;

 private:
  Ref<Image> _thumbnailImage;
  Ref<Text> _nameLabel;
  Ref<Text> _rarityLabel;
  Ref<Text> _parameterLabel;
  Ref<Text> _exchangeCountLabel;
  Ref<GameObject> _lineBoader;
  Ref<Text> _durationLabel;
  Ref<Text> _numberLimitLabel;
  Ref<Button> _button;
  Ref<GameObject> _texStoryIcon;
  Ref<GameObject> _newMarkImage;
  Ref<BarterstampController> _controller;
};

/// The stamp exchange: the stamps held, four tabs of exchanges, the exchange and its finish.
class BarterstampController : public Component {
 public:
  static void Describe(Schema<BarterstampController>& schema);

  void OnDetailButtonClicked(const BarterstampModel& selectedItem);
  const BarterstampLists& GetLists() const { return _lists; }
  const BarterstampResourceLoader& GetResourceLoader() const { return _resourceLoader; }

 private:
  Routine Start() override;
  Routine LoadApi();
  Routine LoadAvatarSample();
  Routine Exchange(BarterstampModel model);
  void OpenHelpModal();
  Routine ShowHelp();
  void OpenHistoryScene();

  Ref<BarterstampTabViewController> _tabViewController;
  std::vector<Ref<BarterstampListViewController>> _listViewControllers;
  Template _exchangeController;
  Template _finishController;
  Template _helpModal;
  Ref<Text> _barterstampCount;
  Ref<Image> _avatarSampleImage;
  BarterstampResourceLoader _resourceLoader;
  BarterstampLists _lists;
};

}  // namespace barter
}  // namespace meridian

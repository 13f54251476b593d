#pragma once

#include "scenes/gacha/lottery/gacha_models.h"
#include "ui/modal.h"
#include "ui/views/tab_view.h"

namespace meridian {

class GachaItemListController;
class Image;
class PackageDataRequest;
class Text;

namespace gacha {

/// The prizes of one rarity.
struct RarityPresents {
  explicit RarityPresents(int64_t rarity) : Rarity(rarity) {}

  int64_t Rarity;
  std::vector<Present> Presents;
};

/// The rarity rows of one tab, 5 first, with the gacha's prizes of each: four to a line.
std::vector<RarityPresents> GroupByRarity(const Gacha& gacha, const std::string& type);

/// One prize: its picture, with a blinking frame for a pickup and the mark of a new prize.
class GachaItemGridCell : public Component {
 public:
  static void Describe(Schema<GachaItemGridCell>& schema);

  void UpdateContent(const Present& present, const PackageDataRequest& package);

 private:
  Routine Start() override;
  void OnPressImage();
  void FadeOutBlink();
  void FadeInBlink();

  Ref<GachaItemListController> _controller;
  Ref<Image> _image;
  Ref<Image> _pickupFrame;
  Ref<GameObject> _newImage;
  Present _data;
};

/// The rows of one tab.
class GachaItemListView : public Component {
 public:
  static void Describe(Schema<GachaItemListView>& schema);

  void Show(const std::vector<RarityPresents>& rows, const PackageDataRequest& cards,
            const PackageDataRequest& avatars);

 private:
  Ref<GameObject> _content;
  Ref<GameObject> _row;
};

/// The card tab (0) and the avatar tab (1).
class GachaItemListTabView : public TabBarBase {
 public:
  static void Describe(Schema<GachaItemListTabView>& schema);

  void SwitchTab(int index) { OnSelectTab(index); }

 private:
  void OnClickTab(int index) override;

  std::vector<Ref<GameObject>> _pages;
};

/// The rates of a gacha's prizes. An event gacha has one view; any other has the normal view and
/// one of rarity 4 and up, as if one of those were certain, without the avatar items of rarities
/// that hold cards. Buttons: 0 closes, 1 and 2 pick the view.
class GachaProbabilityModal : public Modal {
 public:
  static void Describe(Schema<GachaProbabilityModal>& schema);

  void Init(std::shared_ptr<Gacha> gacha);

 private:
  void OnClickCategory(Ref<Modal> modal, int index);
  void UpdateContent(const std::vector<Probability>& rows);

  Ref<GameObject> _content;
  Ref<GameObject> _cell;
  std::shared_ptr<Gacha> _gacha;
};

}  // namespace gacha
}  // namespace meridian

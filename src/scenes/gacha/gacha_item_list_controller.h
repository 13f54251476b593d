#pragma once

#include <memory>

#include "core/screen.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_data_request.h"

namespace meridian {

class Image;
class Modal;
class Text;
struct Gacha;

namespace gacha {
class GachaItemListView;
class GachaItemListTabView;
class GachaItemModal;
struct Present;
}  // namespace gacha

/// What a lottery can give, by rarity, with the rates. `tabIndex` is the top's tab to return to.
class GachaItemListController : public Component {
 public:
  struct SceneParam {
    std::shared_ptr<Gacha> gacha;
    int tabIndex;
  };

  static void ChangeScene(std::shared_ptr<Gacha> gacha, int tabIndex) {
    EnterScene("GachaItemListScene", SceneParam{std::move(gacha), tabIndex});
  }

  static void Describe(Schema<GachaItemListController>& schema);

  /// Fills and opens the detail dialog of a prize.
  void OpenModal(const gacha::Present& present);
  const std::shared_ptr<Gacha>& GetGacha() const { return _gacha; }

 private:
  Routine Start() override;
  void OnClickProbabirityModal();

  std::shared_ptr<Gacha> _gacha;
  PackageDataRequest _cards;
  PackageDataRequest _avatars;
  Ref<Text> _subtitle;
  std::vector<Ref<Text>> _probabilities;
  Ref<Text> _gemFreeText;
  Ref<Text> _gemPurchasedText;
  Ref<Text> _goldText;
  Ref<Text> _medalText;
  Ref<gacha::GachaItemListView> _cardList;
  Ref<gacha::GachaItemListView> _avatarList;
  Ref<GameObject> _cardEmpty;
  Ref<GameObject> _avatarEmpty;
  Ref<gacha::GachaItemListTabView> _tab;
  Template _itemModal;
  Template _probabilityModal;
  Template _probabilityModalDiamond;
};

}  // namespace meridian

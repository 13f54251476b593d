#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/screens/avatar_scene_base_controller.h"
#include "ui/modal.h"

namespace meridian {
class Toggle;
}  // namespace meridian

namespace meridian::avatar {

/// The order and the gold filter of a shop's list: one of four orders, and whether only what
/// gold buys is shown.
class SortFilterModalController : public Modal {
 public:
  using ToggleSelectEvent = Event<int, const std::string&, bool>;

  static void Describe(Schema<SortFilterModalController>& schema);

  void SetSortData(const std::vector<std::string>& data);
  void SetSelectedToggles(int sortIndex, bool filterFlg);
  void OnSelectedToggleExclusion(int index);
  void OnSelect();
  void OnCancel();

  Event<> OnClickCancel;
  ToggleSelectEvent OnClickSelect;

 protected:
  void Awake() override;

 private:
  Ref<Toggle> _filterToggle;
  std::vector<Ref<Toggle>> _sortToggles;
  std::vector<std::string> _labels;
  int _selectedIndex = -1;
};

/// An avatar shop: the items on sale of one kind by category, tried on the figure, sorted and
/// narrowed to what gold buys, bought through the avatar purchase dialog, and room in the closet
/// bought for gems. The two shops differ in their kind; the partner's adds the choice of keeper.
class AvatarShopSceneController : public AvatarSceneBaseController {
 public:
  static void Describe(Schema<AvatarShopSceneController>& schema);

  void OnSelectCategory(const std::string& itemCategoryCd) override;
  void OnClickShopListPrev();
  void OnClickShopListNext();
  void OnClickBackButton();
  void OnClickSortFilterButton();
  void OnClickBuyButton();
  void OnClickShowBuyClosetModal();
  void OnClickLeaveButton();
  void OnClickGemShopButton();

  const std::optional<AvatarItem>& SelectedAvatarItem() const { return _selectedAvatarItem; }

 protected:
  virtual const char* ShopType() const = 0;
  Ref<AvatarController> Figure() const;
  /// The partner's shop shows its keeper; the player's, nothing.
  virtual void PreparePartner() {}
  /// Puts the owned outfit of the shown figure back on the working list before a try-on.
  virtual void ResetOutfit() {}
  /// What the partner's shop greys out.
  virtual bool IsOtherKeepers(const AvatarItem&) const { return false; }

  Routine ShowShopList(std::string itemCategoryCd);
  Routine DressFigure();
  Routine ReloadScene();

  std::optional<AvatarItem> _selectedAvatarItem;

 private:
  Routine Start() override;
  Routine CreateShopThumbnailList(std::vector<AvatarItem> items, int beginIdx);
  Routine OnClickThumbnail(Ref<AvatarThumbnailController> thumbnail);
  Routine ShowBuyDialog();
  Routine BuyCloset();
  void ShowCounts();
  void UpdateCategoryButtons();
  void OnSelectSortCategoryAndFilter(int index, const std::string& value, bool filterFlg);

  Template _buyAvatarDialogPrefab;
  Ref<Text> _roomAvatarCountDenominator;
  Ref<Text> _roomAvatarCountNumerator;
  Ref<SortFilterModalController> _sortFilterModalController;
  Ref<Text> _shopSortLabel;
  Ref<Button> _shopPrevButton;
  Ref<Button> _shopNextButton;
  bool _filterFlg = false;
  bool _avatarChangeButton = true;
  int _shopSortIndex = 0;
  int _shopPage = 0;
  int _prevShopPage = 1;
  std::string _shopCategory;
  std::string _prevShopCategory;
  JsonObject _statusRecord;
  int64_t _timestamp = 0;
  std::optional<JsonObject> _closetRow;
};

class MyAvatarShopSceneController : public AvatarShopSceneController {
 public:
  static void Describe(Schema<MyAvatarShopSceneController>& schema) {
    schema.Inherit<AvatarShopSceneController>();
  }

 protected:
  const char* ShopType() const override { return AvatarConfig::MyAvatarType; }
};

class PartnerAvatarShopSceneController : public AvatarShopSceneController {
 public:
  static void Describe(Schema<PartnerAvatarShopSceneController>& schema);

  void OnSelectCategory(const std::string& itemCategoryCd) override;
  void OnSelectChangePartner();
  Routine OnClickPartnerThumbnail(Ref<AvatarThumbnailController> thumbnail);

 protected:
  const char* ShopType() const override { return AvatarConfig::PartnerAvatarType; }
  void PreparePartner() override;
  void ResetOutfit() override;
  bool IsOtherKeepers(const AvatarItem& item) const override;

 private:
  /// The keeper's defaults on, every other partner item off, on the working list.
  void ApplyEquipReset(const std::string& charaCd);

  /// The keeper shown, which a reload keeps.
  std::string _shownCharaCd;
};

}  // namespace meridian::avatar

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/option.h"
#include "net/response.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "scenes/avatar/models/avatar_models.h"

namespace meridian {
class Button;
class Image;
class Modal;
class PickerController;
class ScrollView;
class Text;
}  // namespace meridian

namespace meridian::avatar {

class AvatarApiLoadService;
class AvatarController;
class AvatarDataManager;
class AvatarResourceLoadService;
class AvatarThumbnailController;
class AvatarThumbnailSortService;
class PrefabsInstantiateService;
class ThumbnailCapture;

/// The base of every screen that shows the avatars: the player's, the partner's and the room's
/// dress-up, the hub and the shops. Its subclasses differ in their kind (`SceneType`), the keeper
/// whose figure they dress and what they save; the rest is here: the data, the figures of the
/// kind, the paged and sorted item list, the voices, the save with its photographs, and the way
/// back to the hub.
class AvatarSceneBaseController : public Component {
 public:
  static constexpr int PAGE_ITEM_NUM = 32;

  static void Describe(Schema<AvatarSceneBaseController>& schema);

  /// Shows a notice that names the keeper an item of another partner belongs to.
  void OnClickGrayOutButton(const std::string& avatarCharaCd);

  // Bound to the controls of the screen's template.
  virtual void OnSelectCategory(const std::string& itemCategoryCd);
  void OnClickListPrevButton();
  void OnClickListNextButton();
  void OnClickSortButton();
  void OnSelectSortCategory(int index, const std::string& selectedValue);
  void CancelSortButton();
  void OnTapFinishPanel();
  void OnClickCancelButton();
  void OnClickCancelChangeAvatarButton();
  /// A tap anywhere on the finished display leaves, quietly.
  void OnTapFinishedDisplay();

  const std::optional<std::string>& GetSceneType() const { return SceneType; }
  const std::vector<Ref<AvatarThumbnailController>>& ItemList() const { return _itemList; }
  int PageBeginIndex() const { return _pageBeginIndex; }
  const std::string& CurrentCategory() const { return _currItemCategoryCd; }

 protected:
  void Awake() override;

  void Init(std::function<void(AvatarThumbnailController&)> buttonAddListener,
            std::optional<std::string> sceneType);
  /// Fills the data manager from the load's replies. An owned item that the master lacks is
  /// logged and left out.
  void SetAvatarData(const Response& userApiRes, const Response& mstApiRes);
  /// The voices of one type, in the order of their codes. A code that the master lacks is logged
  /// and left out.
  void SetVoiceData(const Response& mstApiRes, std::vector<std::string> avatarTypes);
  Routine LoadAvatar();
  Routine LoadMyAvatar();
  Routine LoadPartnerAvatar();
  Routine LoadAllAvatar();
  /// False when the save did not reach the server. It waits while a figure is dressed anew, so
  /// that what it sends is what the screen shows.
  Task<bool> OnSaveAvatar();
  void OnPlayVoice(const Voice& voice, Callback<const std::string&> cb);
  void OnVoicePlayEnd(const std::string& tag);
  Ref<AvatarController> exchangeToTempAvatar(const Ref<AvatarController>& originAvatar);
  void restoreToOriginAvatar(const Ref<AvatarController>& originAvatar,
                             const Ref<AvatarController>& tempAvatar);
  /// Builds the page of the category's items anew; `isAfterChange`, after a change of what is
  /// worn, only when the page now holds other items or another order.
  Routine ShowThumbnailList(std::string itemCategoryCd, bool isAfterChange = false);
  Routine CreateThumbnailList(UserAvatarList avatarList, int beginIdx);
  void SwitchDispCategoryPanel(bool isShow);
  /// The item list's header takes the look of the category panel's button that opened it.
  void CopyCategoryHeader(std::string_view buttonName);
  /// The item list's pager and sort button, which a list of keepers hides.
  void ShowPagerAndSort(bool shown);
  /// The partner's screens list, in place of the items, a cell for each keeper that can be chosen,
  /// under the look of the category panel's "ChangePartnerButton"; a tap on a cell goes to
  /// `onTap`. Answers the cells' loads of their faces.
  std::vector<RoutineHandle> ListKeepers(Callback<Ref<AvatarThumbnailController>> onTap);
  /// The thumbnails shown, for a screen that lists other things than items. The list is then no
  /// longer a page of items, and is built anew by the next `ShowThumbnailList`.
  std::vector<Ref<AvatarThumbnailController>>& MutableItemList() {
    _shownPage.reset();
    return _itemList;
  }
  /// Leaves for the hub.
  void Leave();

  std::optional<std::string> SceneType;
  /// Figures being dressed anew, whose items worn and items shown differ until they are done.
  int _figuresDressing = 0;
  bool _isChangeAvatar = false;
  std::string _voiceTagName;
  bool _isVoicePlaying = false;

  Ref<AvatarDataManager> _avatarDataManager;
  Ref<AvatarApiLoadService> _avatarApiLoadService;
  Ref<AvatarResourceLoadService> _avatarResourceLoadService;
  Ref<PrefabsInstantiateService> _prefabsInstantiateService;
  Ref<AvatarThumbnailSortService> _sortService;
  Ref<ThumbnailCapture> _capture;

  Ref<AvatarController> _myAvatar;
  Ref<AvatarController> _partnerAvatar;
  Ref<AvatarController> _bgAvatar;
  Ref<GameObject> _itemsParent;
  Template _roomAvatarItem;
  Ref<GameObject> _categoryPanel;
  Ref<GameObject> _itemPanel;
  Ref<ScrollView> _itemScroll;
  Ref<GameObject> _categoryList;
  Ref<GameObject> _pagingArrowBase;
  Ref<GameObject> _avatarListParent;
  Template _thumbnailAvatar;
  Ref<GameObject> _sortButton;
  Ref<PickerController> _sortModal;
  Ref<Text> _sortLabel;
  Ref<GameObject> _touchFilter;
  Ref<GameObject> _tapFilter;
  Ref<GameObject> _finishChangeAvatarCanvas;
  Ref<GameObject> _dispFinishAvatarPanel;
  Ref<Button> _finishButton;
  Ref<Modal> _equipConfirmDialog;
  Ref<Modal> _GrayOutModal;
  Ref<Image> _partnerThumbnail;
  Ref<Text> _voiceMessage;
  Ref<GameObject> _capturePanel;
  Ref<AvatarController> _captureBg;
  Ref<Text> _textPageCurr;
  Ref<Text> _textPageMax;
  Ref<Button> _itemListPrevButton;
  Ref<Button> _itemListNextButton;

 private:
  /// A page of the item list as `ShowThumbnailList` built it: the items' ids in their order.
  struct ShownPage {
    std::string category;
    int page = 0;
    std::string charaCd;
    std::vector<int64_t> ids;
  };

  void UpdateSortLabel();
  /// Whether the cells are those of that page, none of them destroyed.
  bool IsShown(const ShownPage& page) const;

  int _sortIndex = 0;
  std::vector<int> _sortIndexList;
  std::string _sortValue;
  std::vector<Ref<AvatarThumbnailController>> _itemList;
  std::optional<ShownPage> _shownPage;
  std::vector<Ref<AvatarController>> _withTempCopy;
  int _pageBeginIndex = 0;
  int _prevPageBeginIndex = 1;
  std::string _currItemCategoryCd;
  std::string _prevItemCategoryCd;
  std::function<void(AvatarThumbnailController&)> _buttonAddListener;
  Subscription _voiceListener;
  bool _isLeaving = false;
};

}  // namespace meridian::avatar

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/templates/template.h"
#include "scenes/avatar/models/outfit_list.h"
#include "ui/modal.h"

namespace meridian {
class Button;
class RawImage;
class Text;
}  // namespace meridian

namespace meridian::avatar {

class AvatarApiLoadService;
class AvatarLoadSceneController;

/// One cell's outfit: its id and its room photograph, none when the file is missing.
struct AvatarLoadPagingViewData {
  int _userAvatarOutfitID = 0;
  std::shared_ptr<Texture> _tex;
};

/// The page number and its two arrows, which never hide: on the first or the last page they keep
/// the page and still call back.
class AvatarLoadPagingArrowView : public Component {
 public:
  static void Describe(Schema<AvatarLoadPagingArrowView>& schema);

  void Init(int denominator, std::function<void(int)> onClick);
  void UpdateText();
  void OnClickLeft();
  void OnClickRight();
  int PageIdx() const { return _numerator; }

 private:
  Ref<Text> _numeratorText;
  Ref<Text> _denominatorText;
  int _numerator = 0;
  int _denominator = 1;
  std::function<void(int)> _onClick;
};

/// A cell of the outfits' grid.
class AvatarLoadPagingViewCell : public Component {
 public:
  static void Describe(Schema<AvatarLoadPagingViewCell>& schema);

  void UpdateContent(const AvatarLoadPagingViewData& data);
  void OnClick();
  void SetPagingView(Ref<class AvatarLoadPagingViewController> view) {
    _pagingViewController = std::move(view);
  }

 private:
  Ref<RawImage> _captureImage;
  Ref<AvatarLoadPagingViewController> _pagingViewController;
  AvatarLoadPagingViewData _data;
};

/// The outfits six to a page, the count over the slots, and the save button.
class AvatarLoadPagingViewController : public Component {
 public:
  static constexpr int PAGE_CELL_NUM = 6;

  static void Describe(Schema<AvatarLoadPagingViewController>& schema);

  void Init(int outfitMax, std::vector<AvatarLoadPagingViewData> dataList,
            Ref<AvatarLoadSceneController> controller);
  void UpdateGridView(int pageIdx);
  void OnClickThumbnail(const AvatarLoadPagingViewData& data);
  void OnClickSave();
  void OnClickArrow(int pageIdx) { UpdateGridView(pageIdx); }

 private:
  Ref<Text> _itemCount;
  Ref<Text> _itemMax;
  Ref<AvatarLoadPagingArrowView> _pagingArrowView;
  Ref<Button> _saveButton;
  Ref<GameObject> _emptyNotice;
  Template _cellBase;
  Ref<GameObject> _cellParent;
  std::vector<AvatarLoadPagingViewData> _pageDataList;
  std::vector<Ref<AvatarLoadPagingViewCell>> _pageCellList;
  Ref<AvatarLoadSceneController> _controller;
  bool _isInit = false;
};

/// A question with one or two answers and the photograph that it is about.
class AvatarLoadConfirmModal : public Modal {
 public:
  static void Describe(Schema<AvatarLoadConfirmModal>& schema);

  using Modal::Show;

  void Show(const std::string& title, const std::string& message, const std::string& buttonText,
            std::shared_ptr<Texture> tex, std::function<void()> onClick);
  void Show(const std::string& title, const std::string& message, const std::string& buttonLeftText,
            const std::string& buttonRightText, std::shared_ptr<Texture> tex,
            std::function<void()> onClickLeft, std::function<void()> onClickRight);
  void OnClick01();
  void OnClick02();
  void OnClick03();

 private:
  void Fill(const std::string& title, const std::string& message,
            const std::shared_ptr<Texture>& tex);
  void Run(std::function<void()>& action);

  Ref<Text> _messageText;
  Ref<Button> _button01;
  Ref<Button> _button02;
  Ref<Button> _button03;
  Ref<RawImage> _captureImage;
  std::function<void()> _onClick01;
  std::function<void()> _onClick02;
  std::function<void()> _onClick03;
};

/// Says that something was done, with the photograph; closing it may lead on.
class AvatarLoadCompleteModal : public Modal {
 public:
  static void Describe(Schema<AvatarLoadCompleteModal>& schema);

  using Modal::Show;

  void Show(const std::string& title, const std::string& message, std::shared_ptr<Texture> tex,
            std::function<void()> onClose);
  /// Bound to its button: runs the close action, then closes the dialog for good.
  void OnClickClose();

 private:
  Ref<Text> _messageText;
  Ref<RawImage> _captureImage;
  std::function<void()> _onClose;
};

/// The outfit screen: the room's saved looks, which the player saves anew from the room as it
/// is, puts back into the room, or deletes. The server keeps the outfits; the device keeps their
/// photographs, and lets go of those whose outfit is gone.
class AvatarLoadSceneController : public Component {
 public:
  static void Describe(Schema<AvatarLoadSceneController>& schema);

  Routine UpdateOutfitGridView();
  void ConfirmLoadAvatar(const AvatarLoadPagingViewData& data);
  void ConfirmSaveAvatar();
  void ConfirmDeleteAvatar(int userAvatarOutfitID);
  Routine ExecSaveAvatar();
  /// An id that the list does not hold puts nothing on and says so.
  Routine ExecLoadAvatar(int userAvatarOutfitID);
  Routine ExecDeleteAvatar(int userAvatarOutfitID);

  const std::optional<OutfitList>& Outfits() const { return _outfitList; }

 protected:
  Routine Start() override;

 private:
  /// Deletes every photograph but the temporary one and those of the outfits listed.
  void DeleteOrphanThumbnails() const;
  Ref<AvatarLoadConfirmModal> NewConfirm();
  Ref<AvatarLoadCompleteModal> NewComplete();

  Template _confirmModal;
  Template _completeModal;
  Ref<AvatarLoadPagingViewController> _pagingViewController;
  AvatarLoadPagingViewData _tmpData;
  std::shared_ptr<Texture> _tmpThumbnail;
  std::optional<OutfitList> _outfitList;
  std::vector<AvatarLoadPagingViewData> _viewDataList;
  Ref<AvatarApiLoadService> _avatarApiLoadService;
};

}  // namespace meridian::avatar

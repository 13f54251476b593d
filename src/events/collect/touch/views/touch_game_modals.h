#pragma once

#include <string>
#include <vector>

#include "events/collect/touch/touch_counts.h"
#include "events/collect/touch/views/bonus_item_container.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class ForemostCanvasController;
class Image;
class Modal;
class Text;
}  // namespace meridian

namespace meridian::collect_event {
class BonusRewardSource;
}

namespace meridian::collect_event::touch_game {

/// Asks whether to make the stage's touches at once.
class BulkTouchModalController : public Component {
 public:
  static void Describe(Schema<BulkTouchModalController>& schema);

  /// `amount` is owned, `consumeQt` spent, in `touches`.
  void Show(const std::string& itemName, int amount, int consumeQt, int touches);
  void SetCollectItemImage(const Sprite& icon, const Sprite& thumbnail);
  void HandleModalEvent(Ref<Modal> modal, int buttonIndex);

  /// True when the player accepted.
  Event<bool> OnBulkTouch;

 private:
  Ref<ForemostCanvasController> _foremostCanvasController;
  Ref<Modal> _modal;
  Ref<Text> _leadText;
  Ref<Text> _itemNameText;
  Ref<Text> _confirmText;
  Ref<Text> _amount;
  Ref<Text> _consumeQt;
  Ref<Image> _collectItemIcon;
  Ref<Image> _collectItemThumbnail;
};

/// Asks whether to leave, with the touches of the play and of the event.
class ConfirmQuitModalController : public Component {
 public:
  static void Describe(Schema<ConfirmQuitModalController>& schema);
  static std::string FormatTouchTimes(int touches);

  void Show(int numTouches, int totalTouches);
  void ModalButtonHandler(Ref<Modal> modal, int buttonIndex);

  Event<> OnSelectQuit;

 private:
  Ref<ForemostCanvasController> _foremostCanvasController;
  Ref<Modal> _modal;
  Ref<Text> _touchCountText;
  Ref<Text> _totalTouchCount;
  bool _accepted = false;
};

/// The items before and after the play; its button leads to the event's hub.
class TouchGameResultModalController : public Component {
 public:
  static void Describe(Schema<TouchGameResultModalController>& schema);

  void Show(const std::string& title, const TouchGameCollectItemData& collectItem, int numTouches,
            int overallTouchCount);
  void ModalButtonHandler(Ref<Modal> modal, int buttonIndex);

 private:
  Ref<ForemostCanvasController> _foremostCanvasController;
  Ref<Modal> _modal;
  Ref<Text> _title;
  Ref<Text> _changeTitle;
  Ref<Text> _before;
  Ref<Text> _after;
  Ref<Text> _overallTouchCount;
};

/// How the game is played.
class TouchGameGuideModalController : public Component {
 public:
  static void Describe(Schema<TouchGameGuideModalController>& schema);

  void Show();
  void ModalButtonHandler(Ref<Modal> modal, int buttonIndex);
  bool IsVisible() const { return _isVisible; }

 private:
  Ref<ForemostCanvasController> _foremostCanvasController;
  Ref<Modal> _guide;
  bool _isVisible = false;
};

/// The charm of a card or an avatar item among the rewards.
class BonusItemParameterView : public Component {
 public:
  static void Describe(Schema<BonusItemParameterView>& schema);

  void Show(const BonusRewardSource& loader, const events::BonusItem& item);

 private:
  Ref<GameObject> _avatarParamBase;
  Ref<Text> _avatarParam;
  Ref<GameObject> _cardParamBase;
  Ref<Text> _cardParam;
};

/// Shows rewards one after the other in one dialog, a press for each.
class TouchGameRewardModalController : public Component {
 public:
  static void Describe(Schema<TouchGameRewardModalController>& schema);

  /// Ends when the player has gone through them all; at once, unseen, for none.
  Routine Show(std::vector<BonusItem> bonuses);
  /// The same for a dialog made for this showing, with the pictures of `loader`: each reward fades
  /// in anew, and the dialog is destroyed after the last.
  Routine Show(Ref<BonusRewardSource> loader, std::vector<BonusItem> bonuses);
  Routine ShowBonusOne(BonusItem bonus);
  bool IsBonusDataPreparing() const;
  void HandleModalButtons(Ref<Modal> modal, int buttonIndex);

 private:
  Ref<ForemostCanvasController> _foremostCanvasController;
  Ref<Modal> _modal;
  Ref<Text> _bonusTitle;
  Ref<Text> _bonusItemName;
  Ref<BonusItemParameterView> _bonusItemParamView;
  Ref<Image> _thumbnailImage;
  Ref<BonusRewardSource> _bonusDataLoader;
  bool _goNext = false;
  bool _isForOneShowing = false;
};

}  // namespace meridian::collect_event::touch_game

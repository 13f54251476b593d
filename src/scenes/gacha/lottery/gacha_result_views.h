#pragma once

#include <functional>
#include <map>
#include <memory>

#include "scenes/gacha/lottery/gacha_models.h"
#include "ui/modal.h"

namespace meridian {

class GachaDrawButtons;
class Image;
class Text;

namespace gacha {

class GachaResultViewController;

/// The voice cue of a card's keeper at a fine draw: "3_5" gives "3149".
struct GachaVoiceList {
  static std::map<std::string, std::string> GetList();
};

/// A prize's picture and details, shown when it is tapped.
class GachaItemModal : public Modal {
 public:
  static void Describe(Schema<GachaItemModal>& schema);

  Ref<meridian::Image> Image;
  Ref<Text> Message;
};

/// One prize of the result, with its marks.
class GachaHitItem : public Component {
 public:
  static void Describe(Schema<GachaHitItem>& schema);

  /// Turns it over to its back, for a prize that was traded.
  void ShowTradeImage();
  void PlayVoice();
  void OnPressImage();

  Ref<meridian::Image> ItemImage;
  Ref<GameObject> NewMark;
  Ref<GameObject> VoiceMark;
  Ref<GameObject> TradeImage;
  Ref<GameObject> gainScenarioImage;
  Ref<GameObject> gainCollectImage;
  Ref<Text> RarityText;
  Ref<GachaResultViewController> _controller;

  bool RequiredTrade = false;
  bool RequiredStory = false;
  std::function<void()> VoiceCallback;
  std::string detailText;
};

/// The single view or the ten view of the result.
class GachaResultViewController : public Component {
 public:
  static void Describe(Schema<GachaResultViewController>& schema);

  Routine Bind(std::shared_ptr<Gacha> gacha, std::vector<GachaResult::Present> presents,
               UserStatus status);
  void StartTradeImageAnimation();
  void OpenModal(const std::string& text, const Ref<meridian::Image>& image);

  static std::string HitPresentName(const Gacha& gacha, const GachaResult::Present& hit);
  static const document::Card* PresentToCard(const Gacha& gacha, const std::string& presentCode);
  static bool IsOver3Card(const Gacha& gacha, const GachaResult::Present& hit);

 private:
  void ResultSizeFitter(bool isStoryActive, bool isTradeActive);
  void PlayCardVoice(const document::Card& card);

  Ref<Text> _title;
  Ref<Text> _itemLabel;
  std::vector<Ref<GachaHitItem>> _hitItems;
  Ref<GameObject> _tradeObject;
  Ref<GameObject> _storyObject;
  Ref<GameObject> _storyBtnObject;
  Ref<GachaDrawButtons> _drawButtons;
  Ref<GameObject> _announceButton;
  Ref<GameObject> _retryTextObj1;
  Ref<Text> _retryText1;
  Ref<GameObject> _retryTextObj2;
  Ref<Text> _retryText2;
  Template _itemDetailModal;
  std::vector<GachaResult::Present> _presents;
};

}  // namespace gacha
}  // namespace meridian

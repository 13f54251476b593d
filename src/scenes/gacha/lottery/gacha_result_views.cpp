/*
 * Fills and animates the result of a draw. Binding loads the pictures and voices, then gives each
 * prize an item with its marks, its voice and its detail text, and sets the notes and draw buttons
 * around them. Once the screen is revealed, prizes that were traded for another turn over to show
 * the trade picture. A press on an item plays its voice and asks the view, which owns the modal,
 * to show the detail.
 */
#include "scenes/gacha/lottery/gacha_result_views.h"

#include <fmt/format.h>

#include "foundation/log.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/graphics/sprite.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/gacha/gacha_result_controller.h"
#include "scenes/gacha/lottery/gacha_draw.h"
#include "scenes/gacha/lottery/gacha_utility.h"
#include "sound/mixer_sound_sub_system.h"
#include "ui/dialogs.h"
#include "ui/localize.h"

namespace meridian::gacha {

MERIDIAN_COMPONENT(GachaItemModal);
MERIDIAN_COMPONENT(GachaHitItem);
MERIDIAN_COMPONENT(GachaResultViewController);

namespace {

// One half of the turn, so a whole one takes a second.
constexpr float kTurnSeconds = 0.5f;

}  // namespace

// Maps character and rarity to a cue name, for characters 1 to 12 at rarities 4 and 5. "1_4" gives
// "1148" and "12_5" gives "12149".
std::map<std::string, std::string> GachaVoiceList::GetList() {
  std::map<std::string, std::string> cues;
  for (int chara = 1; chara <= 12; ++chara) {
    cues[fmt::format("{}_4", chara)] = fmt::format("{}148", chara);
    cues[fmt::format("{}_5", chara)] = fmt::format("{}149", chara);
  }
  return cues;
}

void GachaItemModal::Describe(Schema<GachaItemModal>& schema) {
  schema.Inherit<Modal>();
  schema.Field("Image", &GachaItemModal::Image);
  schema.Field("Message", &GachaItemModal::Message);
}

void GachaHitItem::Describe(Schema<GachaHitItem>& schema) {
  using Self = GachaHitItem;
  schema.Field("ItemImage", &Self::ItemImage);
  schema.Field("NewMark", &Self::NewMark);
  schema.Field("VoiceMark", &Self::VoiceMark);
  schema.Field("TradeImage", &Self::TradeImage);
  schema.Field("gainScenarioImage", &Self::gainScenarioImage);
  schema.Field("gainCollectImage", &Self::gainCollectImage);
  schema.Field("RarityText", &Self::RarityText);
  schema.Field("_controller", &Self::_controller);
  schema.Handler("OnPressImage", &Self::OnPressImage);
  schema.Handler("PlayVoice", &Self::PlayVoice);
}

void GachaHitItem::ShowTradeImage() {
  const Ref<GameObject> self = Object();
  const Sequence turn(this);
  turn.Append(TweenRotation(self, {0, 90, 0}, kTurnSeconds));
  // After the first quarter the item stands edge-on, so the swap of face and back is not seen.
  turn.AppendCallback({this, [this] {
                         ItemImage->Object().SetActive(false);
                         RarityText->Object().SetActive(false);
                         for (const auto& mark :
                              {NewMark, VoiceMark, gainScenarioImage, gainCollectImage}) {
                           mark->SetActive(false);
                         }
                         TradeImage->SetActive(true);
                       }});
  // Seen from behind the face is mirrored, so the back is drawn turned already.
  turn.Append(TweenRotation(self, {0, 180, 0}, kTurnSeconds));
}

// The callback is empty for a prize without a voice, and calling it unchecked would throw.
void GachaHitItem::PlayVoice() {
  if (VoiceCallback) VoiceCallback();
}

void GachaHitItem::OnPressImage() {
  PlayVoice();
  // A traded prize has an empty detail text, so it opens no modal.
  if (_controller && !detailText.empty()) _controller->OpenModal(detailText, ItemImage);
}

void GachaResultViewController::Describe(Schema<GachaResultViewController>& schema) {
  using Self = GachaResultViewController;
  schema.Field("_title", &Self::_title);
  schema.Field("_itemLabel", &Self::_itemLabel);
  schema.Field("_hitItems", &Self::_hitItems);
  schema.Field("_tradeObject", &Self::_tradeObject);
  schema.Field("_storyObject", &Self::_storyObject);
  schema.Field("_storyBtnObject", &Self::_storyBtnObject);
  schema.Field("_drawButtons", &Self::_drawButtons);
  schema.Field("_announceButton", &Self::_announceButton);
  schema.Field("_retryTextObj1", &Self::_retryTextObj1);
  schema.Field("_retryText1", &Self::_retryText1);
  schema.Field("_retryTextObj2", &Self::_retryTextObj2);
  schema.Field("_retryText2", &Self::_retryText2);
  schema.Field("_itemDetailModal", &Self::_itemDetailModal);
}

// Gives an empty name when the prize cannot be described, so a label can still be built.
std::string GachaResultViewController::HitPresentName(const Gacha& gacha,
                                                      const GachaResult::Present& hit) {
  const auto prize = DescribePrize(*gacha.master, hit.HitPresentCode);
  return prize ? prize->name : std::string();
}

// Null for an avatar item, for an unknown present code and for a card without a master row.
const document::Card* GachaResultViewController::PresentToCard(const Gacha& gacha,
                                                               const std::string& presentCode) {
  const Present* present = gacha.master->FindPresent(presentCode);
  if (!present || present->Type != CardString) return nullptr;
  return gacha.master->FindCard(present->ItemCode);
}

// The rarity is the one the draw reported, not that of the card's master row.
bool GachaResultViewController::IsOver3Card(const Gacha& gacha, const GachaResult::Present& hit) {
  return PresentToCard(gacha, hit.HitPresentCode) && hit.Rarity > 3;
}

// The arguments are taken by value because the routine pauses while it loads, and its own copies
// outlast whatever the caller passed.
Routine GachaResultViewController::Bind(std::shared_ptr<Gacha> gacha,
                                        std::vector<GachaResult::Present> presents,
                                        UserStatus status) {
  _presents = presents;
  PackageTextureCard cards;
  PackageTextureAvatar avatars;
  PackageVoiceGacha voices;
  // All three packages must be there before anything is filled in; if loading fails, the texts and
  // items stay as they were.
  if (!co_await LoadPackage({cards, avatars, voices})) co_return;
  // Registers the voices under the sheet name that the cue path is built with later on.
  GetSound().AddCueSheet(GachaResultController::VoiceSheetName, voices.GetBinder());

  _title->SetText(Localize("GACHA_RESULT_CONTENTS_TITLE", gacha->Name));
  const auto labelOf = [&](const GachaResult::Present& hit) {
    return Localize("GACHA_RESULT_ITEM_LABEL", HitPresentName(*gacha, hit), hit.Rarity,
                    gacha->Name);
  };
  // Names the first prize only, and is blank for an empty draw.
  _itemLabel->SetText(presents.empty() ? std::string() : labelOf(presents.front()));

  bool isTradeActive = false;
  bool isStoryActive = false;
  // Walks the items rather than the prizes. With ten items and three prizes, items 0 to 2 are
  // filled and 3 to 9 hidden; prizes beyond the last item are not shown.
  for (size_t index = 0; index < _hitItems.size(); ++index) {
    const Ref<GachaHitItem>& item = _hitItems[index];
    item->Object().SetActive(index < presents.size());
    if (index >= presents.size()) continue;
    const GachaResult::Present& hit = presents[index];
    // A prize that cannot be described gets no new picture, but its rarity and marks are still
    // set.
    if (const auto prize = DescribePrize(*gacha->master, hit.HitPresentCode)) {
      // The cast gives both branches a common base type, which the conditional needs.
      const auto& package = prize->kind == PrizeInfo::Kind::Card
                                ? static_cast<const PackageDataRequest&>(cards)
                                : avatars;
      item->ItemImage->SetSprite(co_await package.LoadSprite(prize->thumbnailPath));
    }
    item->RarityText->SetText(RarityLabel(hit.Rarity));
    item->NewMark->SetActive(hit.NewFlg);
    item->gainScenarioImage->SetActive(hit.EventGainFlg);
    item->gainCollectImage->SetActive(hit.CollectGainFlg);
    // Hidden at first, since the turn reveals it.
    item->TradeImage->SetActive(false);
    // Only a card above rarity 3 gets a voice; for others the pointer is null and the voice mark
    // stays off.
    const document::Card* card =
        IsOver3Card(*gacha, hit) ? PresentToCard(*gacha, hit.HitPresentCode) : nullptr;
    item->VoiceMark->SetActive(card != nullptr);
    // Cleared first, so that an item bound again does not keep the voice of an earlier prize.
    item->VoiceCallback = nullptr;
    if (card) {
      // The items are parts of this view, and go with it.
      item->VoiceCallback = [this, voiced = *card] { PlayCardVoice(voiced); };
    }
    item->RequiredTrade = hit.IsTraded();
    item->detailText.clear();
    // This must follow the marks set above, because it takes two of them back. A traded prize
    // loses its new and voice marks and its button, and its detail text stays empty.
    if (item->RequiredTrade) {
      isTradeActive = true;
      item->NewMark->SetActive(false);
      item->VoiceMark->SetActive(false);
      if (const auto button = item->ItemImage->Object().GetComponent<Button>()) {
        button->SetInteractable(false);
      }
    } else {
      item->detailText = labelOf(hit);
    }
    item->RequiredStory = !hit.SpecialStoryCd.empty();
    isStoryActive = isStoryActive || item->RequiredStory;
  }
  // The notes and the story button appear as soon as one shown prize calls for them.
  _tradeObject->SetActive(isTradeActive);
  _storyObject->SetActive(isStoryActive);
  _storyBtnObject->SetActive(isStoryActive);
  ResultSizeFitter(isStoryActive, isTradeActive);

  _drawButtons->Bind(gacha, status);
  _announceButton->SetActive(gacha->EventFlg);
  // The same limit as in the count-rarity message, so the second label is shown only when that
  // message has text.
  const bool hasCountRarity = gacha->countRarity.Count >= 1;
  _retryTextObj1->SetActive(!hasCountRarity);
  _retryTextObj2->SetActive(hasCountRarity);
  _retryText1->SetText(Localize("GACHA_RETRY_LABEL"));
  _retryText2->SetText(gacha->CountRarityMessage() + "\r\n" + Localize("GACHA_RETRY_LABEL"));
}

void GachaResultViewController::ResultSizeFitter(bool isStoryActive, bool isTradeActive) {
  // The notes lie in a column, which closes up over those that are hidden.
  _tradeObject->GetParent()->SetActive(isStoryActive || isTradeActive);
}

void GachaResultViewController::StartTradeImageAnimation() {
  // The scene calls this on both of its views, and only the one in use may animate.
  if (!Object().IsActiveInHierarchy()) return;
  for (const auto& item : _hitItems) {
    // Hidden items are passed over, as their trade flag is not refreshed when the view is bound.
    if (item->Object().IsActive() && item->RequiredTrade) item->ShowTradeImage();
  }
}

void GachaResultViewController::OpenModal(const std::string& text,
                                          const Ref<meridian::Image>& image) {
  const auto modal = CreateDialog<GachaItemModal>(_itemDetailModal);
  modal->Message->SetText(text);
  // Reuses the sprite the pressed item already shows, so nothing has to be loaded.
  modal->Image->SetSprite(image->GetSprite());
  ShowUntilClosed(modal);
}

void GachaResultViewController::PlayCardVoice(const document::Card& card) {
  const auto cues = GachaVoiceList::GetList();
  // The key must have the form used in the cue list, so a character code with a leading zero would
  // not be found.
  const auto cue = cues.find(fmt::format("{}_{}", card.CharaCode, card.Rarity));
  // Returns before the stop below, so a voice already playing goes on when this card has none.
  if (cue == cues.end()) {
    LogWarning("No gacha voice for the keeper {} at rarity {}", card.CharaCode, card.Rarity);
    return;
  }
  // Ends the previous voice, so that quick presses on several items do not overlap.
  GetSound().Stop(SoundChannelKind::Voice);
  GetSound().Play(SoundChannelKind::Voice,
                  fmt::format("{}/{}", GachaResultController::VoiceSheetName, cue->second));
}

}  // namespace meridian::gacha

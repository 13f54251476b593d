/*
 * Shows the prizes of one gacha, with their rarities and rates, and opens the detail and
 * probability dialogs. Start does the work behind a covered screen: it takes the gacha from the
 * scene parameter, loads the picture packages, requests the player's status and fills both lists
 * before revealing. The cells of those lists call back into OpenModal, which relies on the gacha
 * and packages that Start has stored.
 */
#include "scenes/gacha/gacha_item_list_controller.h"

#include "core/ui_manager/header_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "resources/resource_data_manager.h"
#include "scenes/gacha/gacha_top_controller.h"
#include "scenes/gacha/lottery/gacha_draw.h"
#include "scenes/gacha/lottery/gacha_item_list_views.h"
#include "scenes/gacha/lottery/gacha_probability.h"
#include "scenes/gacha/lottery/gacha_result_views.h"
#include "scenes/gacha/lottery/gacha_utility.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian {

MERIDIAN_COMPONENT(GachaItemListController);

namespace {

// Index of the avatar page; the cards are on page 0.
constexpr int kAvatarTab = 1;

/// The detail dialog's text of a prize; empty for one without its master row.
std::string DescribeInModal(const Gacha& gacha, const gacha::Present& present) {
  const auto prize = gacha::DescribePrize(*gacha.master, present.Code);
  if (!prize) return {};
  // The kind decides only the label of the parameter. Cards and avatars share the rest of the
  // message.
  const bool isCard = prize->kind == gacha::PrizeInfo::Kind::Card;
  return Localize(
      "GACHA_ITEM_MODAL_MESSAGE", prize->name, prize->rarity,
      Localize(isCard ? "GACHA_ITEM_MODAL_PARAMETER_CARD" : "GACHA_ITEM_MODAL_PARAMETER_AVATAR"),
      prize->parameter, prize->situation);
}

}  // namespace

void GachaItemListController::Describe(Schema<GachaItemListController>& schema) {
  using Self = GachaItemListController;
  schema.Field("_subtitle", &Self::_subtitle);
  schema.Field("_probabilities", &Self::_probabilities);
  schema.Field("_gemFreeText", &Self::_gemFreeText);
  schema.Field("_gemPurchasedText", &Self::_gemPurchasedText);
  schema.Field("_goldText", &Self::_goldText);
  schema.Field("_medalText", &Self::_medalText);
  schema.Field("_cardList", &Self::_cardList);
  schema.Field("_avatarList", &Self::_avatarList);
  schema.Field("_cardEmpty", &Self::_cardEmpty);
  schema.Field("_avatarEmpty", &Self::_avatarEmpty);
  schema.Field("_tab", &Self::_tab);
  schema.Field("_itemModal", &Self::_itemModal);
  schema.Field("_probabilityModal", &Self::_probabilityModal);
  schema.Field("_probabilityModalDiamond", &Self::_probabilityModalDiamond);
  schema.Handler("OnClickProbabirityModal", &Self::OnClickProbabirityModal);
}

Routine GachaItemListController::Start() {
  co_await CoverScreen();
  const auto param = GetSceneParam<SceneParam>();
  // The scene cannot work without a gacha, so it goes back to the top scene before loading
  // anything.
  if (!param || !param->gacha) {
    GachaTopController::ChangeScene();
    co_return;
  }
  _gacha = param->gacha;
  PackageTextureGacha banners;
  PackageTextureCard cards;
  PackageTextureAvatar avatars;
  if (!co_await LoadPackage({banners, cards, avatars})) co_return;
  // Kept as members because a detail dialog opened later needs the same packages for its picture.
  _cards = cards;
  _avatars = avatars;
  const auto reply = co_await RequestUser(this, {"gacha/list", "user/statusmin"});
  if (!reply) co_return;  // A notice leads back to the title.
  // The status is put together from both replies, which is why they are asked for in one request.
  const auto status = gacha::UserStatus::FromJson(reply->GetObject("user/statusmin"),
                                                  reply->GetObject("gacha/list"));
  gacha::SetGachaStatusText(status, {_gemFreeText, _gemPurchasedText, _goldText, _medalText});

  _subtitle->SetText(Localize("GACHA_PROBABILITY_SUBTITLE", _gacha->Name));
  // Rarities count from 1 and the text slots from 0, so slot 0 shows rarity 1 and slot 4, if there
  // is one, rarity 5.
  for (size_t rarity = 1; rarity <= _probabilities.size(); ++rarity) {
    _probabilities[rarity - 1]->SetText(
        gacha::ProbabirityFormat(*_gacha, static_cast<int64_t>(rarity)));
  }
  const auto cardRows = gacha::GroupByRarity(*_gacha, gacha::CardString);
  const auto avatarRows = gacha::GroupByRarity(*_gacha, gacha::AvatarString);
  // Both lists receive both packages; the view picks one for each prize by its type.
  _cardList->Show(cardRows, cards, avatars);
  _avatarList->Show(avatarRows, cards, avatars);
  _cardEmpty->SetActive(cardRows.empty());
  _avatarEmpty->SetActive(avatarRows.empty());
  // Opens on the cards unless there are none. If both lists are empty, the avatar page opens with
  // its empty notice.
  _tab->SwitchTab(cardRows.empty() ? kAvatarTab : 0);

  co_await SetUpHeader("GACHA_ITEMLIST_TITLE");
  // Going back returns to the tab the player came from. The lambda copies the index, so it does
  // not depend on param, which ends with this routine.
  UIManager::Instance().Header()->SetOnClickBack(
      {this, [tab = param->tabIndex] { GachaTopController::ChangeScene(tab, ""); }});
  // Comes last, so the player does not see half-filled lists. The earlier exits skip it and leave
  // the cover up.
  Reveal();
}

// Called by a cell with its own prize. A prize without its master row still opens the dialog, with
// an empty message and the template's picture.
void GachaItemListController::OpenModal(const gacha::Present& present) {
  const auto modal = CreateDialog<gacha::GachaItemModal>(_itemModal);
  modal->Message->SetText(DescribeInModal(*_gacha, present));
  if (const auto prize = gacha::DescribePrize(*_gacha->master, present.Code)) {
    const bool isCard = prize->kind == gacha::PrizeInfo::Kind::Card;
    LoadPicture(modal->Image, isCard ? _cards : _avatars, prize->thumbnailPath);
  }
  ShowUntilClosed(modal);
}

void GachaItemListController::OnClickProbabirityModal() {
  // The two templates differ by EventFlg but carry the same component, so Init and the closing
  // work alike for both.
  const auto modal = CreateDialog<gacha::GachaProbabilityModal>(
      _gacha->EventFlg ? _probabilityModal : _probabilityModalDiamond);
  modal->Init(_gacha);
  ShowUntilClosed(modal);
}

}  // namespace meridian

/*
 * Runs the stamp exchange screen, from loading its packages and server data to sending an exchange
 * and showing the result. The controller builds one set of lists from the server replies and hands
 * it to the list of each tab, which picks out its own type and fills its cells. A tapped cell
 * passes its model back to the controller, which opens the exchange dialog, sends the request and
 * then either leaves for another scene or reloads the lists. Cells read the packages and the list
 * timestamp back from the controller, so both have to be in place before rows are filled.
 */
#include "scenes/gacha/barter/barterstamp_controller.h"

#include "core/screen.h"
#include "foundation/text/game_formats.h"
#include "net/request.h"
#include "platform/controls/button.h"
#include "platform/graphics/image.h"
#include "platform/text/text.h"
#include "platform/tween/tween.h"
#include "resources/resource_data_manager.h"
#include "scenes/collection/collection_entries.h"
#include "scenes/gacha/barter/barterstamp_dialogs.h"
#include "scenes/gacha/gacha_entries.h"
#include "ui/dialogs.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::barter {
namespace {

using PresentType = AbstractBarterstampModel::PresentType;

}  // namespace

MERIDIAN_COMPONENT(BarterstampTabViewController);
MERIDIAN_COMPONENT(BarterstampListViewController);
MERIDIAN_COMPONENT(BarterstampListViewCell);
MERIDIAN_COMPONENT(BarterstampController);

// Returns a reference to a member, valid only as long as the loader itself. Story has no package
// of its own and leaves the switch for the stamp package; the exchange dialog is handed that one
// for a story but loads no thumbnail from it.
const PackageDataRequest& BarterstampResourceLoader::GetPackage(PresentType type) const {
  switch (type) {
    case PresentType::Card:
      return packageCard;
    case PresentType::Avatar:
      return packageAvatar;
    case PresentType::Item:
      return packageItem;
    case PresentType::Story:
      break;
  }
  return packageBarterstamp;
}

// A missing or unparsable meta file gives an empty result rather than an error, and
// LoadAvatarSample then shows no slideshow. Entries without a whole number are skipped. The
// pictures are awaited one after another, which keeps the order of the file: image_numbers of [4,
// 9] loads "/avatar/4.png" and then "/avatar/9.png".
Task<std::vector<Sprite>> BarterstampResourceLoader::LoadAvatarSampleTexture() const {
  std::vector<Sprite> sampleImages;
  const auto meta = co_await packageBarterstamp.LoadString("/avatar/meta.json");
  Option<JsonObject> json;
  if (meta) json = Json::TryParseObject(*meta);
  if (!json) co_return sampleImages;
  for (const Json& number : json->Get("image_numbers").Elements()) {
    const auto value = number.AsLong();
    if (!value) continue;
    sampleImages.push_back(
        co_await packageBarterstamp.LoadSprite("/avatar/" + std::to_string(*value) + ".png"));
  }
  co_return sampleImages;
}

void BarterstampListViewController::Describe(Schema<BarterstampListViewController>& schema) {
  schema.Inherit<ListViewBase>();
  // Selects the list this tab shows. GetPresentType casts the number without a check, so it has to
  // be a value of PresentType.
  schema.Field("_presentType", &BarterstampListViewController::_presentType);
  schema.Optional("attention", &BarterstampListViewController::attention);
  schema.Optional("AvatarSample", &BarterstampListViewController::AvatarSample);
}

void BarterstampListViewController::LoadData(const BarterstampLists& lists) {
  DataListView<BarterstampModel>::LoadData(lists.Get(GetPresentType()));
  // The two objects are opposites: the notice stands in for an empty list, the samples accompany a
  // filled one. Either may be absent from a tab.
  if (attention) attention->SetActive(GetData().empty());
  if (AvatarSample) AvatarSample->SetActive(!GetData().empty());
}

// Has to agree with hasEnd in UpdateContent, which shows the duration line under the same
// condition: an end of 0 gives a row of 200 without the line, a later one gives 230 with it.
float BarterstampListViewController::CellHeightAtIndex(int index) {
  return GetData().at(index).EndedTimestamp > 0 ? StandardCellHeight : SmallCellHeight;
}

void BarterstampListViewCell::Describe(Schema<BarterstampListViewCell>& schema) {
  using Self = BarterstampListViewCell;
  schema.Field("_thumbnailImage", &Self::_thumbnailImage);
  schema.Field("_nameLabel", &Self::_nameLabel);
  schema.Field("_rarityLabel", &Self::_rarityLabel);
  schema.Field("_parameterLabel", &Self::_parameterLabel);
  schema.Field("_exchangeCountLabel", &Self::_exchangeCountLabel);
  schema.Field("_lineBoader", &Self::_lineBoader);
  schema.Field("_durationLabel", &Self::_durationLabel);
  schema.Field("_numberLimitLabel", &Self::_numberLimitLabel);
  schema.Field("_button", &Self::_button);
  schema.Field("_texStoryIcon", &Self::_texStoryIcon);
  schema.Field("_newMarkImage", &Self::_newMarkImage);
  schema.Optional("_controller", &Self::_controller);
}

// A cell can be filled again with another model, so what one type shows must be cleared or hidden
// for the others; a branch that left a label alone would keep the text of the previous row. An
// inactive cell is left untouched.
void BarterstampListViewCell::UpdateContent(const BarterstampModel& model) {
  if (!Object().IsActive()) return;
  // The controller may be wired in the scene; otherwise it is looked up among the parents once and
  // kept.
  if (!_controller) _controller = Object().GetComponentInParent<BarterstampController>();
  const bool isStory = model.Type == PresentType::Story;
  _texStoryIcon->SetActive(isStory);
  if (isStory) {
    // A story has an icon instead of a picture, so the thumbnail of an earlier row is cleared.
    SetPicture(_thumbnailImage, {});
  } else {
    LoadPicture(_thumbnailImage, _controller->GetResourceLoader().GetPackage(model.Type),
                model.GetThumbnailPath());
  }
  _nameLabel->SetText(model.Name);
  const bool hasRarity = model.Type == PresentType::Card || model.Type == PresentType::Avatar;
  _rarityLabel->SetText(hasRarity ? Localize("RARITY_VALUE_WITH_UNIT", model.Rarity) : "");
  if (model.Type == PresentType::Card) {
    _parameterLabel->SetText(
        formats::Labelled(Localize("LABEL_PARAMETER"), formats::Amount(model.Parameter)));
  } else if (model.Type == PresentType::Avatar) {
    _parameterLabel->SetText(Localize("CHARM_VALUE") + " " + std::to_string(model.Parameter));
  } else {
    _parameterLabel->SetText("");
  }
  _exchangeCountLabel->SetText(Localize("BARTERSTAMP_EXCHANGE_USE_COUNT", model.ExchangeCount));
  const bool hasEnd = model.EndedTimestamp >= 1;
  _durationLabel->Object().SetActive(hasEnd);
  _lineBoader->SetActive(hasEnd);
  if (hasEnd) _durationLabel->SetText(model.GetDurationString());
  _numberLimitLabel->Object().SetActive(!model.IsPossibleUnlimited());
  if (!model.IsPossibleUnlimited()) _numberLimitLabel->SetText(model.GetNumberLimitString());
  _button->SetInteractable(model.IsPossible());
  // Without this, a refilled cell would keep its old listener and one tap would open a dialog for
  // both rows. The new listener holds its own copy of the model, so it doesn't depend on the list
  // data staying in place.
  _button->OnClick.RemoveAllListeners();
  _button->OnClick.AddListener(this, [this, model] { _controller->OnDetailButtonClicked(model); });
  // Compared with the time stored in the lists, not the device clock. The mark still shows when
  // both are equal.
  _newMarkImage->SetActive(model.NewDispEndedAt >= _controller->GetLists().Timestamp);
}

void BarterstampController::Describe(Schema<BarterstampController>& schema) {
  using Self = BarterstampController;
  schema.Field("_tabViewController", &Self::_tabViewController);
  schema.Field("_listViewControllers", &Self::_listViewControllers);
  schema.Field("_exchangeController", &Self::_exchangeController);
  schema.Field("_finishController", &Self::_finishController);
  schema.Field("_helpModal", &Self::_helpModal);
  schema.Field("_barterstampCount", &Self::_barterstampCount);
  schema.Optional("_avatarSampleImage", &Self::_avatarSampleImage);
  schema.Handler("OpenHelpModal", &Self::OpenHelpModal);
  schema.Handler("OpenHistoryScene", &Self::OpenHistoryScene);
}

// The order matters: the packages come first because filled rows load their thumbnails from them,
// and the sample pictures are read from the stamp package. The screen is revealed only after the
// tab and header are set.
Routine BarterstampController::Start() {
  co_await CoverScreen();
  if (!co_await LoadPackage(_resourceLoader.GetPackages())) co_return;
  co_await LoadApi();
  co_await LoadAvatarSample();
  const auto param = GetSceneParam<BarterstampEntry::SceneParam>();
  // A missing parameter or an index outside 0 to 3 opens the first tab; 5, for example, becomes 0.
  _tabViewController->SwitchTab(
      param && param->tabIndex >= 0 && param->tabIndex <= 3 ? param->tabIndex : 0);
  co_await SetUpHeader("BARTERSTAMP_TITLE", {.backButton = false});
  Reveal();
}

// Runs on entry and again after an exchange that stays on this screen. Without replies the earlier
// lists and texts remain as they were.
Routine BarterstampController::LoadApi() {
  const auto replies = co_await RequestUserAndMaster(
      this, {RequestParam::WithNullData("barterstamp/status")},
      {RequestParam::WithNullData("barterstamp/mst"), RequestParam::WithNullData("card/mst"),
       RequestParam::WithNullData("avatar/mst"), RequestParam::WithNullData("item/mst"),
       RequestParam::WithNullData("story/special")});
  if (!replies) co_return;
  // Stored before the rows are loaded, because cells read the timestamp for their new mark from
  // _lists.
  _lists = BuildExchangeLists(replies->master, replies->user);
  _barterstampCount->SetText(Localize("BARTERSTAMP_COUNT", _lists.ItemCount));
  for (const auto& list : _listViewControllers) list->LoadData(_lists);
}

/// Each picture fades in over the one before, and the last is the first again, round and round.
Routine BarterstampController::LoadAvatarSample() {
  // Called once, from Start and not from LoadApi, since each run adds another set of copies to the
  // scene. The original image serves only as a template and stays hidden.
  if (!_avatarSampleImage) co_return;
  _avatarSampleImage->Object().SetActive(false);
  const std::vector<Sprite> samples = co_await _resourceLoader.LoadAvatarSampleTexture();
  if (samples.empty()) co_return;
  std::vector<Ref<Image>> images;
  // Makes one copy more than there are samples: three samples give four copies showing 0, 1, 2, 0.
  // The loop thus ends on the picture it starts with, and the jump back is not seen.
  for (size_t index = 0; index <= samples.size(); ++index) {
    const Ref<Image> image = _avatarSampleImage->Object()
                                 .Clone(_avatarSampleImage->Object().GetParent())
                                 ->GetComponent<Image>();
    image->SetSprite(samples[index % samples.size()]);
    image->Object().SetActive(true);
    image->SetAlpha(index == 0 ? 1 : 0);
    images.push_back(image);
  }
  constexpr float kRiseSeconds = 4;
  constexpr float kFallSeconds = 0.5f;
  // Rising to 3 in 4 s shows a picture whole after its first third, and then holds it.
  Sequence slideshow(this);
  for (size_t index = 1; index < images.size(); ++index) {
    slideshow.Append(TweenAlpha(images[index], 3, kRiseSeconds));
    // The older picture fades only after the newer one covers it, so the background doesn't show
    // through. Each step takes 4.5 s, so three samples make a round of 13.5 s.
    slideshow.Append(TweenAlpha(images[index - 1], 0, kFallSeconds));
  }
  // While its tab is not shown, the fades wait for it, and then show where the loop stands.
  slideshow.SetLoops(Tween::kForever).ShownWith(_avatarSampleImage->Object().GetParent());
}

void BarterstampController::OnDetailButtonClicked(const BarterstampModel& selectedItem) {
  StartRoutine(Exchange(selectedItem));
}

// Takes the model by value because the routine goes on after its caller has returned, and a
// reference could by then point at nothing.
Routine BarterstampController::Exchange(BarterstampModel model) {
  const auto dialog = CreateDialog<BarterstampExchangeController>(_exchangeController);
  dialog->Init(model, _lists.ItemCount, _resourceLoader.GetPackage(model.Type));
  const int button = co_await AwaitButton(dialog);
  // Both answers are read before the dialog is destroyed.
  const int count = dialog->GetPurchaseNum();
  const bool canExchange = dialog->CanExchange();
  dialog->Object().Destroy();
  // Button 1 is the exchange; any other answer ends here with nothing sent.
  if (button != 1 || !canExchange) co_return;

  // Input is blocked during the request so that a second tap can't start another exchange. It is
  // released before the reply is checked, so a failed request doesn't leave the screen locked.
  UIManager::Instance().InputNG();
  // The count is the number of exchanges, not of stamps: three at a price of 30 sends 3.
  const auto reply = co_await RequestUser(
      this,
      {{"barterstamp/exchange", {{"exchange_cd", model.ExchangeCd}, {"exchange_count", count}}}});
  UIManager::Instance().InputOK();
  if (!reply) co_return;
  const JsonObject counts = reply->GetObject("barterstamp/exchange");
  const int tab = AbstractBarterstampModel::GetPresentBoxTab(model.Type);
  const auto finish = CreateDialog<BarterstampFinishController>(_finishController);
  finish->Init(counts.GetAsInt("item_count_before"), counts.GetAsInt("item_count_after"), tab);
  const int choice = co_await AwaitButton(finish);
  finish->Object().Destroy();
  // A negative tab means there is no present box tab to open, so the finish button leads to the
  // saved stories instead.
  if (choice == 1 && tab < 0) {
    CollectionSavedStoryEntry::ChangeScene("0", 1);
  } else if (choice == 1) {
    PresentBoxEntry::ChangeScene(tab);
  } else {
    // Until the lists come back the rows show what was left before this exchange: a row tapped
    // meanwhile would offer more than the server still allows, and its refusal would end the visit.
    UIManager::Instance().InputNG();
    co_await LoadApi();
    UIManager::Instance().InputOK();
  }
}

void BarterstampController::OpenHelpModal() { StartRoutine(ShowHelp()); }

Routine BarterstampController::ShowHelp() {
  const auto help = CreateDialog<Modal>(_helpModal);
  co_await AwaitButton(help);
  help->Object().Destroy();
}

void BarterstampController::OpenHistoryScene() { BarterstampHistoryEntry::ChangeScene(); }

}  // namespace meridian::barter

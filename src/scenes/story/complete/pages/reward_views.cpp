/*
 * Fills the dialog pages for rewards, stills and letters. The item pages share one flow: a
 * subclass's `Setup` hands its items to `SetupItems`, which loads their pictures, and `Next` then
 * steps through them, with the subclass's `ShowName` writing each text. Mission items and still
 * names are looked up during setup, so the context's masters must be loaded by then.
 */
#include "scenes/story/complete/pages/reward_views.h"

#include "platform/graphics/image.h"
#include "platform/scene/templates/schema.h"
#include "platform/text/text.h"
#include "resources/package_catalogue.h"
#include "resources/picture_paths.h"
#include "scenes/story/voices.h"
#include "ui/localize.h"
#include "ui/pictures.h"

namespace meridian::story::ticket_complete {
namespace {

std::string GetCaption(MissionType type) {
  if (type == MissionType::Avatar) return Localize("DIALOG_AVATAR_MISSION_CLEAR");
  if (type == MissionType::Parameter) return Localize("DIALOG_PARAM_MISSION_CLEAR");
  return {};
}

}  // namespace

// `ItemPagesView` has no registration here: its `ShowName` is pure virtual, so it can't be created
// by itself.
MERIDIAN_COMPONENT(MissionRewardView);
MERIDIAN_COMPONENT(ClearRewardView);
MERIDIAN_COMPONENT(StillView);
MERIDIAN_COMPONENT(LetterView);

void ItemPagesView::Describe(Schema<ItemPagesView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_itemImage", &ItemPagesView::_itemImage);
}

void ItemPagesView::SetupItems(std::vector<BonusItem> items) {
  _items = std::move(items);
  // One slot per item, made before the routine starts, because `LoadSprites` writes by index.
  _sprites.assign(_items.size(), Sprite());
  _index = 0;
  Prepare(LoadSprites());
}

Routine ItemPagesView::LoadSprites() {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    _sprites[i] = co_await _sceneContext->LoadThumbnail(_items[i]);
  }
  // Fills the first page as part of the preparation, so `Show` has no page to choose. Without
  // items there is no index 0 to read.
  if (!_items.empty()) ShowPage();
}

void ItemPagesView::ShowPage() {
  SetPicture(_itemImage, _sprites[_index]);
  ShowName(_items[_index]);
}

bool ItemPagesView::Next() {
  // With two items, the first call moves `_index` to 1 and shows the second page; the next makes
  // it 2, which reaches the count, and returns true. Where a subclass counts more pages than it
  // has items, the calls in between return false and leave the last page as it is.
  if (++_index >= InformationCount()) return true;
  if (_index < std::ssize(_items)) {
    ShowPage();
    // Each item makes its own entrance.
    GetGroup().SetActive(false);
    GetGroup().SetActive(true);
  }
  return false;
}

void MissionRewardView::Describe(Schema<MissionRewardView>& schema) {
  schema.Inherit<ItemPagesView>();
  schema.Field("_caption", &MissionRewardView::_caption);
  schema.Field("_description", &MissionRewardView::_description);
}

void MissionRewardView::Setup(MissionType type, const std::vector<std::string>& presentItemCodes) {
  std::vector<BonusItem> items;
  for (const std::string& code : presentItemCodes) {
    if (const auto item = _sceneContext->FindItemByPresentItemCode(code)) items.push_back(*item);
  }
  // Counts the codes, not the items found: three codes of which one is unknown give two pages but
  // a count of 3. If none is found, the count is 0.
  _informationCount = items.empty() ? 0 : static_cast<int>(presentItemCodes.size());
  _caption->SetText(GetCaption(type));
  SetLineOf(Voices::ParameterMissionClear);
  SetupItems(std::move(items));
}

// With its amount, as the first-clear rewards show theirs.
void MissionRewardView::ShowName(const BonusItem& item) {
  _description->SetText(Localize("CLEAR_BONUS_ITEM_QT_FORMAT", item.Name, item.Qt));
}

void ClearRewardView::Describe(Schema<ClearRewardView>& schema) {
  schema.Inherit<ItemPagesView>();
  schema.Field("_leadText", &ClearRewardView::_leadText);
  schema.Field("_itemName", &ClearRewardView::_itemName);
}

void ClearRewardView::Setup(std::vector<BonusItem> items) {
  _leadText->SetText(Localize("CLEAR_BONUS_NUMBER_N"));
  SetupItems(std::move(items));
}

void ClearRewardView::ShowName(const BonusItem& item) {
  _itemName->SetText(
      Localize("CLEAR_BONUS_ITEM_QT_FORMAT", _sceneContext->FindNameOfItem(item), item.Qt));
}

void StillView::Describe(Schema<StillView>& schema) {
  schema.Inherit<AbstractInformationView>();
  schema.Field("_thumbNail", &StillView::_thumbNail);
  schema.Field("_description", &StillView::_description);
}

void StillView::SetStillCode(const std::string& stillCode) {
  // The name is read at once and not refreshed later, while the picture below waits for the
  // context by itself. An unknown code, or a context without `GotStill`, leaves the text empty.
  _description->SetText(_sceneContext->FindStillName(stillCode).GetOrElse(std::string()));
  PreparePicture(_thumbNail,
                 _sceneContext->LoadPicture(PackageTextureStill(), GetThumbnailPath(stillCode)));
}

void LetterView::Describe(Schema<LetterView>& schema) { schema.Inherit<AbstractInformationView>(); }

}  // namespace meridian::story::ticket_complete

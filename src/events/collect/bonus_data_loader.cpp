/*
 * Loads the masters and picture packages behind an event's rewards, then answers for a reward's
 * name, charm and picture. Start fills the catalogue, the card and avatar tables and the event,
 * and reports Done last. The answers read those members without waiting for them, so a caller has
 * to see Done from GetInitStatus before it asks; until then the tables are empty and a charm reads
 * as 0.
 */
#include "events/collect/bonus_data_loader.h"

#include "events/collect/collect_event_manager.h"
#include "events/common/assets_loader.h"
#include "net/request.h"
#include "resources/resource_data_manager.h"

namespace meridian::collect_event {

MERIDIAN_COMPONENT(BonusDataLoader);

using ItemType = events::BonusItem::ItemType;

Routine BonusDataLoader::Start() {
  const auto reply = co_await RequestMaster(
      this, {PresentCatalogue::kPresentAction, "item/mst", "card/mst", "avatar/mst",
             PresentCatalogue::kLetterAction, PresentCatalogue::kSpecialStoryAction,
             PresentCatalogue::kCharaAction});
  // The status stays Busy on this path, so a screen that waits for Done never goes on with empty
  // tables.
  if (!reply) co_return;  // A notice leads back to the title.
  _catalogue = PresentCatalogue(*reply);
  _cards = KeyRows(reply->GetRows("card/mst"), "card_cd");
  _avatars = KeyRows(reply->GetRows("avatar/mst"), "avatar_item_cd");
  std::vector<PackageDataRequest> packages = _pictures.GetPackages();
  packages.push_back(_eventPackage);
  if (_loadsVoteEffects) packages.push_back(PackagePrefabElectEventEffect());
  co_await LoadPackage(packages);
  // May be null when no event is active; story pictures are then skipped, while names and charms
  // do not need it.
  _collectmst = CollectEventManager::Instance().ActiveEvent();
  _initStatus = InitStatus::Done;
}

Routine BonusDataLoader::LoadItemThumbnail(Ref<Image> image, events::BonusItem item) {
  // A story is found by its own code and not as a present, so it is settled before the present
  // lookup.
  if (item.IsSpecialStory()) {
    const std::string chara = _catalogue.GetSpecialStoryChara(item.special_story_cd);
    // Not waited for; a story the masters lack has no picture.
    if (!chara.empty() && _collectmst) {
      events::AssetsLoader::LoadSprite(_eventPackage, *_collectmst, image,
                                       "common/bonus_thumbnail_story/" + chara + ".png", *this);
    }
    co_return;
  }
  if (const auto present = _catalogue.Find(item.present_cd)) _pictures.Show(image, *present);
}

std::string PresentNameOf(const PresentCatalogue& catalogue, const events::BonusItem& item,
                          bool withRarity) {
  if (item.IsSpecialStory()) return catalogue.GetSpecialStoryName(item.special_story_cd);
  if (item.IsLetter()) return catalogue.GetLetterName(item.letter_cd);
  // A present that the catalogue lacks gets an empty name, not an error.
  const auto present = catalogue.Find(item.present_cd);
  if (!present) return {};
  const int rarity = withRarity ? catalogue.GetRarity(present->Kind, present->TargetCode) : 0;
  return PresentCatalogue::Caption(PresentCatalogue::CaptionStyle::NameFirstTight, present->Name,
                                   present->Qt, rarity);
}

std::string BonusDataLoader::GetDisplayPresentName(const events::BonusItem& item) const {
  return PresentNameOf(_catalogue, item, true);
}

int BonusDataLoader::GetPresentCharmParameter(const events::BonusItem& item) const {
  // A code missing from its table gives 0, the same answer as for a reward without charm.
  const auto readFrom = [](const RowsByCode& rows, const std::string& code, const char* key) {
    const auto row = rows.find(code);
    return row == rows.end() ? 0 : row->second.GetAsInt(key);
  };
  if (item.item_type == ItemType::Card) return readFrom(_cards, item.card_cd, "parameter");
  if (item.item_type == ItemType::Avatar) return readFrom(_avatars, item.avatar_cd, "charm_value");
  return 0;
}

}  // namespace meridian::collect_event

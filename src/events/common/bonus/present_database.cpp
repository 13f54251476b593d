/*
 * Resolves an event's presents to names, counts, stars and pictures. `MasterActions` names the
 * masters to request, and `Initialize` takes their reply and the four packages; the lookups and
 * thumbnail loads depend on it having run. Texts come from the catalogue, while pictures are read
 * from the package that fits the present's kind.
 */
#include "events/common/bonus/present_database.h"

#include "foundation/log.h"
#include "platform/graphics/image.h"
#include "ui/pictures.h"

namespace meridian::events {

MERIDIAN_COMPONENT(PresentDatabase);

// An unknown kind falls back to the item code, so callers that must tell it apart check `Kind()`
// themselves.
const std::string& EventPresent::TargetCode() const {
  switch (Kind()) {
    case BonusItemKind::Card:
      return card_cd;
    case BonusItemKind::Avatar:
      return avatar_item_cd;
    default:
      return item_cd;
  }
}

RequestParams PresentDatabase::MasterActions(bool withCharas) {
  RequestParams actions{PresentCatalogue::kPresentAction,
                        "item/mst",
                        "avatar/mst",
                        "card/mst",
                        PresentCatalogue::kLetterAction,
                        PresentCatalogue::kSpecialStoryAction};
  if (withCharas) actions.emplace_back(PresentCatalogue::kCharaAction);
  return actions;
}

void PresentDatabase::Describe(Schema<PresentDatabase>& schema) {
  schema.Optional("letterTexture", &PresentDatabase::letterTexture);
}

// Replaces the catalogue and all four packages together, so names and pictures belong to the same
// batch.
void PresentDatabase::Initialize(const Response& apiresponse, PackageDataRequest item,
                                 PackageDataRequest avatar, PackageDataRequest card,
                                 PackageDataRequest chara) {
  _catalogue = PresentCatalogue(apiresponse);
  _itemPackage = std::move(item);
  _avatarPackage = std::move(avatar);
  _cardPackage = std::move(card);
  _charaPackage = std::move(chara);
}

// An unknown kind has no name and is not looked up, although `TargetCode` would still give a code.
std::string PresentDatabase::GetPresentName(const EventPresent& p) const {
  const BonusItemKind kind = p.Kind();
  return kind == BonusItemKind::Unknown ? "" : _catalogue.GetName(kind, p.TargetCode());
}

// The count belongs to the present's own code, while name and rarity go by the kind and code of
// the thing given.
int64_t PresentDatabase::GetPresentCount(const EventPresent& p) const {
  return _catalogue.GetCount(p.present_cd);
}

int PresentDatabase::GetPresentRarity(const EventPresent& p) const {
  return _catalogue.GetRarity(p.Kind(), p.TargetCode());
}

std::string PresentDatabase::GetDisplayPresentName(const EventPresent& p,
                                                   PresentCatalogue::CaptionStyle style) const {
  return PresentCatalogue::Caption(style, GetPresentName(p), static_cast<int>(GetPresentCount(p)),
                                   GetPresentRarity(p));
}

std::string PresentDatabase::GetSpecialStoryName(const std::string& specialStoryCd) const {
  return _catalogue.GetSpecialStoryName(specialStoryCd);
}

std::string PresentDatabase::GetLetterName(const std::string& letter_cd) const {
  return _catalogue.GetLetterName(letter_cd);
}

// A copy, which stays valid when `Initialize` replaces the catalogue.
std::vector<Chara> PresentDatabase::GetCharaMst() const {
  return {_catalogue.GetCharas().begin(), _catalogue.GetCharas().end()};
}

// The pointer is to a member of this database and must not outlive it.
std::pair<const PackageDataRequest*, std::string> PresentDatabase::ThumbnailOf(
    const EventPresent& p) const {
  switch (p.Kind()) {
    case BonusItemKind::Item:
      return {&_itemPackage, "thumbnail/" + p.item_cd + ".png"};
    case BonusItemKind::Avatar:
      return {&_avatarPackage, "thumbnail/" + p.avatar_item_cd + ".png"};
    case BonusItemKind::Card:
      return {&_cardPackage, "thumbnail/" + p.card_cd + ".png"};
    case BonusItemKind::Unknown:
      break;
  }
  return {&_cardPackage, "error.png"};
}

// The present is taken by value because the routine outlasts the call. The database has to live
// until the load ends, since the package is one of its members.
Routine PresentDatabase::LoadPresentThumbnail(Ref<Image> image, EventPresent p,
                                              Callback<> doneCallback) {
  const auto [package, path] = ThumbnailOf(p);
  const Sprite sprite = co_await package->LoadSprite(path);
  // The image may be gone by now. Without a sprite it keeps its earlier picture, and the callback
  // runs either way, so a caller waiting for it is not held up by a failed picture.
  if (image && sprite) image->SetSprite(sprite);
  doneCallback();
}

Routine PresentDatabase::LoadSpecialStoryThumbnail(Ref<Image> image, std::string specialStoryCd,
                                                   Callback<> doneCallback) {
  // The picture is filed under the character, not the story: character "c01" gives
  // "c01/thumbnail/story.png".
  const std::string chara = _catalogue.GetSpecialStoryChara(specialStoryCd);
  const Sprite sprite = co_await _charaPackage.LoadSprite(chara + "/thumbnail/story.png");
  if (image && sprite) image->SetSprite(sprite);
  doneCallback();
}

// Nothing is awaited here; it is a routine only so that callers can treat it like the other
// thumbnail loads.
Routine PresentDatabase::LoadLetterThumbnail(Ref<Image> image, Callback<> doneCallback) {
  if (image && letterTexture) image->SetSprite(letterTexture);
  doneCallback();
  co_return;
}

}  // namespace meridian::events

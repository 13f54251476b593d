#pragma once

#include <string>
#include <vector>

#include "core/presents/present_catalogue.h"
#include "events/common/models/chara.h"
#include "net/request_data.h"
#include "platform/scene/templates/schema.h"
#include "resources/package_data_request.h"

namespace meridian {
class Image;
class Texture;
}  // namespace meridian

namespace meridian::events {

/// A bonus's present as the event masters name it: by its code, its kind and the code of the
/// item, avatar item or card.
struct EventPresent {
  static constexpr char TYPE_ITEM[] = "item";
  static constexpr char TYPE_AVATAR[] = "avatar";
  static constexpr char TYPE_CARD[] = "card";

  /// From any record with these fields, such as the scenario master's `Bonus::Present`.
  template <class Present>
  static EventPresent Of(const Present& present) {
    return {present.present_cd, present.type, present.item_cd, present.card_cd,
            present.avatar_item_cd};
  }

  BonusItemKind Kind() const { return KindFromString(type); }
  /// The code that names the thing and its thumbnail.
  const std::string& TargetCode() const;

  std::string present_cd;
  std::string type;
  std::string item_cd;
  std::string card_cd;
  std::string avatar_item_cd;
};

/// The names, counts, stars and thumbnails of an event's presents, letters and special stories,
/// from one master batch: one database for every kind of event.
///
///     _database->Initialize(*reply, items, avatars, cards, charas);
///     _name->SetText(_database->GetDisplayPresentName(EventPresent::Of(present)));
class PresentDatabase : public Component {
 public:
  /// The master batch that a screen sends; only the my page and the epilogue shop add
  /// "chara/mst".
  static RequestParams MasterActions(bool withCharas);

  static void Describe(Schema<PresentDatabase>& schema);

  /// An action that the reply lacks leaves its part empty.
  void Initialize(const Response& apiresponse, PackageDataRequest item, PackageDataRequest avatar,
                  PackageDataRequest card, PackageDataRequest chara);

  std::string GetPresentName(const EventPresent& p) const;
  int64_t GetPresentCount(const EventPresent& p) const;
  /// 0 for an item, whatever its master says.
  int GetPresentRarity(const EventPresent& p) const;
  /// In the caption style of the scenario event: the name, " × n" above one, "\n★r" for stars.
  std::string GetDisplayPresentName(
      const EventPresent& p,
      PresentCatalogue::CaptionStyle style = PresentCatalogue::CaptionStyle::NameFirst) const;
  std::string GetSpecialStoryName(const std::string& specialStoryCd) const;
  std::string GetLetterName(const std::string& letter_cd) const;
  std::vector<Chara> GetCharaMst() const;
  const PresentCatalogue& Catalogue() const { return _catalogue; }

  /// The package and path of a present's thumbnail: "error.png" of the cards for an unknown kind.
  std::pair<const PackageDataRequest*, std::string> ThumbnailOf(const EventPresent& p) const;
  Routine LoadPresentThumbnail(Ref<Image> image, EventPresent p, Callback<> doneCallback = {});
  /// The story thumbnail of the special story's character.
  Routine LoadSpecialStoryThumbnail(Ref<Image> image, std::string specialStoryCd,
                                    Callback<> doneCallback = {});
  /// The one picture of every letter.
  Routine LoadLetterThumbnail(Ref<Image> image, Callback<> doneCallback = {});

 private:
  PresentCatalogue _catalogue;
  PackageDataRequest _itemPackage;
  PackageDataRequest _avatarPackage;
  PackageDataRequest _cardPackage;
  PackageDataRequest _charaPackage;
  Sprite letterTexture;
};

}  // namespace meridian::events

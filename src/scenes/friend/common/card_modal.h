#pragma once

#include "resources/package_catalogue.h"
#include "scenes/friend/common/friend_models.h"
#include "ui/modal.h"

namespace meridian {

class Image;
class Text;

/// The card dialog of the friend screens and the rankings: a partner card, large, with its name,
/// rarity, charm and how it is had.
class CardModal : public Modal {
 public:
  static void Describe(Schema<CardModal>& schema);

  /// Shows the dialog for one card until it is closed.
  static Routine Open(document::Card card, PackageTextureCard packageCard);
  /// The same for a card code of the master, run on `host`; a code that the master lacks opens
  /// nothing and is logged.
  static void OpenByCode(Component& host, const FriendMasters& masters, const std::string& code,
                         const PackageTextureCard& packageCard);

  /// Fills the dialog, without showing it; its picture arrives while it is shown.
  void Init(const document::Card& card, const PackageTextureCard& packageCard);

 private:
  Ref<Image> _image;
  Ref<Text> _name;
  Ref<Text> _rarity;
  Ref<Text> _parameter;
  Ref<Text> _description;
};

}  // namespace meridian

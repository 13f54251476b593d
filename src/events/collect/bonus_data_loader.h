#pragma once

#include <string>

#include "core/presents/present_catalogue.h"
#include "core/presents/present_pictures.h"
#include "events/collect/collect_mst.h"
#include "events/common/models/bonus_list.h"
#include "foundation/json/json_rows.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
class Image;
}

namespace meridian::collect_event {

/// What a screen asks of the rewards of an event. Each kind of event answers it from its masters.
class BonusRewardSource : public Component {
 public:
  enum class InitStatus { Busy, Done };

  virtual InitStatus GetInitStatus() const = 0;
  virtual Routine LoadItemThumbnail(Ref<Image> image, events::BonusItem item) = 0;
  /// The name, with the count when more than one is given.
  virtual std::string GetDisplayPresentName(const events::BonusItem& item) const = 0;
  /// The charm of a card or an avatar item; 0 for anything else.
  virtual int GetPresentCharmParameter(const events::BonusItem& item) const = 0;
};

/// A reward's name as a screen shows it: from two, "×" and the count right after the name, and,
/// `withRarity`, the stars of a card or an avatar item on a line of their own. A story and a
/// letter are named by their masters.
std::string PresentNameOf(const PresentCatalogue& catalogue, const events::BonusItem& item,
                          bool withRarity);

/// Names, values and pictures of a collect event's rewards. It loads as its scene starts. A
/// special story is pictured by its keeper from the event's own folder. A vote's loader also
/// fetches the elect event's effect package, so that a vote screen opened first has its effects
/// bound.
class BonusDataLoader : public BonusRewardSource {
 public:
  static void Describe(Schema<BonusDataLoader>& schema) {
    schema.Optional("_loadsVoteEffects", &BonusDataLoader::_loadsVoteEffects);
  }

  InitStatus GetInitStatus() const override { return _initStatus; }
  Routine LoadItemThumbnail(Ref<Image> image, events::BonusItem item) override;
  /// With the stars.
  std::string GetDisplayPresentName(const events::BonusItem& item) const override;
  /// Without them, for a line that names several.
  std::string GetPresentNameWithQt(const events::BonusItem& item) const {
    return PresentNameOf(_catalogue, item, false);
  }
  int GetPresentCharmParameter(const events::BonusItem& item) const override;

 private:
  Routine Start() override;

  bool _loadsVoteEffects = false;
  InitStatus _initStatus = InitStatus::Busy;
  PresentCatalogue _catalogue;
  PresentPictures _pictures;
  PackageTextureCollectevent _eventPackage;
  CollectMst::EventPtr _collectmst;
  RowsByCode _cards;
  RowsByCode _avatars;
};

}  // namespace meridian::collect_event

#pragma once

#include "events/common/sample_avatar_slideshow.h"

#include "events/collect/bonus/bonus_list_models.h"
#include "events/collect/screens/collect_event_bonus_list_controller.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::collect_event {

class BonusDataLoader;
class CollectEventScene;

class CollectEventBonusListPickUpBonusViewController : public DataListView<PickUpBonusRow> {};

/// A bonus: its title and words, its first reward's picture, the names of all its rewards, and a
/// mark once earned.
class CollectEventBonusListPickUpBonusViewCell : public ListViewCell<PickUpBonusRow> {
 public:
  static void Describe(Schema<CollectEventBonusListPickUpBonusViewCell>& schema);
  void UpdateContent(const PickUpBonusRow& row) override;

 private:
  Ref<Text> _headline, _description, _items;
  Ref<Image> _itemThumbnail;
  Ref<GameObject> _earnedIcon;
  Ref<Text> _countdown;
};

class CollectEventBonusListCollectionBonusViewController : public DataListView<CollectionBonusRow> {
};

/// A reward of the collection bonuses, with the touches that reach it.
class CollectEventBonusListCollectionBonusViewCell : public ListViewCell<CollectionBonusRow> {
 public:
  static void Describe(Schema<CollectEventBonusListCollectionBonusViewCell>& schema);
  void UpdateContent(const CollectionBonusRow& row) override;

 private:
  Ref<Text> _title, _description;
  Ref<Image> _itemThumbnail;
  Ref<GameObject> _iconAlready;
};

/// What the event's bonuses give and which the player has earned: its own and the ranking's on
/// one page, those of the touches made on the other.
class CollectEventBonusListController : public Component {
 public:
  static void ChangeScene() { meridian::CollectEventBonusListController::ChangeScene(); }
  static void Describe(Schema<CollectEventBonusListController>& schema);

  void OnClickTab(int index);

 private:
  Routine Start() override;

  Ref<CollectEventScene> _eventComponent;
  Ref<Image> backgroundPatternImage;
  Ref<CollectEventBonusListPickUpBonusViewController> pickUpBonusViewController;
  Ref<CollectEventBonusListCollectionBonusViewController> collectionBonusViewController;
  Ref<BonusDataLoader> bonusDataLoader;
  std::vector<Ref<GameObject>> _pages;
  std::vector<Ref<Button>> _tabs;
  Ref<GameObject> sampleAvatarImageArea;
  Ref<Image> sampleAvatarImageClone;
  PackageTextureCollectevent _package;
  events::SampleAvatarSlideshow _slideshow;
};

}  // namespace meridian::collect_event

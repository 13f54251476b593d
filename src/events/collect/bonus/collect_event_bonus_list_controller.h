#pragma once

#include <memory>

#include "events/common/bonus/sample_avatar_slideshow.h"

#include "events/collect/bonus/collect_event_bonus_list_models.h"
#include "resources/package_catalogue.h"
#include "ui/views/data_view.h"

namespace meridian {
class Button;
class Image;
class Text;
}  // namespace meridian

namespace meridian::events {
class EventScene;
struct Kit;
}  // namespace meridian::events

namespace meridian::collect_event {

class BonusDataLoader;

/// With `_baseHeight` set, a row is taller by `_statusHeight`, the strip of its status, when it
/// has one; without, each row is as high as its template.
class CollectEventBonusListPickUpBonusViewController : public DataListView<PickUpBonusRow> {
 public:
  static void Describe(Schema<CollectEventBonusListPickUpBonusViewController>& schema);
  float CellHeightAtIndex(int index) override;

 private:
  float _baseHeight = 0;
  float _statusHeight = 0;
};

/// A bonus: its title and words, its first reward's picture and the names of all its rewards;
/// under them, for an early bonus its time left, and once earned a mark, or the button that
/// reads its story.
class CollectEventBonusListPickUpBonusViewCell : public ListViewCell<PickUpBonusRow> {
 public:
  static void Describe(Schema<CollectEventBonusListPickUpBonusViewCell>& schema);
  void UpdateContent(const PickUpBonusRow& row) override;
  void OnClickStory();

 private:
  Ref<Text> _headline, _description, _items;
  Ref<Image> _itemThumbnail;
  Ref<GameObject> _statusArea;
  Ref<GameObject> _earnedIcon;
  Ref<Button> _storyButton;
  Ref<Text> _countdown;
  std::string _storyTicket;
};

class CollectEventBonusListCollectionBonusViewController : public DataListView<CollectionBonusRow> {
};

/// A reward of the collection bonuses, with what reaches it.
class CollectEventBonusListCollectionBonusViewCell : public ListViewCell<CollectionBonusRow> {
 public:
  static void Describe(Schema<CollectEventBonusListCollectionBonusViewCell>& schema);
  void UpdateContent(const CollectionBonusRow& row) override;
  void OnClickStory();

 private:
  Ref<Text> _title, _description;
  Ref<Image> _itemThumbnail;
  Ref<GameObject> _iconAlready;
  Ref<Button> _storyButton;
  std::string _storyTicket;
};

/// The bonus list of an event whose item is gathered and used, whatever its kind: its own
/// bonuses and the ranking's on one page, those of the items used on the next, and the event's
/// sample avatars on the last. The kind's screen says which event it lists and how.
class ItemEventBonusListController : public Component {
 public:
  static void Describe(Schema<ItemEventBonusListController>& schema);

  void OnClickTab(int index);
  /// Reads a special story over the list, which comes back when it ends.
  void PlayStory(const std::string& ticketCode);

 protected:
  ItemEventBonusListController(const events::Kit& kit, const BonusListKind& kind)
      : _kit(&kit), _kind(&kind) {}

  /// The kind's active event; null for none.
  virtual std::shared_ptr<const events::ItemEvent> ActiveEvent() const = 0;
  /// The player's progress, from her status in the event.
  virtual BonusProgress ReadProgress(const JsonObject& status) const = 0;
  virtual CollectionUnits Units(const events::ItemEvent& mst) const = 0;
  /// The header's back button.
  virtual void Back() const = 0;

 private:
  Routine Start() override;

  const events::Kit* _kit;
  const BonusListKind* _kind;
  Ref<events::EventScene> _eventComponent;
  Ref<Image> backgroundPatternImage;
  /// The event's words on its bonuses, or the kind's.
  Ref<Text> _variableNotice;
  Ref<CollectEventBonusListPickUpBonusViewController> pickUpBonusViewController;
  Ref<CollectEventBonusListCollectionBonusViewController> collectionBonusViewController;
  Ref<BonusDataLoader> bonusDataLoader;
  std::vector<Ref<GameObject>> _pages;
  std::vector<Ref<Button>> _tabs;
  Ref<GameObject> sampleAvatarImageArea;
  Ref<Image> sampleAvatarImageClone;
  Template _digestStoryPlayer;
  PackageTextureCollectevent _package;
  events::SampleAvatarSlideshow _slideshow;
};

/// What the event's bonuses give and which the player has earned; the collection bonuses count
/// touches.
class CollectEventBonusListController : public ItemEventBonusListController {
 public:
  CollectEventBonusListController();

  static void Describe(Schema<CollectEventBonusListController>& schema) {
    schema.Inherit<ItemEventBonusListController>();
  }

 private:
  std::shared_ptr<const events::ItemEvent> ActiveEvent() const override;
  BonusProgress ReadProgress(const JsonObject& status) const override;
  CollectionUnits Units(const events::ItemEvent& mst) const override;
  void Back() const override;
};

}  // namespace meridian::collect_event

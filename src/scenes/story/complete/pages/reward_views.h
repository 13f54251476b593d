#pragma once

#include "platform/graphics/sprite.h"
#include "scenes/story/complete/pages/abstract_information_view.h"

// The pages that hand something over.
namespace meridian::story::ticket_complete {

/// One page for each of some items.
class ItemPagesView : public AbstractInformationView {
 public:
  static void Describe(Schema<ItemPagesView>& schema);

  bool Next() override;
  int InformationCount() const override { return static_cast<int>(_items.size()); }

 protected:
  void SetupItems(std::vector<BonusItem> items);
  virtual void ShowName(const BonusItem& item) = 0;

 private:
  Routine LoadSprites();
  void ShowPage();

  Ref<Image> _itemImage;
  std::vector<BonusItem> _items;
  std::vector<Sprite> _sprites;
  int _index = 0;
};

/// The rewards of a mission that was cleared with the ticket.
class MissionRewardView : public ItemPagesView {
 public:
  static void Describe(Schema<MissionRewardView>& schema);

  void Setup(MissionType type, const std::vector<std::string>& presentItemCodes);
  /// A code that names no present still takes a tap, unless none of them does.
  int InformationCount() const override { return _informationCount; }

 private:
  void ShowName(const BonusItem& item) override;

  Ref<Text> _caption;
  Ref<Text> _description;
  int _informationCount = 0;
};

/// What a ticket gives the first time that it is read.
class ClearRewardView : public ItemPagesView {
 public:
  static void Describe(Schema<ClearRewardView>& schema);

  void Setup(std::vector<BonusItem> items);

 private:
  void ShowName(const BonusItem& item) override;

  Ref<Text> _leadText;
  Ref<Text> _itemName;
};

class StillView : public AbstractInformationView {
 public:
  static void Describe(Schema<StillView>& schema);

  void SetStillCode(const std::string& stillCode);

 private:
  Ref<Image> _thumbNail;
  Ref<Text> _description;
};

/// Its page is all in the template.
class LetterView : public AbstractInformationView {
 public:
  static void Describe(Schema<LetterView>& schema);
};

}  // namespace meridian::story::ticket_complete

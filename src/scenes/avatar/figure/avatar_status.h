#pragma once

#include <string>

#include "platform/graphics/image.h"
#include "platform/scene/component.h"
#include "platform/scene/templates/schema.h"
#include "scenes/avatar/models/avatar_models.h"

namespace meridian::avatar {

/// One drawing layer of a layered figure. Its name (`SpritePath`) is that of the atlas sprites it
/// shows; it remembers the item drawn on it and the default item that fills it when nothing else
/// does.
class AvatarStatus : public Component {
 public:
  static void Describe(Schema<AvatarStatus>& schema);

  const std::string& SpritePath() const { return _spritePath; }
  const std::string& DefaultItemCode() const { return _defaultItemCode; }
  int64_t DefaultUserItemId() const { return _defaultUserItemId; }
  const std::string& EquipItemCode() const { return _equipItemCode; }
  int64_t EquipUserItemId() const { return _equipUserItemId; }
  bool HasDefault() const { return !_defaultItemCode.empty(); }
  bool HasItem() const { return !_equipItemCode.empty(); }

  void SetDefault(const UserAvatarItem& item);
  void SetEquip(const UserAvatarItem& item);
  /// Whether a sprite shows now.
  bool ShowsSprite() const;
  /// Shows the sprite with its centre at (x, -y) from the figure's origin, in front of nothing
  /// but what the layer's own depth says.
  void Show(const AvatarSprite& sprite);
  /// Empties the layer and destroys the animated pieces under it. The default stays.
  void ClearAvatarItem();
  void ClearDefault();

  Ref<Image> AvatarImage() const { return _avatarImage; }

 protected:
  void Awake() override;

 private:
  std::string _defaultItemCode;
  int64_t _defaultUserItemId = 0;
  std::string _equipItemCode;
  int64_t _equipUserItemId = 0;
  std::string _spritePath;
  Ref<Image> _avatarImage;
};

}  // namespace meridian::avatar

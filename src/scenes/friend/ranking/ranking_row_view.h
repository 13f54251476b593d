#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/templates/schema.h"

namespace meridian {

class Image;
class Text;
class ThumbnailLoader;

/// What every ranking's row shows of a player: her place with its crown, her name and her
/// picture. The hub's rankings and the events' add their scores beside it.
class RankingRowView : public Component {
 public:
  static void Describe(Schema<RankingRowView>& schema);

  /// The first three wear their crowns and no number; the others a plain one with the number.
  /// The picture is loaded by the loader above the row, and the newest binding wins.
  void Show(int64_t rank, const std::string& nickname, const std::string& friendSearchCode);

 private:
  Ref<ThumbnailLoader> _thumbnailLoader;
  Ref<Image> _avatar;
  Ref<GameObject> _crown1;
  Ref<GameObject> _crown2;
  Ref<GameObject> _crown3;
  Ref<GameObject> _crownNormal;
  Ref<GameObject> _friendNameRibbon;
  Ref<Text> _rangingCount;
  Ref<Text> _nickName;
};

}  // namespace meridian

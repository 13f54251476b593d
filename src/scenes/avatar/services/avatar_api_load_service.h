#pragma once

#include <string>
#include <vector>

#include "foundation/json/json.h"
#include "net/request.h"
#include "platform/scene/component.h"
#include "platform/scene/templates/schema.h"
#include "scenes/avatar/models/avatar_models.h"

namespace meridian::avatar {

/// A thumbnail as "avatar/save" sends it: Base64 text, "" when nothing was photographed, or null.
using SentThumbnail = std::optional<std::string>;

/// The one place where the avatar screens ask the server about avatars. Each operation answers
/// the replies, or nothing when a refusal's notice is leading back to the title.
class AvatarApiLoadService : public Component {
 public:
  static void Describe(Schema<AvatarApiLoadService>& schema);

  /// "avatar/list" and "user/status", beside "avatar/mst" with "shop/item" for the closet and the
  /// sale, or else with "voice/mst".
  Task<Option<Replies>> OnLoadAvatarApi(bool isClosetSaleScene);
  Task<Option<Response>> OnSaveApi(std::string charaCd, SentThumbnail captureTexture,
                                   SentThumbnail captureTextureSmall, JsonArray equipAvatars,
                                   std::string changeAvatarType);
  Task<Option<Response>> OnShopBuyItemApi(std::string shopItemCd, int buyCount, int buyType,
                                          int buyClosetFlg);
  Task<Option<Response>> OnAvatarDeleteApi(std::vector<int64_t> userItemIds);
  Task<Option<Response>> OnUserStatusApi();

  /// The worn items as "avatar/save" takes them; coordinates are cut toward zero.
  static JsonArray BuildEquipAvatars(const UserAvatarList& equipped);
};

}  // namespace meridian::avatar

#include "scenes/avatar/services/avatar_api_load_service.h"

namespace meridian::avatar {
namespace {

Json ThumbnailValue(const SentThumbnail& thumbnail) {
  if (!thumbnail) return nullptr;
  return *thumbnail;
}

int64_t Truncated(float value) { return static_cast<int32_t>(value); }

}  // namespace

MERIDIAN_COMPONENT(AvatarApiLoadService);

void AvatarApiLoadService::Describe(Schema<AvatarApiLoadService>& /*schema*/) {}

Task<Option<Replies>> AvatarApiLoadService::OnLoadAvatarApi(bool isClosetSaleScene) {
  co_return co_await RequestUserAndMaster(
      this, {"avatar/list", "user/status"},
      {"avatar/mst", isClosetSaleScene ? "shop/item" : "voice/mst"});
}

Task<Option<Response>> AvatarApiLoadService::OnSaveApi(std::string charaCd,
                                                       SentThumbnail captureTexture,
                                                       SentThumbnail captureTextureSmall,
                                                       JsonArray equipAvatars,
                                                       std::string changeAvatarType) {
  JsonObject param{{"chara_cd", charaCd},
                   {"thumbnail_image", ThumbnailValue(captureTexture)},
                   {"thumbnail_image_s", ThumbnailValue(captureTextureSmall)},
                   {"change_avatar_type", changeAvatarType},
                   {"equip_avatars", std::move(equipAvatars)}};
  co_return co_await RequestUser(this, {{"avatar/save", std::move(param)}});
}

Task<Option<Response>> AvatarApiLoadService::OnShopBuyItemApi(std::string shopItemCd, int buyCount,
                                                              int buyType, int buyClosetFlg) {
  co_return co_await RequestUser(this, {{"shop/buyitem",
                                         {{"shop_item_cd", shopItemCd},
                                          {"buy_count", buyCount},
                                          {"buy_type", buyType},
                                          {"buy_closet_flg", buyClosetFlg}}}});
}

Task<Option<Response>> AvatarApiLoadService::OnAvatarDeleteApi(std::vector<int64_t> userItemIds) {
  JsonArray ids;
  for (const int64_t id : userItemIds) ids.push_back(JsonObject{{"user_item_id", id}});
  co_return co_await RequestUser(this, {{"avatar/delete", {{"user_item_ids", std::move(ids)}}}});
}

Task<Option<Response>> AvatarApiLoadService::OnUserStatusApi() {
  co_return co_await RequestUser(this, {"user/status"});
}

JsonArray AvatarApiLoadService::BuildEquipAvatars(const UserAvatarList& equipped) {
  JsonArray list;
  for (const UserAvatarItemRef& item : equipped) {
    list.push_back(
        JsonObject{{"user_item_id", item->UserItemId},
                   {"coordinate", JsonObject{{"x", Truncated(item->X)},
                                             {"y", Truncated(item->Y)},
                                             {"z", Truncated(item->Z)},
                                             {"angle", Truncated(item->Angle)},
                                             {"reverse_flg", item->ReverseFlg ? 1 : 0}}}});
  }
  return list;
}

}  // namespace meridian::avatar

/*
 * Sends the avatar screens' requests and hands each answer back to the awaiting caller. Each
 * operation builds its JSON parameters, awaits a shared request helper and passes the outcome
 * through Logged, which changes nothing but leaves a line in the log when there is no reply. The
 * component holds no state, so its operations need no particular order among themselves.
 * BuildEquipAvatars prepares the array that OnSaveApi takes as equipAvatars.
 */
#include "scenes/avatar/services/avatar_api_load_service.h"

#include "foundation/log.h"
#include "scenes/shop/purchase/purchase_flow.h"

namespace meridian::avatar {
namespace {

// An absent thumbnail becomes JSON null, while an empty string stays "", so the two remain
// distinct in the request.
Json ThumbnailValue(const SentThumbnail& thumbnail) {
  if (!thumbnail) return nullptr;
  return *thumbnail;
}

// The cast drops the fraction: 12.9 gives 12 and -12.9 gives -12. The value must fit int32_t, as
// the conversion is undefined beyond it.
int64_t Truncated(float value) { return static_cast<int32_t>(value); }

// A batch that fails is dealt with by the common notice; these only leave a line in the log.
template <typename Reply>
Option<Reply> Logged(Option<Reply> reply, const char* warning) {
  if (!reply) LogWarning("{}", warning);
  return reply;
}

constexpr char kUserError[] = "アバター取得エラー";

}  // namespace

MERIDIAN_COMPONENT(AvatarApiLoadService);

void AvatarApiLoadService::Describe(Schema<AvatarApiLoadService>& /*schema*/) {}

Task<Option<Replies>> AvatarApiLoadService::OnLoadAvatarApi(bool isClosetSaleScene) {
  co_return Logged(
      co_await RequestUserAndMaster(this, {"avatar/list", "user/status"},
                                    {"avatar/mst", isClosetSaleScene ? "shop/item" : "voice/mst"}),
      kUserError);
}

// The arguments are taken by value because a coroutine keeps its own copies across the await,
// where a reference could outlive the caller's object.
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
  co_return Logged(co_await RequestUser(this, {{"avatar/save", std::move(param)}}), kUserError);
}

Task<Option<Response>> AvatarApiLoadService::OnShopBuyItemApi(std::string shopItemCd, int buyCount,
                                                              int buyType, int buyClosetFlg) {
  // buyType must already be the number of a PayingCurrency, since the cast checks nothing.
  JsonObject params =
      shop::MakeBuyItemParams(shopItemCd, buyCount, static_cast<shop::PayingCurrency>(buyType));
  params.Set("buy_closet_flg", buyClosetFlg);
  co_return Logged(co_await shop::RequestBuyItem(this, std::move(params)), kUserError);
}

Task<Option<Response>> AvatarApiLoadService::OnAvatarDeleteApi(std::vector<int64_t> userItemIds) {
  JsonArray ids;
  // Ids 5 and 9 become [{"user_item_id": 5}, {"user_item_id": 9}]; an empty list sends an empty
  // array.
  for (const int64_t id : userItemIds) ids.push_back(JsonObject{{"user_item_id", id}});
  co_return Logged(
      co_await RequestUser(this, {{"avatar/delete", {{"user_item_ids", std::move(ids)}}}}),
      kUserError);
}

Task<Option<Response>> AvatarApiLoadService::OnUserStatusApi() {
  co_return Logged(co_await RequestUser(this, {"user/status"}), kUserError);
}

JsonArray AvatarApiLoadService::BuildEquipAvatars(const UserAvatarList& equipped) {
  JsonArray list;
  for (const UserAvatarItemRef& item : equipped) {
    // Entries keep the order of the worn items, and each reference must be set, as it is
    // dereferenced unchecked.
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

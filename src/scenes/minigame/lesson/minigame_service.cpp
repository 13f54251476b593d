/*
 * Sends the mini-game's requests and reads its pictures from the resource packages. The API half
 * takes action names and shared parameters from its set of actions, so one loader can serve
 * differently named mini-games, and it hands the same error handlers to each batch. The resource
 * half needs its packages loaded before a picture is asked for. The routines at the end join that
 * half to the card models: they store a sprite in a shared card and then raise the flag that the
 * scenes wait on.
 */
#include "scenes/minigame/lesson/minigame_service.h"

#include "resources/resource_data_manager.h"
#include "scenes/shop/purchase/purchase_flow.h"
#include "sound/mixer_sound_sub_system.h"

namespace meridian::minigame {

JsonObject MakeExecParams(const MinigameActions& actions, const std::string& friendSearchCode,
                          int summaryFlg, const std::vector<std::string>& helpFriendSearchCodes) {
  // Works on a copy, so the loader's common parameters stay as they were for the next play and for
  // the history.
  JsonObject params = actions.common;
  params.Set("friend_search_code", friendSearchCode);
  params.Set("summary_flg", summaryFlg);
  // Without helpers the key is left out altogether; no empty list is sent.
  if (!helpFriendSearchCodes.empty()) {
    JsonArray helpers;
    for (const std::string& code : helpFriendSearchCodes) {
      helpers.push_back(JsonObject{{"friend_search_code", code}});
    }
    params.Set("help_friend_list", std::move(helpers));
  }
  return params;
}

Task<Option<Replies>> ApiLoader::LoadInitializeTop() const {
  return RequestUserAndMaster(_owner, _actions.topUser, _actions.topMaster, _handlers);
}

Task<Option<Response>> ApiLoader::LoadMinigameExec(
    std::string friendSearchCode, int summaryFlg,
    std::vector<std::string> helpFriendSearchCodes) const {
  return RequestUser(_owner,
                     {{_actions.exec, MakeExecParams(_actions, friendSearchCode, summaryFlg,
                                                     helpFriendSearchCodes)}},
                     _handlers);
}

Task<Option<Replies>> ApiLoader::LoadStaminaShortage() const {
  return RequestUserAndMaster(_owner, {"item/list"}, {"item/mst", "shop/item"}, _handlers);
}

Task<Option<Response>> ApiLoader::LoadUseItem(JsonObject useItemParams) const {
  return RequestUser(_owner, {{"item/use", std::move(useItemParams)}}, _handlers);
}

Task<Option<Response>> ApiLoader::LoadBuyItem(JsonObject buyItemParams) const {
  return shop::RequestBuyItem(_owner, std::move(buyItemParams), _handlers);
}

Task<Option<Response>> ApiLoader::LoadMinigameHistory() const {
  return RequestUser(_owner, {{_actions.history, _actions.common}}, _handlers);
}

Task<bool> ResourceLoader::Load() const {
  if (!co_await LoadPackage({PackageTextureChara, PackageTextureCard, PackageTextureMinigame,
                             PackageVoiceMinigame, NotPackageTextureCard,
                             NotPackageTextureStoryBg})) {
    co_return false;
  }
  // The cue sheet is bound to the voice package's binder, so it is added after the packages are
  // in. If their loading fails, nothing is registered and the caller gets false.
  GetSound().AddCueSheet(MinigameConfig::VOICE_SHEET_NAME, PackageVoiceMinigame.GetBinder());
  co_return true;
}

Task<Sprite> ResourceLoader::LoadTextureThumbnail(std::string cardCode) const {
  return PackageTextureCard.LoadSprite("thumbnail/" + cardCode + ".png");
}

Task<Sprite> ResourceLoader::LoadTextureCard(std::string cardCode) const {
  return NotPackageTextureCard.LoadSprite("/" + cardCode + ".jpg");
}

Task<Sprite> ResourceLoader::LoadTextureMinigameCutin(std::string charaCode) const {
  return PackageTextureMinigame.LoadSprite("cutin/" + charaCode + ".png");
}

Task<Sprite> ResourceLoader::LoadTextureMinigameMessageCutin(std::string voiceCode) const {
  return PackageTextureMinigame.LoadSprite("message/cutin/" + voiceCode + ".png");
}

Task<Sprite> ResourceLoader::LoadTextureBg(std::string backgroundFileName) const {
  return NotPackageTextureStoryBg.LoadSprite("/" + backgroundFileName);
}

Task<Sprite> ResourceLoader::LoadTextureMinigameMessageAction(std::string voiceCode) const {
  return PackageTextureMinigame.LoadSprite("message/action/" + voiceCode + ".png");
}

Task<Sprite> ResourceLoader::LoadTextureChara(std::string charaCode) const {
  return PackageTextureMinigame.LoadSprite("chara/" + charaCode + ".png");
}

void ResourceLoader::LoadCardOutlivingScene(CardPtr card) const {
  // The routine receives a copy of this loader and a share in the card, so neither has to stay
  // alive in the scene that asked.
  StartRoutine(Owner::App(), LoadCardInto(*this, std::move(card)));
}

Routine LoadThumbnailInto(ResourceLoader loader, CardPtr card) {
  // A default card starts with its loaded flags true, so leaving here holds up nobody who waits
  // for both cards of a player.
  if (card->IsEmptyCard()) co_return;
  card->SpriteThumbnail = co_await loader.LoadTextureThumbnail(card->CardCode);
  // Raised after the sprite is stored: whoever sees the flag finds the picture in place.
  card->IsLoadedThumbnail = true;
}

Routine LoadCardInto(ResourceLoader loader, CardPtr card) {
  // An empty card has no code to build a file name from.
  if (card->IsEmptyCard()) co_return;
  card->SpriteCard = co_await loader.LoadTextureCard(card->CardCode);
  card->IsLoadedCard = true;
}

}  // namespace meridian::minigame

#pragma once

#include <string>

#include "net/request.h"
#include "resources/package_catalogue.h"
#include "scenes/minigame/lesson/minigame_models.h"

// The lesson's calls to the server and its pictures and voices.
namespace meridian::minigame {

/// Every batch carries the handlers of the status codes that its screen expects.
class ApiLoader {
 public:
  ApiLoader(Owner owner, ErrorHandlers handlers = {})
      : _owner(std::move(owner)), _handlers(std::move(handlers)) {}

  Task<Option<Replies>> LoadInitializeTop() const;
  Task<Option<Response>> LoadMinigameExec(std::string friendSearchCode, int summaryFlg) const;
  Task<Option<Replies>> LoadStaminaShortage() const;
  Task<Option<Response>> LoadUseItem(JsonObject useItemParams) const;
  Task<Option<Response>> LoadBuyItem(JsonObject buyItemParams) const;
  Task<Option<Response>> LoadMinigameHistory(std::string action = "minigame/history") const;

 private:
  Owner _owner;
  ErrorHandlers _handlers;
};

/// The packages of the lesson. Its pictures are read on their own: a caller that wants them side
/// by side starts one routine for each.
class ResourceLoader {
 public:
  /// Loads the packages and registers the voices' cue sheet.
  Task<bool> Load() const;

  Task<Sprite> LoadTextureThumbnail(std::string cardCode) const;
  Task<Sprite> LoadTextureCard(std::string cardCode) const;
  Task<Sprite> LoadTextureMinigameCutin(std::string charaCode) const;
  Task<Sprite> LoadTextureMinigameMessageCutin(std::string voiceCode) const;
  Task<Sprite> LoadTextureBg(std::string backgroundFileName) const;
  /// The secret date's lines and the keeper's own picture.
  Task<Sprite> LoadTextureMinigameMessageAction(std::string voiceCode) const;
  Task<Sprite> LoadTextureChara(std::string charaCode) const;

  /// Loads the card's picture into it, on a host that outlives the scene, so that the next scene
  /// can wait for it.
  void LoadCardOutlivingScene(CardPtr card) const;

  meridian::PackageTextureChara PackageTextureChara;
  meridian::PackageTextureCard PackageTextureCard;
  meridian::PackageTextureMinigame PackageTextureMinigame;
  meridian::PackageVoiceMinigame PackageVoiceMinigame;
  meridian::NotPackageTextureCard NotPackageTextureCard;
  meridian::NotPackageTextureStoryBg NotPackageTextureStoryBg;
};

/// Loads the card's thumbnail into it and marks it loaded; an empty card has none.
Routine LoadThumbnailInto(ResourceLoader loader, CardPtr card);
/// The same for the card's picture.
Routine LoadCardInto(ResourceLoader loader, CardPtr card);

}  // namespace meridian::minigame

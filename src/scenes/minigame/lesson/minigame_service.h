#pragma once

#include <string>
#include <vector>

#include "net/request.h"
#include "resources/package_catalogue.h"
#include "scenes/minigame/lesson/minigame_models.h"

// The lesson's calls to the server and its pictures and voices.
namespace meridian::minigame {

/// The actions of a mini-game: the lesson's; an event's name its own and add its code.
struct MinigameActions {
  /// The top's batches: the player's deck and status, the rivals, and the masters.
  RequestParams topUser{"user/status", "user/eventstatus", "deck/rival", "deck/get"};
  RequestParams topMaster{"card/mst", "mission/mst", "minigame/effect"};
  std::string deck = "deck/get";
  std::string rivals = "deck/rival";
  std::string exec = "minigame/exec";
  std::string history = "minigame/history";
  /// Parameters that a play and the history carry ahead of their own, such as "event_cd".
  JsonObject common;
};

/// The parameters of one play: the common ones, the rival, the summary flag, then the help
/// friends in their order when there are any.
JsonObject MakeExecParams(const MinigameActions& actions, const std::string& friendSearchCode,
                          int summaryFlg, const std::vector<std::string>& helpFriendSearchCodes);

/// Every batch carries the handlers of the status codes that its screen expects.
class ApiLoader {
 public:
  ApiLoader(Owner owner, ErrorHandlers handlers = {}, MinigameActions actions = {})
      : _owner(std::move(owner)), _handlers(std::move(handlers)), _actions(std::move(actions)) {}

  const MinigameActions& GetActions() const { return _actions; }

  Task<Option<Replies>> LoadInitializeTop() const;
  Task<Option<Response>> LoadMinigameExec(
      std::string friendSearchCode, int summaryFlg,
      std::vector<std::string> helpFriendSearchCodes = {}) const;
  Task<Option<Replies>> LoadStaminaShortage() const;
  Task<Option<Response>> LoadUseItem(JsonObject useItemParams) const;
  /// Through the purchase kit, with the parameters as they stand.
  Task<Option<Response>> LoadBuyItem(JsonObject buyItemParams) const;
  Task<Option<Response>> LoadMinigameHistory() const;

 private:
  Owner _owner;
  ErrorHandlers _handlers;
  MinigameActions _actions;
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

/*
 * Decides whether a tutorial is still due, shows its pages and records that it was read. An
 * opening first runs Prefetch, which asks the flags stored on the device and then, if needed, the
 * server. If nothing is due and the opening is not forced, the overlay closes at once; otherwise
 * ShowModal steps through the pages. Reaching the last page calls the virtual LastModal, which
 * reports the flag to the server and collects any presents. Closing runs the caller's callback and
 * destroys the overlay.
 */
#include "scenes/home/tutorials/tutorial_controller_base.h"

#include <algorithm>
#include <array>

#include "core/ui_manager/ui_manager.h"
#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "foundation/text/strings.h"
#include "net/request.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image.h"
#include "platform/scene/preferences.h"
#include "resources/picture_paths.h"
#include "resources/resource_data_manager.h"
#include "sound/mixer_sound_sub_system.h"
#include "sound/voice.h"

namespace meridian::tutorial {
namespace {

using Type = TutorialControllerBase::Type;

// The one preference entry that holds the flags of all finished tutorials, joined by commas, so no
// flag may contain a comma.
constexpr char SaveKey[] = "key_name_list";

/// In the order of `Type`.
constexpr std::array KeyName = {
    "storyListFlg",
    "mypageCardFlg",
    "storyChoicesFlg",
    "completeTicketParameterFlg",
    "completeTicketChapterFlg",
    "avatarMissionFlg",
    "parameterMissionFlg",
    "storyListHisStoryFlg",
    "storyListLetterFlg",
    "minigameFlg",
    "minigameBonusFlg",
    "avatarTopFlg",
    "avatarPrinceFlg",
    "avatarRoomFlg_2",
    "avatarClosetFlg",
    "avatarSellFlg",
    "friendFlg",
    "gachaListFlg",
    "itemboxCardFlg",
    "presentboxFlg",
    "mypageTakeoverFlg",
    "storeReviewFlg",
};

// The enum value is the index: MyPageCard is 1 and gives "mypageCardFlg". A new type needs its
// name at the same position, and `at` throws for a type beyond the table.
std::string GetKeyName(Type type) { return KeyName.at(static_cast<std::size_t>(type)); }

/// The server alone says when the player needs no more reminding of the take-over.
bool IsKeptLocally(const std::string& flag) { return flag != GetKeyName(Type::MypageTakeover); }

bool Contains(const std::vector<std::string>& flags, const std::string& flag) {
  return std::ranges::find(flags, flag) != flags.end();
}

std::vector<std::string> LoadKeyName() {
  auto flags = Split(Service<Preferences>().GetString(SaveKey), ",");
  // Drops blank entries, so that an empty preference reads as no flags and not as one blank flag.
  std::erase(flags, "");
  return flags;
}

void SaveKeyName(const std::string& flag) {
  auto flags = LoadKeyName();
  // A flag already in the list is not added twice: "a,b" stays as it is for "b" and becomes
  // "a,b,c" for "c".
  if (!IsKeptLocally(flag) || Contains(flags, flag)) return;
  flags.push_back(flag);
  Service<Preferences>().SetString(SaveKey, Join(flags, ","));
}

Present ReadPresent(const JsonObject& record, const std::vector<JsonObject>& items) {
  Present present{.Key = record.GetAsString("key"),
                  .ItemCode = record.GetAsString("item_cd"),
                  .BeforeAmount = record.GetAsLong("before"),
                  .AfterAmount = record.GetAsLong("after")};
  // An item code without a row leaves ItemName empty; with several matching rows the last one
  // wins.
  for (const JsonObject& item : items) {
    if (item.GetAsString("item_cd") != present.ItemCode) continue;
    present.ItemName = item.GetAsString("item_name");
  }
  return present;
}

}  // namespace

// The argument has no name because only its type matters: it selects this overload.
EnumNames<Type> NamesOf(Type) {
  using enum TutorialControllerBase::Type;
  return {{"StoryList", StoryList},
          {"MyPageCard", MyPageCard},
          {"StoryChoices", StoryChoices},
          {"CompleteTicketParameter", CompleteTicketParameter},
          {"CompleteTicketChapter", CompleteTicketChapter},
          {"AvatarMission", AvatarMission},
          {"ParameterMission", ParameterMission},
          {"StoryListHisStory", StoryListHisStory},
          {"StoryListLetter", StoryListLetter},
          {"MiniGame", MiniGame},
          {"MiniGameBonus", MiniGameBonus},
          {"AvatarTop", AvatarTop},
          {"AvatarPrince", AvatarPrince},
          {"AvatarRoom", AvatarRoom},
          {"AvatarCloset", AvatarCloset},
          {"AvatarSell", AvatarSell},
          {"Friend", Friend},
          {"GachaList", GachaList},
          {"ItemBoxCard", ItemBoxCard},
          {"PresentBox", PresentBox},
          {"MypageTakeover", MypageTakeover},
          {"StroeReview", StroeReview}};
}

MERIDIAN_COMPONENT(TutorialControllerBase);

void TutorialControllerBase::Describe(Schema<TutorialControllerBase>& schema) {
  using Self = TutorialControllerBase;
  schema.Element();
  schema.Field("_characterCode", &Self::_characterCode);
  schema.Optional("_characterImage", &Self::_characterImage);
  schema.Optional("_avatarImage", &Self::_avatarImage);
  schema.Field("_tutorialPrefabs", &Self::_tutorialPrefabs);
  schema.Field("_tutorialTextures", &Self::_tutorialTextures);
  schema.Field("_tutorialNotPackagesNames", &Self::_tutorialNotPackagesNames);
  schema.Handler("OnNextButton", &Self::OnNextButton);
  schema.Handler("OnCloseButton", &Self::OnCloseButton);
  schema.Handler("OnGuideVoiceButton", &Self::OnGuideVoiceButton);
  schema.Handler("OnPrinceAvatarVoiceButton", &Self::OnPrinceAvatarVoiceButton);
}

bool TutorialControllerBase::ExistsSavedFlag(Type type) {
  const std::string flag = GetKeyName(type);
  // The take-over gives false even if its flag were stored, so Prefetch asks the server about it.
  return IsKeptLocally(flag) && Contains(LoadKeyName(), flag);
}

Ref<TutorialControllerBase> TutorialControllerBase::Open(const Template& overlay, Type type,
                                                         Callback<> onClose) {
  const auto tutorial = overlay.Instantiate<TutorialControllerBase>();
  tutorial->OpenModal(type, std::move(onClose));
  return tutorial;
}

void TutorialControllerBase::Awake() {
  // Hidden until StartOpenModal knows that there are pages to show.
  _canvas = Object().GetComponentInChildren<Canvas>(true);
  _canvas->Object().SetActive(false);
}

void TutorialControllerBase::OpenModal(Type type, Callback<> onClose) {
  TutorialControllerBase::ForceOpenModal(type, std::move(onClose), false);
}

void TutorialControllerBase::ForceOpenModal(Type type, Callback<> onClose, bool forceOpen) {
  _callback = std::move(onClose);
  _showKeyName = GetKeyName(type);
  StartRoutine(StartOpenModal(type, forceOpen));
}

// Ends in one of three ways: a failed request or load leaves `_isReady` false, a tutorial that is
// not due closes itself, and otherwise the first page appears.
Routine TutorialControllerBase::StartOpenModal(Type type, bool forceOpen) {
  _isReady = false;
  co_await Prefetch(type);
  if (!_fetched) co_return;  // A notice leads back to the title.
  // True only for a tutorial that is not due but was asked for anyway. Prefetch has loaded no
  // pages in that case, so they are loaded here, and LastModal later skips the saving.
  _isForceOpen = !_willShow && forceOpen;
  // Before `IsReady`, from which an opener concludes that `IsVisible` is settled.
  if (_isForceOpen && !co_await ResourceRequest()) co_return;
  _isReady = true;
  if (!_willShow && !forceOpen) {
    // Keeps the server's answer on the device, so that the next Prefetch can do without the
    // request.
    SaveKeyName(_showKeyName);
    co_return CloseModal();
  }

  _isVisible = true;
  _nowPage = 0;
  if (_characterImage) OnGuideVoiceButton();
  UIManager::Instance().InputOK();
  _canvas->Object().SetActive(true);
  ShowModal();
}

Routine TutorialControllerBase::Prefetch(Type type) {
  // The result is kept per overlay and not per type, so Prefetch and the opening after it must be
  // given the same type.
  if (_fetched) co_return;
  _willShow = false;
  _showKeyName = GetKeyName(type);
  if (!ExistsSavedFlag(type)) {
    const auto reply = co_await RequestUser(this, {"tutorial/getfirstuse"});
    if (!reply) co_return;
    const JsonObject data = reply->GetObject("tutorial/getfirstuse");
    // The server lists the tutorials already read, so a flag missing from the list means that this
    // one is due.
    if (!Contains(data.GetAsArray<std::string>("key_name_list"), _showKeyName)) {
      if (!co_await ResourceRequest()) co_return;
      _willShow = true;
    }
  }
  // Reached only when no step has failed; after a failure the next call starts afresh.
  _fetched = true;
}

Task<bool> TutorialControllerBase::ResourceRequest() {
  if (!co_await LoadPackage({_packageChara, _packageVoice, _notPackageTextureTutorial})) {
    co_return false;
  }
  if (_characterImage && HasCharacter()) {
    co_await _packageChara.LoadSprite(_characterImage, GetFacePath(std::to_string(_characterCode)));
  }
  for (std::size_t i = 0; i < _tutorialTextures.size(); ++i) {
    // Pictures and names are paired by index. With three pictures and two names, the third is
    // logged and keeps its texture.
    if (i >= _tutorialNotPackagesNames.size()) {
      LogWarning("Tutorial {}: picture {} has no name", _showKeyName, i);
      break;
    }
    const auto texture =
        co_await _notPackageTextureTutorial.LoadTexture(_tutorialNotPackagesNames[i]);
    _tutorialTextures[i]->SetTexture(texture);
  }
  co_return true;
}

void TutorialControllerBase::ShowModal() {
  SetAllActive(_tutorialPrefabs, false);
  // Of three pages, index 2 is the last. A tutorial with a single page gets here as soon as it
  // opens.
  if (_nowPage + 1 == _tutorialPrefabs.size()) LastModal();
  _tutorialPrefabs.at(_nowPage)->SetActive(true);
}

void TutorialControllerBase::OnNextButton() {
  // Adding one to the index avoids `size() - 1`, which would wrap for an empty list. On the last
  // page a tap does nothing, so LastModal does not run again.
  if (_nowPage + 1 >= _tutorialPrefabs.size()) return;
  ++_nowPage;
  ShowModal();
}

void TutorialControllerBase::LastModal() {
  // A forced showing repeats a tutorial that was not due, so nothing is reported and no present is
  // requested.
  if (!_isForceOpen) StartRoutine(StartLastModal());
}

Routine TutorialControllerBase::StartLastModal() {
  const JsonObject params{{"key_name", JsonArray{_showKeyName}}};
  // The item master is fetched along with the save because the presents carry only item codes, and
  // ReadPresent takes the names from it.
  const auto replies =
      co_await RequestUserAndMaster(this, {{"tutorial/savefirstuse", params}}, {"item/mst"});
  // After a failure the flag is not stored on the device either, so the next opening asks the
  // server again.
  if (!replies) co_return;
  const auto items = replies->master.GetRows("item/mst");
  const JsonObject saved = replies->user.GetObject("tutorial/savefirstuse");
  _presents.clear();
  for (const JsonObject& record : saved.GetAsArray("present_list")) {
    _presents.push_back(ReadPresent(record, items));
  }
  // Runs once `_presents` is complete, as subclasses read that list in ShowPresent.
  if (!_presents.empty()) ShowPresent();
  SaveKeyName(_showKeyName);
}

void TutorialControllerBase::OnCloseButton() {
  StopVoice();
  CloseModal();
}

void TutorialControllerBase::CloseModal() {
  UIManager::Instance().InputOK();
  // Empties `_callback` before running it, so that a second close during the call cannot run it
  // again. The overlay is destroyed only afterwards.
  std::exchange(_callback, {})();
  Object().Destroy();
}

bool TutorialControllerBase::HasCharacter() const {
  return _characterCode >= CharaCodeMin && _characterCode <= CharaCodeMax;
}

void TutorialControllerBase::PlayVoice(const char* voiceId) {
  // The default code 0 lies outside the range, so a tutorial without a character stays silent.
  if (!HasCharacter()) return;
  _packageVoice.AddCueSheet();
  // Character 3 with GuideVoiceID gives "VOICE_COMMON/3235".
  Speak(fmt::format("VOICE_COMMON/{}{}", _characterCode, voiceId));
}

void TutorialControllerBase::StopVoice() { GetSound().Stop(SoundChannelKind::Voice); }

void TutorialControllerBase::ShowAvatarImage() {
  // The avatar picture is optional in the schema, and a code out of range would give a path for no
  // character.
  if (!_avatarImage || !HasCharacter()) return;
  StartRoutine(_packageChara.LoadSprite(_avatarImage,
                                        fmt::format("/{}/thumbnail/avatar.png", _characterCode)));
}

}  // namespace meridian::tutorial

/*
 * Runs the avatars' hub: it loads the avatar data, retakes missing room photographs, draws the
 * room and then keeps the partner talking. Start takes these steps strictly in order, since they
 * share the data manager, and a failed load ends it before the scene is revealed. After that
 * Update counts the silence, PlayVoice picks a line and OnVoiceEnded lets the count begin again.
 * CanRest allows sleep during the silence, and the shared _voiceTimer and _voiceCountedAt make the
 * slept time count too.
 */
#include "scenes/avatar/screens/avatar_top_scene_controller.h"

#include "core/screen.h"
#include "core/ui_manager/footer_controller.h"
#include "core/ui_manager/ui_manager.h"
#include "foundation/encoding.h"
#include "foundation/log.h"
#include "net/request.h"
#include "platform/graphics/image.h"
#include "platform/scene/unrest.h"
#include "platform/text/text.h"
#include "scenes/avatar/avatar_entries.h"
#include "scenes/avatar/figure/avatar_controller.h"
#include "scenes/avatar/models/avatar_config.h"
#include "scenes/avatar/models/avatar_data_manager.h"
#include "scenes/avatar/models/outfit_list.h"
#include "scenes/avatar/services/avatar_api_load_service.h"
#include "scenes/avatar/services/avatar_capture.h"
#include "scenes/avatar/services/avatar_resource_load_service.h"
#include "scenes/home/tutorials/tutorial_controller_base.h"
#include "ui/localize.h"

namespace meridian::avatar {
MERIDIAN_COMPONENT(AvatarTopSceneController);

// The object references are registered as Optional, and the methods below test each one before
// using it. A new one needs the same test.
void AvatarTopSceneController::Describe(Schema<AvatarTopSceneController>& schema) {
  using Self = AvatarTopSceneController;
  schema.Inherit<AvatarSceneBaseController>();
  schema.Optional("_buttons", &Self::_buttons);
  schema.Optional("_charmValueText", &Self::_charmValueText);
  schema.Optional("_texts", &Self::_texts);
  schema.Optional("_playerName", &Self::_playerName);
  schema.Optional("_portrait", &Self::_portrait);
  schema.Optional("_tutorial", &Self::_tutorial);
  schema.Optional("_isAction", &Self::_isAction);
  schema.Optional("_roomThumbnailCapture", &Self::_roomThumbnailCapture);
  schema.Handler("OnClickMyClothes", &Self::OnClickMyClothes);
  schema.Handler("OnClickPartnerClothes", &Self::OnClickPartnerClothes);
  schema.Handler("OnClickRoomClothes", &Self::OnClickRoomClothes);
  schema.Handler("OnClickCloset", &Self::OnClickCloset);
  schema.Handler("OnClickSell", &Self::OnClickSell);
  schema.Handler("OnClickSave", &Self::OnClickSave);
  schema.Handler("SetButtonVisible", &Self::SetButtonVisible);
}

Routine AvatarTopSceneController::Start() {
  co_await CoverScreen();
  Init({}, std::nullopt);
  if (!co_await _avatarResourceLoadService->LoadResource()) co_return;
  const auto replies = co_await _avatarApiLoadService->OnLoadAvatarApi(false);
  if (!replies) co_return;  // A notice leads back to the title.
  SetAvatarData(replies->user, replies->master);
  SetVoiceData(replies->master, {AvatarConfig::MyAvatarType, AvatarConfig::PartnerAvatarType,
                                 AvatarConfig::RoomAvatarType});
  const shop::UserStatus& status = _avatarDataManager->MutableUserStatus();
  if (_playerName) _playerName->SetText(status.nickname + Localize("PLAYER_ROOM"));
  if (_charmValueText) _charmValueText->SetText(Localize("NUM_WITH_COMMA", status.avatarPoint));
  ShowPortrait(replies->user.GetObject("user/status"));
  // Comes before LoadAvatar because it swaps the manager's lists and the partner and clears the
  // room. By the time the room is drawn for the player, her own data is back.
  if (!co_await RestoreAvatarRoomThumbnail()) co_return;  // A notice leads back to the title.
  co_await LoadAvatar();
  co_await SetUpFooter();
  Reveal({this, [this] { StartTutorial(); }});
  // Set only after the reveal, so Update counts nothing during loading. PlayVoice is called
  // directly, which spares the first line the usual interval.
  _isVoiceCycleOn = true;
  PlayVoice();
}

// Uses the hub's own room as the studio: for each lost outfit the shared data is replaced, the
// room drawn, photographed and cleared. The failing return comes before anything is replaced, so
// it leaves the player's data as it was.
Task<bool> AvatarTopSceneController::RestoreAvatarRoomThumbnail() {
  const auto reply = co_await RequestUser(this, {"outfit/list"});
  if (!reply) co_return false;
  const OutfitList outfits(reply->GetObject("outfit/list"));
  // Without a capture component there is nothing to photograph with; that counts as success, so
  // the hub still opens.
  if (!_roomThumbnailCapture) co_return true;
  // This is a reference, so writing the partner's code through it changes the shared status. The
  // code and both lists are therefore copied first and written back after the loop.
  shop::UserStatus& status = _avatarDataManager->MutableUserStatus();
  const UserAvatarList owned = _avatarDataManager->GetUserAvatarList();
  const UserAvatarList working = _avatarDataManager->GetTempAvatarList();
  const std::string keeper = status.avatarCharaCd;
  const AvatarMst& mst = _avatarDataManager->GetAvatarMst();
  // Looked for before any is taken, since looking waits for the photographs being written.
  std::vector<const OutfitList::Outfit*> lost;
  // The pointers collected here stay valid across the waits below, because the constant `outfits`
  // lives as long as this coroutine. With three outfits and a photograph of the second only,
  // `lost` holds the first and the third.
  for (const OutfitList::Outfit& outfit : outfits.outfitList) {
    if (!AvatarRoomThumbnailCapture::Exists(outfit.userAvatarOutfitID)) lost.push_back(&outfit);
  }
  for (const OutfitList::Outfit* outfit : lost) {
    UserAvatarList placed;
    for (const JsonObject& record : outfit->equipAvatarDictList) {
      const auto master = mst.find(record.GetAsString("avatar_item_cd"));
      // An item the master data does not know is left out, and the outfit is photographed without
      // it.
      if (master == mst.end()) continue;
      placed.push_back(std::make_shared<UserAvatarItem>(record, master->second));
      // Everything in the outfit's list counts as worn, whatever flag the constructor left.
      placed.back()->EquipFlg = true;
    }
    _avatarDataManager->SetUserAvatarList(placed);
    _avatarDataManager->SetTempAvatarList(placed);
    // The partner of the outfit stands in its photograph, in his own defaults.
    status.avatarCharaCd = outfit->selectedChara;
    co_await LoadAvatar();
    // The photograph has to follow both waits, for the drawing and for the component itself, and
    // precede the clearing, which destroys figures it should show.
    co_await _roomThumbnailCapture->UntilReady();
    _roomThumbnailCapture->Capture(outfit->userAvatarOutfitID);
    ClearAvatarAll();
  }
  // Without these three lines Start would go on to draw the last photographed outfit and its
  // partner as the player's room.
  status.avatarCharaCd = keeper;
  _avatarDataManager->SetUserAvatarList(owned);
  _avatarDataManager->SetTempAvatarList(working);
  co_return true;
}

// The figures of the player and the partner are spared; every other figure under _itemsParent
// goes, so the next outfit does not stand among the items of the last.
void AvatarTopSceneController::ClearAvatarAll() {
  if (!_itemsParent) return;
  for (const Ref<AvatarController>& figure :
       _itemsParent->GetComponentsInChildren<AvatarController>()) {
    if (figure != _myAvatar && figure != _partnerAvatar) figure->Object().Destroy();
  }
}

void AvatarTopSceneController::ShowPortrait(const JsonObject& status) {
  if (!_portrait) return;
  const auto png = Base64Decode(status.GetAsString("avatar_thumbnail_image_s"));
  // Text that does not decode, or decodes to no bytes, gives a null picture without reaching
  // Texture::Decode.
  const auto picture = png && !png->empty() ? Texture::Decode(*png, "avatar portrait") : nullptr;
  // Until a look is saved, there is no frame to show.
  _portrait->Object().GetParent()->SetActive(picture != nullptr);
  _portrait->Object().SetActive(picture != nullptr);
  if (picture) _portrait->SetTexture(picture);
}

void AvatarTopSceneController::Update() {
  if (!_isVoiceCycleOn || _isVoicePlaying) {
    _voiceCountedAt.reset();
    return;
  }
  // The frame's delta does not cover time spent asleep, so that is added from the last counted
  // moment. A timer at 2 with a delta of 0.02 after 10 seconds of sleep becomes 12.02. After a
  // reset there is no such moment and the delta alone counts.
  _voiceTimer +=
      Time::Delta() + static_cast<float>(_voiceCountedAt ? SleptSince(*_voiceCountedAt) : 0);
  _voiceCountedAt = Time::Now();
  if (_voiceTimer > AvatarConfig::VoiceInterval) PlayVoice();
}

// While a voice plays or the cycle is off there is nothing to wake for. Otherwise Update must have
// counted once before resting, since the wake time is reckoned from that moment.
bool AvatarTopSceneController::CanRest() {
  if (!_isVoiceCycleOn || _isVoicePlaying) return true;
  if (!_voiceCountedAt) return false;
  // The rest of the interval is added to the counted moment: with an interval of 13, a timer at 5
  // and a count made at 100, the engine wakes at 108.
  Engine::WakeAt(*_voiceCountedAt + AvatarConfig::VoiceInterval - _voiceTimer);
  return true;
}

void AvatarTopSceneController::PlayVoice() {
  _voiceTimer = 0;
  // Set before the lookup on purpose: when no voice is found the flag stays true, and Update then
  // never counts towards another line.
  _isVoicePlaying = true;
  const shop::UserStatus& status = _avatarDataManager->MutableUserStatus();
  const std::string charaCd =
      status.avatarCharaCd == AvatarConfig::defaultCharaCd ? "" : status.avatarCharaCd;
  const std::vector<Voice> voices = _avatarDataManager->GetVoiceListByCharaCd(charaCd);
  if (voices.empty()) {
    // The room stays silent for the rest of the visit.
    if (const Ref<GameObject> line = FindRecursively(Object(), "VoiceText")) line->SetActive(false);
    return;
  }
  const Voice& voice = voices[Random::Range(0, static_cast<int>(voices.size()))];
  OnPlayVoice(voice, {this, [this](const std::string& tag) { OnVoiceEnded(tag); }});
}

// Only the end of the current voice restarts the count; an end reported under another tag is
// ignored.
void AvatarTopSceneController::OnVoiceEnded(const std::string& tag) {
  if (tag == _voiceTagName) _isVoicePlaying = false;
}

void AvatarTopSceneController::StartTutorial() {
  if (!_tutorial) {
    LogError("The hub has no tutorial");
    return;
  }
  tutorial::TutorialControllerBase::Open(_tutorial,
                                         tutorial::TutorialControllerBase::Type::AvatarTop);
}

void AvatarTopSceneController::OnClickMyClothes() { MyAvatarClothesEntry::ChangeScene(); }

void AvatarTopSceneController::OnClickPartnerClothes() { PartnerAvatarClothesEntry::ChangeScene(); }

void AvatarTopSceneController::OnClickRoomClothes() { RoomAvatarClothesEntry::ChangeScene(); }

void AvatarTopSceneController::OnClickCloset() { AvatarClosetEntry::ChangeScene(); }

void AvatarTopSceneController::OnClickSell() { AvatarSellEntry::ChangeScene(); }

void AvatarTopSceneController::OnClickSave() {
  // Taken before the scene change, while the room is still on the screen.
  if (_roomThumbnailCapture) _roomThumbnailCapture->CaptureTemp();
  AvatarLoadEntry::ChangeScene();
}

// When _isAction is true the footer is already showing and needs no help.
void AvatarTopSceneController::OnDestroy() {
  if (_isAction) return;
  if (const auto footer = UIManager::Instance().Footer()) footer->SetActive(true);
}

// One flag drives the buttons, the texts and the footer, so they cannot drift apart; OnDestroy
// reads the same flag.
void AvatarTopSceneController::SetButtonVisible() {
  _isAction = !_isAction;
  if (_buttons) _buttons->SetActive(_isAction);
  if (_texts) _texts->SetActive(_isAction);
  if (const auto footer = UIManager::Instance().Footer()) footer->SetActive(_isAction);
}

}  // namespace meridian::avatar

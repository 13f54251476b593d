/*
 * Loads the data that the views of the screen share and answers their lookups. `Initialize` starts
 * a routine that finds the voice table, requests the masters, collects the packages and waits for
 * them all before it sets the ready flag. The public fields steer what is requested, so they must
 * be set before that. Picture loads may be started early, as they wait for the flag; the other
 * lookups answer at once from what is there.
 */
#include "scenes/story/complete/scene_context.h"

#include "core/presents/present_pictures.h"
#include "platform/graphics/sprite.h"
#include "platform/scene/templates/schema.h"
#include "platform/scene/world.h"
#include "resources/picture_paths.h"
#include "scenes/story/missions/mission_requests.h"
#include "scenes/story/requests/reward_masters.h"
#include "sound/hard_coded_voices.h"

namespace meridian::story::ticket_complete {
namespace {

constexpr char kName[] = "TicketCompleteSceneContext";

const ComponentRegistration<SceneContext> kRegistered(kName);

// A master that the template leaves out, or that wasn't created, counts as finished.
bool IsBusy(Ref<RequestComponent> request) { return request && request->IsBusy(); }

}  // namespace

void SceneContext::Describe(Schema<SceneContext>& schema) {
  schema.Field("_downloader", &SceneContext::_downloader);
  schema.Optional("_missionApi", &SceneContext::_missionApi);
  schema.Optional("_bonusItemMaster", &SceneContext::_bonusItemMaster);
}

// The object is found by the same name as the component's tag. Gives null when there is no such
// object.
Ref<SceneContext> SceneContext::Find() {
  const Ref<GameObject> object = World::Get().Find(kName);
  return object ? object->GetComponent<SceneContext>() : nullptr;
}

void SceneContext::RequestDataForBonusItem(BonusItemKind kind) {
  if (_bonusItemMaster) _bonusItemMaster->Add(kind);
  _downloader->AddPackageForBonusItemKind(kind);
}

void SceneContext::Initialize() {
  _isReady = false;
  StartRoutine(RunInitialize());
}

Wait SceneContext::UntilReady() const {
  // The condition holds a `Ref` to the context, as it is checked again after this call has
  // returned.
  return Until([self = Ref(this)] { return self->IsReady(); });
}

Routine SceneContext::RunInitialize() {
  // A table on the screen's own template holds over the scene's.
  _voices = Object().GetComponentInParent<HardCodedVoices>();
  if (!_voices) _voices = World::Get().FindObjectOfType<HardCodedVoices>();

  if (_missionApi) _missionApi->Request();
  if (_bonusItemMaster) _bonusItemMaster->Request();
  // Has to finish before `Download`, because the kinds of the presents decide which packages join
  // the list.
  if (!MissionRewards.empty()) co_await ResolveMissionRewards();
  if (GotStill) {
    _stillMaster = Object().AddComponent<StillMaster>();
    _stillMaster->Request();
  }
  AddPackages();
  _downloader->Download();
  // The requests above run side by side and are awaited together here. If the packages fail to
  // load, the downloader stays unready, so this wait doesn't end and the context doesn't become
  // ready.
  co_await While([this] { return IsLoading(); });

  // Comes before the flag, so that the cue sheet has been added by the time the waiting views go
  // on. The package is found only if `AddPackages` asked for it.
  if (const auto voices = FindPackage<PackageVoiceStory>()) voices->AddCueSheet();
  _isReady = true;
}

Routine SceneContext::ResolveMissionRewards() {
  _presentMaster = Object().AddComponent<PresentMaster>();
  co_await _presentMaster->Request(MissionRewards);
  for (const std::string& code : MissionRewards) {
    if (const auto item = _presentMaster->FindBonusItem(code)) {
      _downloader->AddPackageForBonusItemKind(item->Kind);
    }
  }
}

// Flags add up: a story end asks for the voices and the mission pictures, a premium story for the
// voices alone. Packages shared by several flags are requested once.
void SceneContext::AddPackages() {
  if (GotStill) _downloader->Add<PackageTextureStill>();
  if (IsChapterEnd || IsStoryEnd || IsPrologue || IsPremium || IsPov) {
    _downloader->Add<PackageVoiceStory>();
  }
  if (GotPovStory) _downloader->Add<PackageTextureStorySpecial>();
  if (IsStoryEnd) _downloader->Add<PackageTextureMission>();
}

bool SceneContext::IsLoading() const {
  // Having no voice table is allowed and doesn't hold up the screen; a table that exists must be
  // ready.
  return !_downloader->IsReady() || (_voices && !_voices->IsReady()) || IsBusy(_missionApi) ||
         IsBusy(_bonusItemMaster) || IsBusy(_stillMaster);
}

std::vector<models::Mission> SceneContext::Missions() const {
  return _missionApi ? _missionApi->GetResult() : std::vector<models::Mission>();
}

Option<Voice> SceneContext::FindVoice(const std::string& section, const std::string& key) const {
  return _voices ? _voices->Find(section, key) : Empty<Voice>();
}

Option<models::Mission> SceneContext::FindMission(const std::string& code) const {
  return models::Mission::Find(Missions(), code);
}

std::string SceneContext::FindNameOfItem(const BonusItem& item) const {
  // The item's own name goes first. Without a master to ask, an empty name is returned as it is.
  if (!item.Name.empty() || !_bonusItemMaster) return item.Name;
  return _bonusItemMaster->GetName(item.Kind, item.TargetCode);
}

Option<BonusItem> SceneContext::FindItemByPresentItemCode(
    const std::string& presentItemCode) const {
  // Present codes can be resolved only after `ResolveMissionRewards` has run, which needs a
  // non-empty `MissionRewards`.
  return _presentMaster ? _presentMaster->FindBonusItem(presentItemCode) : Empty<BonusItem>();
}

Option<std::string> SceneContext::FindStillName(const std::string& stillCode) const {
  if (!_stillMaster) return {};
  return _stillMaster->Find(stillCode).Map(
      [](const JsonObject& row) { return row.GetAsString("still_name"); });
}

// Both parameters are taken by value: the coroutine keeps its own copies while it waits, after the
// caller's temporaries are gone. Only the package's code is used, to find the request that was
// loaded.
Task<Sprite> SceneContext::LoadPicture(PackageDataRequest package, std::string path) const {
  co_await UntilReady();
  const auto loaded = _downloader->Find(package.Code());
  if (!loaded) co_return {};
  co_return co_await loaded->LoadSprite(std::move(path));
}

Task<Sprite> SceneContext::LoadCharaPicture(std::string path) const {
  // `CharaCode` is read at the call, not after the wait, so it must be set by then. With "abc",
  // the path "complete_ticket/title.png" becomes "/abc/complete_ticket/title.png".
  return LoadPicture(PackageTextureChara(), "/" + CharaCode + "/" + path);
}

Task<Sprite> SceneContext::LoadFace() const {
  return LoadPicture(PackageTextureChara(), GetFacePath(CharaCode));
}

Task<Sprite> SceneContext::LoadThumbnail(BonusItem item) const {
  // This lookup comes before the wait for the context, so the item's package must already be on
  // the downloader's list. An unknown kind, or one that wasn't added, gives an empty sprite
  // without waiting.
  const auto package = _downloader->FindPackageForBonusItemKind(item.Kind);
  if (!package) co_return {};
  co_return co_await LoadPicture(*package, PresentPictures::GetPath(item));
}

}  // namespace meridian::story::ticket_complete

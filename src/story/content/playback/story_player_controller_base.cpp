/*
 * Runs one reading of a ticket from its loading to its exit. Start sets up the driver, fetches the
 * ticket, downloads its resources and hands the packages to the loader factories; then it connects
 * ticket and driver and waits for the driver to pause before it uncovers the screen. BeginReading
 * lifts that pause, and the ticket's finished and aborted events lead to the subclass's exits. The
 * default loader factories are components of this same object, so the driver and the setup steps
 * share the same instances.
 */
#include "story/content/playback/story_player_controller_base.h"

#include "core/screen.h"
#include "core/user/user_config.h"
#include "platform/scene/engine.h"
#include "sound/mixer_sound_sub_system.h"
#include "story/content/playback/download_resources.h"
#include "story/content/playback/images/image_loader_factories.h"
#include "story/content/playback/scene_resume_context.h"
#include "story/content/requests/story_ticket_request.h"
#include "story/content/ticket_progression.h"
#include "story/driver/stage/animations/ss_animation.h"
#include "story/driver/story_driver.h"

namespace meridian::story {

void StoryPlayerControllerBase::Describe(Schema<StoryPlayerControllerBase>& schema) {
  using Self = StoryPlayerControllerBase;
  // Each field may be left out: PrepareDriver falls back to the driver's own template, LoadTicket
  // adds the request, and the driver's settings dialog is not overridden.
  schema.Optional("_driverPrefab", &Self::_driverPrefab);
  schema.Optional("_settingDialogOverridePrefab", &Self::_settingDialogOverridePrefab);
  schema.Optional("_masterApi", &Self::_masterApi);
}

Routine StoryPlayerControllerBase::Start() {
  _originalVsyncCount = std::exchange(Engine::Get().Display.vSyncCount, 1);
  LoadDriver();
  UIManager::Instance().FadeOut();
  co_await RemoveBars();

  DownloadResources downloads;
  if (!co_await LoadTicket()) co_return AbortByError();
  if (!co_await downloads.Download(_ticketMaster, GetRawImageLoaderFactory())) {
    co_return AbortByError();
  }
  HandOverPackages(downloads);

  // Connected before the driver gets its provider, since the ticket raises these events once the
  // driver pulls from it or aborts it.
  _ticketMaster->OnFinished.AddListener(this,
                                        &StoryPlayerControllerBase::GoToFinishReadingSceneInner);
  _ticketMaster->OnAborted.AddListener(this, &StoryPlayerControllerBase::ReturnToTopInner);
  Driver->SetCommandProvider(GetCommandProviderFromTicket(_ticketMaster));
  GetSound().Stop(SoundChannelKind::Bgm);
  co_await OnStart();

  // The ticket pauses once the pictures of its first scene are in place.
  co_await Until([this] { return Driver->GetContext().IsPaused; });
  // A player that uncovers the screen early can be left by now, and is covering it again.
  if (_ticketMaster->IsAborted()) co_return;
  Reveal({this, &StoryPlayerControllerBase::BeginReading});
}

void StoryPlayerControllerBase::PrepareDriver() {
  if (Driver) return;
  const Template prefab = _driverPrefab ? _driverPrefab : RequireTemplate(StoryDriver::kTemplate);
  Driver = prefab.Instantiate<StoryDriver>(&Object());
}

void StoryPlayerControllerBase::LoadDriver() {
  PrepareDriver();
  NovelContext& context = Driver->GetContext();
  context.AnimationLoaderFactory = GetAnimationLoaderFactory();
  context.CharacterImageLoaderFactory = GetCharacterImageLoaderFactory();
  context.RawImageLoaderFactory = GetRawImageLoaderFactory();
  context.SetTextSpeed(UserConfig::GetStoryTextSpeed());
  context.BlackBoard.Set(StoryTicket::PlayerNameVariableName, GetPlayerName());
  if (_settingDialogOverridePrefab) context.SettingDialogPrefab = _settingDialogOverridePrefab;
}

Task<bool> StoryPlayerControllerBase::LoadTicket() {
  if (!_masterApi) _masterApi = Object().GetOrAddComponent<apis::StoryTicket>();
  co_await _masterApi->Request(GetTicketCode());
  if (!_masterApi->IsSucceeded()) co_return false;
  _ticketMaster = _masterApi->GetTicket();
  // A ticket with no scene to start at would count as read without showing anything.
  co_return _ticketMaster->FindScene(_ticketMaster->FirstSceneCode) != nullptr;
}

void StoryPlayerControllerBase::HandOverPackages(const DownloadResources& downloads) {
  // Packages go to the components of this object, not to what the virtual factory getters return,
  // so an override that returns some other factory receives nothing here. A kind for which no
  // package is found is skipped.
  if (const auto figures = downloads.Find<CharaPrefab>()) {
    Object().GetOrAddComponent<CharacterImageLoaderFactory>()->SetPackateDataRequest(*figures);
  }
  const auto pictures = Object().GetOrAddComponent<RawImageLoaderFactory>();
  if (const auto backgrounds = downloads.Find<StoryBg>()) {
    pictures->SetPackateDataRequest(LayerNames::Bg, *backgrounds);
  }
  if (const auto cutIns = downloads.Find<StoryCutIn>()) {
    pictures->SetPackateDataRequest(LayerNames::CutIn, *cutIns);
  }
  if (const auto effects = downloads.Find<StoryEffectPrefab>())
    SetupAnimationEffectFactory(*effects);
}

void StoryPlayerControllerBase::SetupAnimationEffectFactory(const PackageDataRequest& package) {
  std::vector<SSAnimationInfo> infos;
  for (const StoryEffect& row : _masterApi->GetEffects()) {
    // The values go by position: the loop count comes last here but second in StoryEffect.
    infos.push_back({row.sprite_animation_cd, row.prefab_name, row.animation_name, row.loop_count});
  }
  const auto factory = Object().GetOrAddComponent<SSAnimationLoaderFactory>();
  factory->SetEffectMaster(infos);
  factory->SetPackageDataRequest(package);
}

void StoryPlayerControllerBase::BeginReading() {
  // Both flags have to change: IsPaused holds the driver now, while ForceToPause would pause it
  // again at each later scene.
  _ticketMaster->ForceToPause = false;
  Driver->GetContext().IsPaused = false;
}

void StoryPlayerControllerBase::GoToFinishReadingSceneInner() {
  // Put back before the subclass's exit, so that whatever the exit starts already runs with the
  // former count.
  Engine::Get().Display.vSyncCount = _originalVsyncCount;
  GoToFinishReadingScene();
}

void StoryPlayerControllerBase::ReturnToTopInner() {
  Engine::Get().Display.vSyncCount = _originalVsyncCount;
  ReturnToTop();
}

std::shared_ptr<ICommandProvider> StoryPlayerControllerBase::Resume(Option<std::string> sceneCode,
                                                                    Option<int> selectionId) {
  // Needs the driver and the fetched ticket, so the earliest hook that can call it is
  // GetCommandProviderFromTicket.
  return ResumeSceneService::Resume(Driver->GetContext(), _ticketMaster, std::move(sceneCode),
                                    selectionId);
}

void StoryPlayerControllerBase::RecordProgress(TicketProgression progression) {
  progression.SaveAtEndOfFrame();
  // The listener keeps its own copy of the progression, and that copy is what advances from scene
  // to scene; the caller's does not change. The ticket must have been fetched, and a scene that
  // started before this call is not reported.
  _ticketMaster->OnSceneStart.AddListener(
      this, [progression](const StoryScene& scene) mutable { progression.Progress(scene.Code); });
}

std::string StoryPlayerControllerBase::GetPlayerName() { return UserConfig::GetNickname(); }

std::shared_ptr<ICommandProvider> StoryPlayerControllerBase::GetCommandProviderFromTicket(
    std::shared_ptr<StoryTicket> ticket) {
  return ticket;
}

void StoryPlayerControllerBase::AbortByError() { ReturnToTitle(); }

Ref<AbstractAnimationLoaderFactory> StoryPlayerControllerBase::GetAnimationLoaderFactory() {
  // LoadDriver passes this component on before anything is downloaded; SetupAnimationEffectFactory
  // fills the same one later.
  return Object().GetOrAddComponent<SSAnimationLoaderFactory>();
}

Ref<AbstractImageLoaderFactory> StoryPlayerControllerBase::GetCharacterImageLoaderFactory() {
  return Object().GetOrAddComponent<CharacterImageLoaderFactory>();
}

Ref<RawImageLoaderFactory> StoryPlayerControllerBase::GetRawImageLoaderFactory() {
  return Object().GetOrAddComponent<RawImageLoaderFactory>();
}

}  // namespace meridian::story

/*
 * Keeps one channel per id, which holds a loader first and the finished entity afterwards. Start
 * replaces the channel and begins a load. The loader then reports to OnAnimationLoaded, which
 * stores and plays the entity, or to EndLoad, which leaves the channel idle. Stop cancels either
 * stage.
 */
#include "story/driver/stage/animations/animation_manager.h"

#include "foundation/log.h"
#include "story/driver/stage/animations/animation_loader.h"

namespace meridian::story {

void AnimationManager::Start(int id, const std::string& animationId, Vec3 position) {
  const Ref<IAnimationLoader> loader = _factory ? _factory->Create(animationId) : nullptr;
  if (!loader) return LogError("There is no effect animation \"{}\"", animationId);
  // Comes after the loader check, so an unknown animation leaves the channel as it was.
  Stop(id);
  _runningAnimations[id].loader = loader;
  loader->SetLoadSuccessCallback({this, [this, id, position](auto entity) {
                                    OnAnimationLoaded(id, std::move(entity), position);
                                  }});
  loader->SetLoadFailedCallback({this, [this, id] { EndLoad(id); }});
  loader->Load();
}

void AnimationManager::Stop(int id) {
  EndLoad(id);
  // EndLoad has added an entry if the id was new, so extract finds a node and mapped() is valid.
  const auto channel = _runningAnimations.extract(id);
  if (channel.mapped().entity) channel.mapped().entity->Destroy();
}

bool AnimationManager::IsLoading(int id) const {
  const auto channel = _runningAnimations.find(id);
  return channel != _runningAnimations.end() && channel->second.loader;
}

bool AnimationManager::IsPlaying(int id) const {
  const auto found = _runningAnimations.find(id);
  if (found == _runningAnimations.end()) return false;
  const Channel& channel = found->second;
  return channel.loader || (channel.entity && channel.entity->IsPlaying());
}

void AnimationManager::OnAnimationLoaded(int id, std::shared_ptr<IAnimationEntity> entity,
                                         Vec3 position) {
  EndLoad(id);
  _runningAnimations[id].entity = entity;
  entity->Play();
  entity->SetPosition(position);
}

void AnimationManager::EndLoad(int id) {
  // The field is emptied before Dispose, so the channel no longer counts as loading.
  if (const auto loader = std::exchange(_runningAnimations[id].loader, nullptr)) loader->Dispose();
}

}  // namespace meridian::story

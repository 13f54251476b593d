/*
 * Starts catalogue effects under one root object and uses the names of its children as the record
 * of what is running.
 */
#include "story/driver/stage/layers/particle_manager.h"

#include <filesystem>

#include "foundation/engine/game_object_extension.h"
#include "foundation/log.h"
#include "platform/scene/templates/schema.h"

namespace meridian::story {

MERIDIAN_COMPONENT(ParticleManager);

void ParticleInfo::Describe(Schema<ParticleInfo>& schema) {
  schema.Field("Id", &ParticleInfo::Id);
  schema.Field("ParticleSystem", &ParticleInfo::ParticleSystem);
}

void ParticleManager::Describe(Schema<ParticleManager>& schema) {
  schema.Field("Particles", &ParticleManager::Particles);
  schema.Field("ParticleRootObject", &ParticleManager::ParticleRootObject);
}

void ParticleManager::Add(int particleId) {
  const auto info = std::ranges::find(Particles, particleId, &ParticleInfo::Id);
  if (info == Particles.end()) return LogError("There is no particle effect {}", particleId);
  // The file name without folder or extension, so "effects/snow.x" gives "snow". Two ids whose
  // templates share this name count as one effect.
  const std::string name = std::filesystem::path(info->ParticleSystem.GetPath()).stem();
  if (ParticleRootObject->Find(name)) return;
  // The name must be set, or the check above would not recognise the effect next time.
  info->ParticleSystem.Instantiate(ParticleRootObject)->SetName(name);
}

// Takes everything under the root, whoever put it there.
void ParticleManager::RemoveAll() { DestroyAllChildren(ParticleRootObject); }

}  // namespace meridian::story

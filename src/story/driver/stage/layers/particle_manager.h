#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/templates/template.h"

namespace meridian::story {

struct ParticleInfo {
  static void Describe(Schema<ParticleInfo>& schema);

  int Id = 0;
  Template ParticleSystem;
};

/// Runs the particle effects of a catalogue, each at most once at a time.
class ParticleManager : public Component {
 public:
  static void Describe(Schema<ParticleManager>& schema);

  void Add(int particleId);
  void RemoveAll();

  std::vector<ParticleInfo> Particles;
  Ref<GameObject> ParticleRootObject;
};

}  // namespace meridian::story

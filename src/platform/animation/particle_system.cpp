/*
 * Emits particles, moves them and draws each as a quad. Play only arms the start; LateUpdate
 * carries it out and then calls Simulate, in every frame or in steps of its own, and marks the
 * mesh dirty. Simulate ages the particles, drops the dead and emits new ones. After Stop the
 * updates go on until the last particle has died, and _lastStep ties the timing of LateUpdate to
 * that of CanRest.
 */
#include "platform/animation/particle_system.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/scene/engine.h"
#include "platform/scene/templates/schema.h"

namespace meridian {
namespace {

constexpr int kMaxParticles = 1000;
// Bounds the work of a start to about 300 steps of kPrewarmStep.
constexpr float kMaxPrewarm = 30;
constexpr float kPrewarmStep = 0.1f;
// MakeQuad divides by the lifetime, so it must stay above zero.
constexpr float kShortestLife = 0.01f;
/// Radians a second.
constexpr float kSwayRate = 2;
/// A step comes in the frame nearest its moment: so much of a step early, rather than a frame late.
constexpr double kStepLead = 0.25;
/// After a stall, the particles go on from where they were rather than leaping ahead.
constexpr float kLongestStep = 1.0f / 3;

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

MERIDIAN_COMPONENT(ParticleSystem);

const Curve& ParticleSystem::DefaultSizeOverLife() {
  static const Curve curve = Curve::Parse("1");
  return curve;
}

// Times here are fractions of a life: fade in over the first 15%, hold until 60%, then fade out.
const Curve& ParticleSystem::DefaultAlphaOverLife() {
  static const Curve curve = Curve::Parse("0: 0 | 0.15: 1 | 0.6: 1 | 1: 0");
  return curve;
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Element();
  schema.Inherit<Graphic>();
  schema.Field("sprite", &ParticleSystem::_sprites);
  schema.Field("colors", &ParticleSystem::_colors);
  schema.Field("autoPlay", &ParticleSystem::_autoPlay);
  schema.Field("loop", &ParticleSystem::_loop);
  schema.Field("duration", &ParticleSystem::_duration);
  schema.Field("prewarm", &ParticleSystem::_prewarm);
  schema.Field("rate", &ParticleSystem::_rate);
  schema.Field("burst", &ParticleSystem::_burst);
  schema.Field("lifetime", &ParticleSystem::_lifetime);
  schema.Field("speed", &ParticleSystem::_speed);
  schema.Field("direction", &ParticleSystem::_direction);
  schema.Field("particleSize", &ParticleSystem::_particleSize);
  schema.Field("angle", &ParticleSystem::_angle);
  schema.Field("spin", &ParticleSystem::_spin);
  schema.Field("gravity", &ParticleSystem::_gravity);
  schema.Field("drag", &ParticleSystem::_drag);
  schema.Field("sway", &ParticleSystem::_sway);
  schema.Field("stepRate", &ParticleSystem::_stepRate);
  schema.Field("sizeOverLife", &ParticleSystem::_sizeOverLife);
  schema.Field("alphaOverLife", &ParticleSystem::_alphaOverLife);
  schema.Handler("Play", &ParticleSystem::Play);
}

void ParticleSystem::Play() {
  // Takes one number from the shared generator for a play, however many particles follow.
  _random.seed(Random::Generator()());
  _emitting = true;
  _startIsDue = true;
  _time = 0;
  _due = 0;
  _lastStep.reset();
}

void ParticleSystem::Clear() {
  _particles.clear();
  // With no particles and no emission, LateUpdate returns before it marks the mesh, so the emptied
  // mesh is marked here.
  SetMeshDirty();
}

void ParticleSystem::OnEnable() {
  if (_autoPlay) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::LateUpdate() {
  if (_paused || !IsAlive()) {
    // Started or unpaused, it moves a frame's worth at once, as it does without steps of its own.
    _lastStep.reset();
    return;
  }
  // The start waits for this moment, when the creator has given the object its size.
  if (std::exchange(_startIsDue, false) && _emitting) {
    Emit(_burst);
    // Whole steps, so a prewarm of 0.25 runs three of them, or 0.3 seconds.
    for (float t = 0; t < std::min(_prewarm, kMaxPrewarm); t += kPrewarmStep) {
      Simulate(kPrewarmStep);
    }
  }
  if (_stepRate <= 0) {
    Simulate(Time::Delta());
    SetMeshDirty();
    return;
  }
  // In steps of its own, the frames between them change nothing, and a still screen rests.
  const double now = Time::Now();
  // At a step rate of 10 a step is 0.1 seconds long, and the next is taken from 0.075 seconds
  // after the last.
  if (_lastStep && !Time::HasReached(*_lastStep + StepLength() * (1 - kStepLead))) return;
  // The time that really passed is used, so a step that comes early or late still moves the
  // particles the right distance.
  Simulate(_lastStep ? std::min(static_cast<float>(now - *_lastStep), kLongestStep)
                     : Time::Delta());
  _lastStep = now;
  SetMeshDirty();
}

bool ParticleSystem::CanRest() {
  // Between steps of its own nothing moves until the next, whose moment it names.
  if (_stepRate <= 0 || !_lastStep || _paused || !IsAlive() || _startIsDue) return false;
  // Asks for the full step, which is past the earlier moment that LateUpdate accepts, so the frame
  // it wakes does move.
  Engine::WakeAt(*_lastStep + StepLength());
  return true;
}

// Callers rule out a rate of 0 first.
double ParticleSystem::StepLength() const { return 1 / static_cast<double>(_stepRate); }

void ParticleSystem::Simulate(float seconds) {
  // Exponential, so that two steps of 0.05 slow a particle as much as one of 0.1.
  const float slowing = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + _gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // The dead go before the new are emitted, which frees their places under kMaxParticles. The new
  // ones start at age 0, untouched by this step.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!_emitting) return;

  // At a rate of 25, a step of 0.1 earns 2.5: two are emitted and 0.5 is kept, so the next step
  // emits three. The clamp also keeps the cast to int in range.
  _due = std::clamp<float>(_due + _rate * seconds, 0, kMaxParticles);
  Emit(static_cast<int>(_due));
  _due -= std::floor(_due);
  _time += seconds;
  // Without a rate, a system that does not loop has only its burst to give, so it stops at its
  // first step.
  if (!_loop && (_time >= _duration || _rate <= 0)) return Stop();
  if (_time < _duration) return;
  _time = 0;
  Emit(_burst);
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the limit are dropped, not owed to a later step.
  for (int i = 0; i < count && GetParticleCount() < kMaxParticles; ++i) {
    _particles.push_back(MakeParticle());
  }
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
  const Rect& area = Object().GetRect();
  const Vec2 heading = Heading(glm::radians(Draw(_direction)));
  return {.position{Draw({area.x, area.Max().x}), Draw({area.y, area.Max().y})},
          .velocity = heading * Draw(_speed),
          .size = Draw(_particleSize),
          .angle = glm::radians(Draw(_angle)),
          .spin = glm::radians(Draw(_spin)),
          .swayPhase = glm::radians(Draw({0, 360})),
          .lifetime = std::max(Draw(_lifetime), kShortestLife),
          .color = _colors.empty() ? Color::White() : _colors[Pick(_colors.size())],
          .sprite = Pick(_sprites.size())};
}

// Equal ends give a fixed value, as {24, 24} does for the size.
float ParticleSystem::Draw(Vec2 range) {
  return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(_random));
}

// Avoids a division by zero for an empty list; BuildMesh then finds 0 out of range and draws a
// plain quad.
size_t ParticleSystem::Pick(size_t count) { return count == 0 ? 0 : _random() % count; }

void ParticleSystem::BuildMesh(Mesh& mesh, float) const {
  const Sprite plain;
  for (const Particle& particle : _particles) {
    const Sprite& sprite = particle.sprite < _sprites.size() ? _sprites[particle.sprite] : plain;
    mesh.AddQuad(sprite.GetTexture(), MakeQuad(particle, sprite));
  }
}

Quad ParticleSystem::MakeQuad(const Particle& particle, const Sprite& sprite) const {
  const float life = particle.age / particle.lifetime;
  // The particle's size is its width. A sprite of 100 by 50 has the aspect 0.5, so size 24 draws
  // 24 by 12.
  const float aspect = sprite ? sprite.GetSize().y / sprite.GetSize().x : 1;
  const Vec2 half = Vec2(1, aspect) * particle.size * _sizeOverLife.Sample(life).x / 2.f;
  Color color = particle.color * GetColor();
  color.a *= Clamp01(_alphaOverLife.Sample(life).x);

  // Sway shifts the drawn place alone and does not feed back into the position or velocity.
  const float sway = _sway * std::sin(particle.swayPhase + kSwayRate * particle.age);
  const Vec2 centre = particle.position + Vec2(sway, 0);
  const Vec2 right = Heading(particle.angle);
  const Vec2 up(-right.y, right.x);
  Quad quad = Mesh::MakeQuad(Rect::FromCorners(-half, half), sprite.GetUv(), color);
  for (Vertex& corner : quad) {
    // The quad was built around the origin, so it turns about its own middle before it is moved
    // into place.
    corner.position = centre + right * corner.position.x + up * corner.position.y;
  }
  return quad;
}

}  // namespace meridian

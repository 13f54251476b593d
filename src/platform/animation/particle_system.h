#pragma once

#include <optional>
#include <random>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/sprite.h"

namespace meridian {

/// Sparks, petals and the like, born anywhere in the object's rectangle and drawn as one graphic
/// in the object's space (docs/animation.md).
class ParticleSystem : public Graphic {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  /// Starts emitting afresh. Particles that are alive fly on.
  void Play();
  /// Ends the emission and lets the particles die out.
  void Stop() { _emitting = false; }
  void Clear();
  /// Emitting, or with particles left.
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  /// Holds every particle where it is, and the emission with them, until unpaused.
  void SetPaused(bool paused) { _paused = paused; }
  bool IsPaused() const { return _paused; }
  int GetParticleCount() const { return static_cast<int>(_particles.size()); }

 protected:
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    /// Radians.
    float angle;
    float spin;
    float swayPhase;
    float lifetime;
    Color color;
    size_t sprite;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  bool CanRest() override;

  /// Seconds, while the system moves in steps of its own.
  double StepLength() const;
  void Simulate(float seconds);
  void Emit(int count);
  Particle MakeParticle();
  Quad MakeQuad(const Particle& particle, const Sprite& sprite) const;
  float Draw(Vec2 range);
  size_t Pick(size_t count);
  static const Curve& DefaultSizeOverLife();
  static const Curve& DefaultAlphaOverLife();

  std::vector<Sprite> _sprites;
  std::vector<Color> _colors;
  bool _autoPlay = true;
  bool _loop = false;
  float _duration = 1;
  float _prewarm = 0;
  float _rate = 0;
  int _burst = 0;
  // Each particle draws its own value from these ranges.
  Vec2 _lifetime{1, 1};
  Vec2 _speed{100, 100};
  Vec2 _direction{0, 360};
  Vec2 _particleSize{24, 24};
  Vec2 _angle{0, 0};
  Vec2 _spin{0, 0};
  Vec2 _gravity{0, 0};
  float _drag = 0;
  float _sway = 0;
  /// Steps a second, for drifting decoration that need not move in every frame; 0 for every frame.
  float _stepRate = 0;
  // Parsed once, since an effect is made for every tap.
  Curve _sizeOverLife = DefaultSizeOverLife();
  Curve _alphaOverLife = DefaultAlphaOverLife();

  std::vector<Particle> _particles;
  /// Its own, so that decoration does not use up the random numbers of the game.
  std::minstd_rand _random;
  bool _emitting = false;
  bool _paused = false;
  bool _startIsDue = false;
  float _time = 0;
  /// The fraction of a particle that the rate has earned so far.
  float _due = 0;
  /// The moment of the last step, while the system moves in steps of its own.
  std::optional<double> _lastStep;
};

}  // namespace meridian

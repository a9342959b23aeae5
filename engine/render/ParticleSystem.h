#pragma once
// A particle emitter, simulated headless and deterministically once per frame by the RenderWorld
// (after the frame's updates). The drawing backend reads `particles()`.
//
// Life of a system: Play starts a cycle of `duration` seconds (after `startDelay`) during which it
// emits `rateOverTime` particles per second plus its `bursts`; with `loop` the cycle repeats.
// Stop ends emission; the particles already out live their lifetime, and the system stays alive
// (`IsAlive`) until the last one has died. A system on an object that is deactivated loses its
// particles; with `playOnAwake` it plays again each time it is enabled on an active object.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace eng {

class Random;
class Material;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShape { Cone, Sphere };

struct ParticleBurst {
  float time = 0;   // seconds into the cycle
  int count = 10;
};

struct Particle {
  Vec3 position{0.0f};   // in the system's simulation space (see ParticleWorldPosition)
  Vec3 velocity{0.0f};   // units per second, same space
  Color startColor = Color::White();
  Color color = Color::White();  // start colour with colour over lifetime applied
  float startSize = 1;
  float size = 1;
  float age = 0;          // seconds
  float lifetime = 1;     // seconds
};

class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  void OnEnable() override;
  void OnDisable() override;

  // ---- main settings ----
  float duration = 5.0f;         // seconds per cycle
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;       // seconds before the first cycle
  float startLifetime = 5.0f;    // seconds
  float startSpeed = 5.0f;       // units per second
  float startSize = 1.0f;        // scene units
  Color startColor = Color::White();
  float gravityModifier = 0.0f;  // times 9.81 units/s² downwards
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  float simulationSpeed = 1.0f;
  uint32_t randomSeed = 0;       // 0: a seed of the world's choosing (still the same every run)

  // ---- emission ----
  float rateOverTime = 10.0f;    // particles per second
  std::vector<ParticleBurst> bursts;

  // ---- shape ----
  ParticleShape shape = ParticleShape::Cone;
  Vec3 shapeAxis{0, 1, 0};       // local direction of the cone
  float shapeAngle = 25.0f;      // degrees from the axis (cone)
  float shapeRadius = 1.0f;      // scene units: emitting disc (cone) or ball (sphere)

  // ---- over lifetime ----
  bool colorOverLifetime = false;
  Color lifetimeStartColor = Color::White();        // multiplies the start colour at birth
  Color lifetimeEndColor = Color(1, 1, 1, 0);      // ... and at death (a fade by default)
  float endSizeMultiplier = 1.0f;                   // size at death relative to start size

  std::shared_ptr<Material> material;  // how the backend draws the particles; may be empty

  // ---- control ----
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits `count` particles now, whatever the state.
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
  bool isEmitting() const;
  // Particles remain or more will come; with children, of this system or any below it.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle (after the start delay).
  float time() const;
  const std::vector<Particle>& particles() const { return particles_; }
  Vec3 ParticleWorldPosition(const Particle& p) const;

  // Advances the system by `dt` seconds (the RenderWorld calls this each frame).
  void Simulate(float dt);

 private:
  enum class State { Stopped, Playing, Paused };

  // This system, and with `withChildren` those of its children too, inactive ones included; the
  // list is kept from call to call, so that playing or checking an effect allocates nothing.
  const std::vector<ParticleSystem*>& Family(bool withChildren) const;
  mutable std::vector<ParticleSystem*> family_;
  void AgeParticles(float dt);
  void EmitOver(float from, float to);
  void Spawn();
  Random& random();

  State state_ = State::Stopped;
  float elapsed_ = 0;            // seconds since Play, start delay included
  float emitCarry_ = 0;          // fraction of a particle owed by the rate
  std::vector<Particle> particles_;
  std::unique_ptr<Random> random_;
};

}  // namespace eng

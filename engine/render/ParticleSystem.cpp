#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/Random.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
}

ParticleSystem::ParticleSystem() = default;
// Defined here, where Random is a complete type, because the header only forward-declares what its
// unique_ptr must delete.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnEnable() {
  world().system<RenderWorld>().Add(*this);
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  world().system<RenderWorld>().Remove(*this);
  particles_.clear();
  // Stopped also makes the next Play restart the clock, even if the system was paused when
  // disabled.
  state_ = State::Stopped;
}

const std::vector<ParticleSystem*>& ParticleSystem::Family(bool withChildren) const {
  if (withChildren) {
    gameObject().GetComponentsInChildren<ParticleSystem>(family_, true);
  } else {
    family_.clear();
    family_.push_back(const_cast<ParticleSystem*>(this));
  }
  return family_;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) {
    if (s->state_ == State::Playing) continue;
    // Only a stopped system starts from zero; a paused one resumes with its clock and fractional
    // carry intact.
    if (s->state_ == State::Stopped) {
      s->elapsed_ = 0;
      s->emitCarry_ = 0;
    }
    s->state_ = State::Playing;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* s : Family(withChildren)) {
    s->state_ = State::Stopped;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) s->particles_.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) {
    if (s->state_ == State::Playing) s->state_ = State::Paused;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Family(withChildren)) s->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

bool ParticleSystem::isEmitting() const {
  if (state_ != State::Playing) return false;
  return loop || elapsed_ < startDelay + duration;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (isEmitting() || !particles_.empty()) return true;
  if (state_ == State::Paused && (loop || elapsed_ < startDelay + duration)) return true;
  if (!withChildren) return false;
  for (const ParticleSystem* s : Family(true)) {
    if (s != this && s->IsAlive(false)) return true;
  }
  return false;
}

float ParticleSystem::time() const {
  const float t = std::max(0.0f, elapsed_ - startDelay);
  // Guards the fmod below against a zero divisor. With a duration of 5, seven seconds after the
  // delay reads as 2 when looping and 5 otherwise.
  if (duration <= 0) return 0;
  return loop ? std::fmod(t, duration) : std::min(t, duration);
}

Vec3 ParticleSystem::ParticleWorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::Simulate(float dt) {
  if (state_ == State::Paused || dt <= 0) return;
  dt *= simulationSpeed;
  AgeParticles(dt);
  if (state_ != State::Playing) return;
  const float before = elapsed_ - startDelay;
  elapsed_ += dt;
  const float after = elapsed_ - startDelay;
  // Only the part of the step past the start delay emits: with a delay of 1, a step from 0.9 to
  // 1.1 covers the span 0 to 0.1.
  if (after > 0) EmitOver(std::max(0.0f, before), after);
  // A finished one-shot system stops by itself once its last particle is gone.
  if (!loop && after >= duration && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::AgeParticles(float dt) {
  const Vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Local particles move in the object's axes, so world-down gravity is turned into them to keep
  // pulling downwards when the object is tilted.
  const Vec3 localGravity = simulationSpace == ParticleSimulationSpace::World
                                ? gravity
                                : transform().InverseTransformDirection(gravity);
  // Survivors are packed towards the front in their original order, and the dead tail is cut off
  // after the loop.
  size_t kept = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    // Velocity changes before position, so the new speed already counts in this step: from rest,
    // 0.1 s at full gravity moves a particle by -0.0981.
    p.velocity += localGravity * dt;
    p.position += p.velocity * dt;
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
    p.color = colorOverLifetime ? p.startColor * Color::Lerp(lifetimeStartColor, lifetimeEndColor, t) : p.startColor;
    p.size = p.startSize * math::LerpUnclamped(1.0f, endSizeMultiplier, t);
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

// Emits what the cycle owes for the cycle time span [from, to), wrapping at the cycle's end when
// looping and emitting nothing past it otherwise.
void ParticleSystem::EmitOver(float from, float to) {
  if (duration <= 0) return;
  while (from < to) {
    // Splits the span at cycle boundaries. Looping with a duration of 5, 4.9 to 5.2 is handled as
    // 4.9 to 5, then 0 to 0.2 of the next cycle, where a burst at time 0 fires again.
    const float cycleStart = std::floor(from / duration) * duration;
    if (!loop && cycleStart >= duration) return;
    const float spanEnd = std::min(to, cycleStart + duration);
    const float a = from - cycleStart, b = spanEnd - cycleStart;
    // Carries the fraction between steps so low rates are not lost: at 10 per second and 0.016 s
    // steps, the seventh step reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += rateOverTime * (b - a);
    const int byRate = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(byRate);
    int count = byRate;
    for (const ParticleBurst& burst : bursts) {
      // The start is included and the end excluded, so a burst on the border of two spans fires
      // once.
      if (burst.time >= a && burst.time < b) count += burst.count;
    }
    Emit(count);
    from = spanEnd;
  }
}

void ParticleSystem::Spawn() {
  // At the cap the particle is dropped, not postponed; the carry has already been reduced for it.
  if (particleCount() >= maxParticles) return;
  Random& rng = random();
  const Vec3 axis = math::Normalized(shapeAxis) == Vec3(0.0f) ? math::kUp : math::Normalized(shapeAxis);
  Vec3 direction;
  Vec3 offset;
  if (shape == ParticleShape::Sphere) {
    direction = rng.OnUnitSphere();
    // The cube root spreads points evenly through the ball's volume: a draw of 0.125 lands at half
    // the radius, which encloses an eighth of the volume.
    offset = direction * (shapeRadius * std::cbrt(rng.Value()));
  } else {
    // A direction within the cone around the axis, from a point on the emitting disc.
    const Quat toAxis = math::FromToRotation(math::kUp, axis);
    const Vec2 disc = rng.InsideUnitCircle();
    // The clamp keeps the tangent finite. The same disc point sets both tilt and offset, so
    // particles lean outwards more towards the rim, up to shapeAngle.
    const float tilt = std::tan(math::Clamp(shapeAngle, 0.0f, 89.0f) * math::kDeg2Rad);
    direction = toAxis * math::Normalized(Vec3(disc.x * tilt, 1.0f, disc.y * tilt));
    offset = toAxis * Vec3(disc.x * shapeRadius, 0.0f, disc.y * shapeRadius);
  }
  Particle p;
  p.position = offset;
  p.velocity = direction * startSpeed;
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform().TransformPoint(offset);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  p.startColor = startColor;
  p.color = colorOverLifetime ? startColor * lifetimeStartColor : startColor;
  p.startSize = p.size = startSize;
  p.lifetime = startLifetime;
  particles_.push_back(p);
}

Random& ParticleSystem::random() {
  // Created on first use and then kept, so later changes to randomSeed have no effect and
  // replaying continues the sequence.
  if (!random_) {
    const uint32_t seed = randomSeed != 0 ? randomSeed : world().system<RenderWorld>().NextParticleSeed();
    random_ = std::make_unique<Random>(seed);
  }
  return *random_;
}

}  // namespace eng

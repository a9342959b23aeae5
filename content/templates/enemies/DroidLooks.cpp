/*
 * Makes the looks that droid templates share: a plain material, an on/off brain animator and the
 * burning effects of a debris. Each call builds new objects, so sharing is up to the caller, who
 * keeps the returned pointer. BurnEffects hangs two switched-off children under the debris and
 * hands them back for a script to start.
 */
#include "content/templates/enemies/DroidLooks.h"

#include "engine/animation/AnimatorController.h"
#include "engine/render/ParticleSystem.h"

namespace content::templates {

std::shared_ptr<eng::Material> DroidMaterial(const char* name, eng::Color color) {
  auto material = std::make_shared<eng::Material>(name);
  material->SetColor(color);
  material->SetColor("_DamageColor", eng::Color(1, 0.1f, 0.05f, 0));
  material->SetFloat("_BurnLevel", 0);
  material->SetFloat("_Visibility", 1);
  return material;
}

std::shared_ptr<const eng::AnimatorController> BrainController(const char* name, float seconds) {
  auto brain = std::make_shared<eng::AnimatorController>(name);
  brain->AddParameter("active", eng::AnimatorParameterType::Bool);
  eng::AnimatorLayer& base = brain->AddLayer("Base Layer");
  // Each direction has its own transition, tested against the same bool, so flipping "active" is
  // all that is needed to switch state.
  base.AddState("Inactive").AddTransition("Active").When(eng::AnimatorConditionMode::If, "active").Duration(seconds);
  base.AddState("Active").AddTransition("Inactive").When(eng::AnimatorConditionMode::IfNot, "active").Duration(seconds);
  return brain;
}

namespace {

eng::ParticleSystem& Plume(ObjectBuilder& at, eng::Color color, float rate, float speed, float size) {
  eng::ParticleSystem& p = at.Add<eng::ParticleSystem>();
  p.rateOverTime = rate;
  p.startColor = color;
  p.startSpeed = speed;
  p.startLifetime = 1.2f;
  p.startSize = size;
  p.shape = eng::ParticleShape::Sphere;
  p.shapeRadius = 0.4f;
  // Particles stay where they were emitted, so a drifting debris leaves a trail.
  p.simulationSpace = eng::ParticleSimulationSpace::World;
  p.colorOverLifetime = true;
  p.endSizeMultiplier = 2.5f;
  return p;
}

}  // namespace

std::pair<eng::GameObject*, eng::GameObject*> BurnEffects(ObjectBuilder& debris) {
  ObjectBuilder fire = debris.Child("Fire");
  Plume(fire, eng::Color(1, 0.5f, 0.1f, 1), 30, 2, 0.5f);
  // Built inactive, so nothing burns until the debris script turns the object on.
  fire.Active(false);
  ObjectBuilder smoke = debris.Child("Smoke");
  Plume(smoke, eng::Color(0.2f, 0.2f, 0.2f, 0.8f), 12, 1.5f, 1.0f);
  smoke.Active(false);
  return {&fire.object(), &smoke.object()};
}

}  // namespace content::templates

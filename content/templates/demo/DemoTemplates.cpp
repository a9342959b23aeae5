// The dinosaur is a low-poly tyrannosaur of boxes: body, belly, neck, head with a jaw and teeth,
// small arms, two legs and a tapering tail, green with a pale belly. Its animator walks it by root
// motion while "isMotion" is on and bites on "bite"; the bite clip calls BlowUpPrey. The dummy is
// a crash-test figure of capsules whose animator moves it forward by its "Forward" float.
#include "content/templates/demo/DemoTemplates.h"

#include <memory>
#include <string>

#include "content/builder/ObjectBuilder.h"
#include "content/catalog/Demonstration.h"
#include "content/templates/Materials.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/demo/DinosaurController.h"
#include "game/enemies/demo/DummyController.h"
#include "game/enemies/demo/LimbSwing.h"

namespace content::templates {
namespace {

using Mat = std::shared_ptr<eng::Material>;
using eng::AnimatorConditionMode;

ObjectBuilder Part(ObjectBuilder& parent, const std::string& name, const eng::Mesh& mesh, const Mat& look, const eng::Vec3& at,
                   const eng::Vec3& euler = eng::Vec3(0.0f)) {
  ObjectBuilder part = parent.Child(name);
  part.At(at).Euler(euler).Add<eng::MeshRenderer>(mesh).SetSharedMaterial(look);
  return part;
}

// Idle and Walk follow isMotion in both directions, while Bite can start from any state. A bite
// returns to Idle, and from there goes on to Walk if isMotion is still on. Root motion is set on
// Walk alone, so idling and biting add no movement of their own.
std::shared_ptr<eng::AnimatorController> DinosaurAnimation(const catalog::DemonstrationRow& row) {
  auto dinosaur = std::make_shared<eng::AnimatorController>("Tyrannosaurus");
  dinosaur->AddParameter("isMotion", eng::AnimatorParameterType::Bool);
  dinosaur->AddParameter("bite", eng::AnimatorParameterType::Trigger);
  eng::AnimatorLayer& base = dinosaur->AddLayer("Base Layer");
  eng::AnimatorState& idle = base.AddState("Idle", 2.0f);
  idle.AddTransition("Walk").When(AnimatorConditionMode::If, "isMotion").Duration(0.25f);
  eng::AnimatorState& walk = base.AddState("Walk", 1.2f).RootMotion({0, 0, row.dinosaurWalkSpeed});
  walk.AddTransition("Idle").When(AnimatorConditionMode::IfNot, "isMotion").Duration(0.25f);
  base.AddAnyStateTransition("Bite").When(AnimatorConditionMode::If, "bite").Duration(0.1f);
  // The state does not loop, so the event comes once per bite; biteBlowsUpAt has to lie within the
  // clip for it to be reached.
  eng::AnimatorState& bite = base.AddState("Bite", row.biteLength).Loop(false).AddEvent(row.biteBlowsUpAt, "BlowUpPrey");
  bite.AddTransition("Idle").ExitTime(1.0f).Duration(0.3f);
  return dinosaur;
}

std::shared_ptr<eng::AnimatorController> DummyAnimation(const catalog::DemonstrationRow& row) {
  auto dummy = std::make_shared<eng::AnimatorController>("Dummy");
  dummy->AddParameter("Forward", eng::AnimatorParameterType::Float);
  eng::AnimatorState& move = dummy->AddLayer("Base Layer").AddState("Locomotion", 0.8f).RootMotion({0, 0, row.dummyRunSpeed});
  // Ties the forward speed to the float, so one state covers standing and running and no
  // transitions are needed.
  move.rootVelocityParameter = "Forward";
  return dummy;
}

void DinosaurBody(ObjectBuilder& root, const catalog::DemonstrationRow& row) {
  const Mat skin = Coloured("DinosaurSkin", row.dinosaurSkin);
  const Mat belly = Coloured("DinosaurBelly", row.dinosaurBelly);
  const Mat tooth = Coloured("DinosaurTooth", eng::Color(0.95f, 0.93f, 0.85f, 1));
  const Mat eye = Coloured("DinosaurEye", eng::Color(1, 0.8f, 0.1f, 1));
  Part(root, "Body", eng::Mesh::Box({1.7f, 1.7f, 3.2f}), skin, {0, 2.6f, 0}, {-8, 0, 0});
  Part(root, "Belly", eng::Mesh::Box({1.3f, 0.5f, 2.6f}), belly, {0, 1.85f, 0.1f}, {-8, 0, 0});
  Part(root, "Neck", eng::Mesh::Box({1.0f, 1.4f, 1.0f}), skin, {0, 3.5f, 1.6f}, {30, 0, 0});
  // An empty pivot: skull, eyes, jaw and mouth are placed from (0, 4.1, 2.4), so the mouth at (0,
  // -0.2, 1.4) ends up at (0, 3.9, 3.8) from the root.
  ObjectBuilder head = root.Child("Head");
  head.At({0, 4.1f, 2.4f});
  Part(head, "Skull", eng::Mesh::Box({1.2f, 0.9f, 1.9f}), skin, {0, 0.1f, 0.3f});
  // The skull is 1.2 wide, so its side is at 0.6; an eye 0.06 thick centred at 0.61 shows 0.04
  // outside it.
  for (const float side : {-1.0f, 1.0f}) Part(head, side < 0 ? "EyeLeft" : "EyeRight", eng::Mesh::Box({0.06f, 0.2f, 0.2f}), eye, {side * 0.61f, 0.3f, 0.3f});
  ObjectBuilder jaw = head.Child("Jaw");
  // The hinge. The lower jaw is 1.7 long and centred 0.8 ahead, so it runs from -0.05 to 1.65 and
  // opens at the front when the pivot turns.
  jaw.At({0, -0.35f, -0.3f});
  Part(jaw, "LowerJaw", eng::Mesh::Box({1.0f, 0.3f, 1.7f}), belly, {0, 0, 0.8f});
  for (int i = 0; i < 4; ++i) {
    // x runs -0.3, -0.1, 0.1, 0.3. The jaw's top is at 0.15 and a tooth starts at 0.12, so the
    // teeth are rooted in it.
    Part(jaw, "Tooth" + std::to_string(i), eng::Mesh::Box({0.12f, 0.2f, 0.12f}), tooth, {-0.3f + 0.2f * i, 0.22f, 1.5f});
  }
  // The state and parameter names given to LimbSwing repeat those in the animator controllers, so
  // a rename has to be made in both places.
  jaw.With<game::LimbSwing>([](game::LimbSwing& swing) {
    swing.state = "Bite";
    swing.axis = {1, 0, 0};
    swing.amplitude = 25;
    swing.cyclesPerClip = 2;
  });
  head.Child("Mouth", [](ObjectBuilder& mouth) { mouth.At({0, -0.2f, 1.4f}); });
  for (const float side : {-1.0f, 1.0f}) {
    ObjectBuilder leg = root.Child(side < 0 ? "LegLeft" : "LegRight");
    // The hip. The foot's underside is 2.1 + 0.1 = 2.2 below it, which puts the sole at height 0.
    leg.At({side * 0.75f, 2.2f, -0.3f});
    Part(leg, "Thigh", eng::Mesh::Box({0.6f, 1.4f, 0.9f}), skin, {0, -0.6f, 0});
    Part(leg, "Shin", eng::Mesh::Box({0.4f, 1.0f, 0.5f}), skin, {0, -1.6f, -0.1f});
    Part(leg, "Foot", eng::Mesh::Box({0.6f, 0.2f, 0.9f}), belly, {0, -2.1f, 0.2f});
    leg.With<game::LimbSwing>([side](game::LimbSwing& swing) {
      swing.state = "Walk";
      swing.axis = {1, 0, 0};
      // The sign makes the legs swing opposite ways, -24 for the left and 24 for the right.
      swing.amplitude = 24 * side;
    });
    Part(root, side < 0 ? "ArmLeft" : "ArmRight", eng::Mesh::Box({0.2f, 0.6f, 0.2f}), skin, {side * 0.7f, 2.9f, 1.5f}, {40, 0, 0});
  }
  ObjectBuilder tail = root.Child("Tail");
  // Pivot at the tail's root: the three pieces hang from it and sway sideways as one about the
  // vertical axis.
  tail.At({0, 2.8f, -1.6f});
  Part(tail, "TailBase", eng::Mesh::Box({1.1f, 1.1f, 1.8f}), skin, {0, 0, -0.8f}, {-6, 0, 0});
  Part(tail, "TailMiddle", eng::Mesh::Box({0.7f, 0.7f, 1.8f}), skin, {0, -0.2f, -2.4f}, {-6, 0, 0});
  Part(tail, "TailTip", eng::Mesh::Box({0.35f, 0.35f, 1.6f}), skin, {0, -0.35f, -3.9f}, {-6, 0, 0});
  tail.With<game::LimbSwing>([](game::LimbSwing& swing) {
    swing.state = "Walk";
    swing.axis = {0, 1, 0};
    swing.amplitude = 8;
  });
}

void DummyBody(ObjectBuilder& root, const catalog::DemonstrationRow& row) {
  const Mat paint = Coloured("DummyPaint", row.dummyPaint);
  const Mat dark = Coloured("DummyJoint", eng::Color(0.15f, 0.15f, 0.18f, 1));
  const Mat mark = Coloured("DummyMark", eng::Color(0.1f, 0.1f, 0.1f, 1));
  Part(root, "Torso", eng::Mesh::Capsule(0.28f, 0.9f), paint, {0, 1.15f, 0});
  Part(root, "Head", eng::Mesh::Sphere(0.42f), paint, {0, 1.82f, 0});
  Part(root, "Mark", eng::Mesh::Box({0.3f, 0.3f, 0.02f}), mark, {0, 1.2f, 0.28f});
  for (const float side : {-1.0f, 1.0f}) {
    ObjectBuilder leg = root.Child(side < 0 ? "LegLeft" : "LegRight");
    leg.At({side * 0.14f, 0.75f, 0});
    Part(leg, "Leg", eng::Mesh::Capsule(0.1f, 0.75f), dark, {0, -0.37f, 0});
    leg.With<game::LimbSwing>([side](game::LimbSwing& swing) {
      swing.state = "Locomotion";
      swing.axis = {1, 0, 0};
      swing.amplitude = 35 * side;
      // The same float drives the body's speed, so stride and pace change together.
      swing.scaleParameter = "Forward";
    });
    Part(root, side < 0 ? "ArmLeft" : "ArmRight", eng::Mesh::Capsule(0.08f, 0.65f), dark, {side * 0.36f, 1.25f, 0});
  }
}

}  // namespace

void RegisterDemoTemplates(eng::World& world) {
  // The builders keep a reference to this row and run later, so the row has to outlive the
  // registered templates.
  const catalog::DemonstrationRow& row = catalog::Demonstration();
  // One controller is made per registration and shared by its dinosaurs, while the materials are
  // made anew for each one.
  const auto dinosaurAnimation = DinosaurAnimation(row);
  world.templates().Add(kDinosaurTemplate, [&row, dinosaurAnimation](eng::GameObject& root) {
    ObjectBuilder dinosaur(root);
    DinosaurBody(dinosaur, row);
    dinosaur.Add<eng::Animator>(dinosaurAnimation).applyRootMotion = true;
    dinosaur.With<game::DinosaurController>([&root, &row](game::DinosaurController& hunter) {
      // Found by path, so the body must be built first and the names Head and Mouth kept.
      hunter.mouth = root.transform().Find("Head/Mouth");
      hunter.frightenDistance = row.frightenDistance;
      hunter.catchDistance = row.catchDistance;
    });
  });
  const auto dummyAnimation = DummyAnimation(row);
  world.templates().Add(kDummyTemplate, [&row, dummyAnimation](eng::GameObject& root) {
    ObjectBuilder dummy(root);
    DummyBody(dummy, row);
    dummy.With<eng::CapsuleCollider>([](eng::CapsuleCollider& capsule) {
      // The centre height of 0.95 is half of 1.9, so the capsule reaches from the feet at 0 up to
      // 1.9.
      capsule.radius = 0.3f;
      capsule.height = 1.9f;
      capsule.center = {0, 0.95f, 0};
    });
    // Without this the state's root velocity would not move the figure.
    dummy.Add<eng::Animator>(dummyAnimation).applyRootMotion = true;
    dummy.Add<game::DummyController>();
  });
}

}  // namespace content::templates

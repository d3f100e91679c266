#include "content/robot/RobotAbilities.h"

#include <string>

#include "content/creature/SpriteChild.h"
#include "content/robot/RobotArt.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotSettings.h"
#include "robot/groundSlam.h"
#include "robot/rocketPunch.h"
#include "weapons/growthExplosion.h"

namespace content::RobotAbilities {

namespace {

using eng::Vec2;
namespace art = RobotArt;

// The rocket marker sits on the forearm, over the elbow end.
constexpr Vec2 kRocketMarkAt{0.f, 0.22f};
// Blasts at once: a slam every few steps can have this many growing.
constexpr int kSlamBlasts = 3;
// The ring's picture and the push field per unit of blast size (so a size-15 blast pushes within
// 1.2 units, a size-40 one within 3.2).
constexpr float kRingScale = 0.11f;
constexpr float kFieldRadius = 0.08f;
// The push and the growth per physics step (about half a second to the full ring).
constexpr float kSlamPush = 900.f;
constexpr float kSlamGrowth = 0.07f;
constexpr float kSlamRecoil = 500.f;

// What a blast pushes besides the other teams (opened at start): loose weapons and props.
uint32_t slamMask() {
    return eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::DroppedWeapon);
}

eng::GameObject* slamBlast(eng::Transform& parent, int order, robot::groundSlam& slam) {
    eng::GameObject* go = eng::GameObject::Create("slamBlast", &parent);
    eng::render::SpriteRenderer* ring = nullptr;
    creature::spriteChild(&go->transform(), "ring", {}, art::slamRing(), order, &ring);
    ring->transform().setLocalScale({kRingScale, kRingScale});
    auto* grow = go->AddComponent<weapons::growthExplosion>();
    grow->shapeEx = eng::render::AnimationCurve({{0.f, 0.2f, 3.f, 3.f}, {0.4f, 0.9f, 0.8f, 0.8f}, {1.f, 1.f, 0.f, 0.f}});
    grow->speed = kSlamGrowth;
    grow->hasSp = true;
    grow->sp = ring;
    auto* field = go->AddComponent<eng::CircleCollider2D>();
    field->setRadius(kFieldRadius);
    field->setIsTrigger(true);
    auto* push = go->AddComponent<eng::PointEffector2D>();
    push->setUseColliderMask(true);
    push->setColliderMask(slamMask());
    push->setForceMagnitude(kSlamPush);
    push->setForceMode(eng::EffectorForceMode2D::Constant);
    slam.pe.emplace_back(push);
    slam.Ge.emplace_back(grow);
    go->SetActive(false);
    return go;
}

}  // namespace

void fitFist(eng::GameObject& fist, int order) {
    eng::GameObject* rocketObject = eng::GameObject::Create("rocketPunch", &fist.transform());
    auto* rocket = rocketObject->AddComponent<robot::rocketPunch>();
    rocket->localPosIndic = kRocketMarkAt;
    rocket->indic = creature::spriteChild(&fist.transform(), "rocketMark", kRocketMarkAt, art::rocketMark(), order + 1);

    eng::GameObject* slamObject = eng::GameObject::Create("groundSlam", &fist.transform());
    auto* slam = slamObject->AddComponent<robot::groundSlam>();
    slam->knockback = kSlamRecoil;
    for (int i = 0; i < kSlamBlasts; ++i) slamBlast(slamObject->transform(), order + 2, *slam);
}

void registerTypes(eng::Engine& engine) {
    engine.componentTypes().registerType<robot::groundSlam>(std::string(robot::RobotSettings::AbilityGroundSlam));
    engine.componentTypes().registerType<robot::rocketPunch>(std::string(robot::RobotSettings::AbilityRocketPunch));
}

}  // namespace content::RobotAbilities

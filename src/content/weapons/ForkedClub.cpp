/*
 * Builds a club out of breakable segments from a single table of parts. build makes the root
 * object, hangs the table's segments on it, then adds the weapon component, which gets the root's
 * rigid body, the swing limits and a hit effect, and last the launcher. picture draws from the
 * same table, so a change to a segment shows in both.
 */
#include "content/weapons/ForkedClub.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/weapons/ClubWeapon.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/swordLaunch.h"
#include "weapons/weapComp.h"
#include "weapons/weaponBaseCont.h"
#include "weapons/weaponPart.h"

namespace content::ForkedClub {

namespace {
using eng::Color;
using WeaponSegments::Shape;

const Color kWood{0.52f, 0.34f, 0.2f};
const Color kDarkWood{0.36f, 0.24f, 0.16f};
const Color kBand{0.95f, 0.78f, 0.25f};
const Color kHead{0.78f, 0.2f, 0.16f};
const Color kIron{0.62f, 0.62f, 0.66f};
}  // namespace

// The braces after the colour hold the index of the part a segment hangs on: {4} is the fork, so a
// row put in above it shifts the numbers below. Places and sizes make neighbours meet: the shaft,
// centred at -0.25 and 0.4 long, ends at -0.45, where shaftLow (-0.6, 0.3 long) begins.
const WeaponSegments::Layout& layout() {
    static const WeaponSegments::Layout kLayout = {
        {"handle", {0.f, 0.3f}, {0.16f, 0.5f}, 48, kDarkWood, {}},
        {"band", {0.f, 0.f}, {0.22f, 0.1f}, 36, kBand, {0}},
        {"shaft", {0.f, -0.25f}, {0.15f, 0.4f}, 36, kWood, {1}},
        {"shaftLow", {0.f, -0.6f}, {0.17f, 0.3f}, 36, kWood, {2}},
        {"fork", {0.f, -0.82f}, {0.52f, 0.14f}, 36, kHead, {3}},
        {"prongLeft", {-0.19f, -1.1f}, {0.13f, 0.42f}, 24, kIron, {4}, Shape::Point},
        {"prongRight", {0.19f, -1.1f}, {0.13f, 0.42f}, 24, kIron, {4}, Shape::Point},
        {"spike", {0.f, -1.f}, {0.1f, 0.22f}, 24, kIron, {4}, Shape::Point},
    };
    return kLayout;
}

eng::render::SpritePtr picture() { return WeaponSegments::picture(layout()); }

eng::GameObject* build(core::WeaponId kind) {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(kind)]);
    eng::GameObject* go = weaponRoot(kind, Mass, Striking::Yes);
    auto* body = go->GetComponent<eng::RigidBody2D>();
    const std::vector<weapons::weapComp*> segments =
        WeaponSegments::build(*go, layout(), ClubWeapon::SortingOrder, body::BodySettings::DamageTag);

    auto* weapon = go->AddComponent<weapons::weaponBaseCont>();
    weapon->WeapType = kind;
    weapon->rb = body;
    weapon->limMin = ClubWeapon::SwingMin;
    weapon->limMax = ClubWeapon::SwingMax;
    weapon->hitEffect = body::hitEffector::create("hit " + name);
    // The hit effect has to be stored in the weapon before this call, which takes the raw pointer
    // out of it.
    WeaponSegments::addBody(*go, weapon->hitEffect.get(), DamageRes, PushForce);
    go->AddComponent<weapons::swordLaunch>()->weapCont = weapon;
    // A club whose handle has broken off has nothing left to hold: it is let go.
    if (!segments.empty()) segments.front()->destroyedPart.add(weapon, [weapon] { weapon->removeWeap(); });
    return go;
}

}  // namespace content::ForkedClub

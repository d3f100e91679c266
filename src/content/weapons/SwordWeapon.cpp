/*
 * Describes the sword as a table of segments and builds both its picture and its jointed object
 * from that one table, so the two can't drift apart.
 */
#include "content/weapons/SwordWeapon.h"

#include "content/weapons/BladeWeapon.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/melee/sword.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace content::SwordWeapon {

namespace {
using eng::Color;
using WeaponSegments::Shape;
const Color kGrip{0.3f, 0.2f, 0.16f};
const Color kGuard{0.95f, 0.78f, 0.25f};
const Color kSteel{0.78f, 0.8f, 0.86f};
}  // namespace

const WeaponSegments::Layout& layout() {
    // Built on the first call and kept, so its address stays valid. The braces after the colour
    // hold the row index of the segment above: the blade's {1} is the guard. Segments meet edge to
    // edge: the guard spans y 3.35 to 3.65, the blade 2.35 to 3.35.
    static const WeaponSegments::Layout kLayout = {
        {"grip", {0.f, 4.1f}, {0.36f, 0.9f}, 48, kGrip, {}},
        {"guard", {0.f, 3.5f}, {1.3f, 0.3f}, 48, kGuard, {0}},
        {"blade", {0.f, 2.85f}, {0.5f, 1.f}, 36, kSteel, {1}},
        {"bladeMid", {0.f, 1.85f}, {0.5f, 1.f}, 36, kSteel, {2}},
        {"bladeLow", {0.f, 0.85f}, {0.5f, 1.f}, 36, kSteel, {3}},
        {"point", {0.f, -0.1f}, {0.5f, 0.9f}, 24, kSteel, {4}, Shape::Point},
    };
    return kLayout;
}

eng::render::SpritePtr picture() { return WeaponSegments::picture(layout(), Scale); }

eng::GameObject* build() {
    std::vector<weapons::weapComp*> segments;
    // Fills `segments`, which both loops below read, so it must run first.
    eng::GameObject* go = BladeWeapon::build({core::WeaponId::sword, &layout(), Scale, Mass, DamageRes, PushForce}, segments);
    auto* weapon = go->AddComponent<weapons::sword>();
    weapon->WeapType = core::WeaponId::sword;
    weapon->rb = go->GetComponent<eng::RigidBody2D>();
    weapon->weapPart = go->GetComponent<weapons::weaponPart>();
    // Breaks up from the point toward the grip.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) weapon->apt.emplace_back(*it);
    for (weapons::weapComp* s : segments) weapon->cl.emplace_back(s->GetComponent<eng::Collider2D>());
    return go;
}

}  // namespace content::SwordWeapon

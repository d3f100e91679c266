/*
 * Builds the chainsaw from a table of segments. BladeWeapon::build makes the object from layout()
 * and fills the segment list, then build() adds the chainsaw component and points it at the body,
 * the weapon part and the segments. picture() draws the same table at the same Scale, so a changed
 * segment shows in both.
 */
#include "content/weapons/ChainsawWeapon.h"

#include "content/weapons/BladeWeapon.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/melee/chainsaw.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace content::ChainsawWeapon {

namespace {
using eng::Color;
using WeaponSegments::Shape;
const Color kHandle{0.18f, 0.18f, 0.2f};
const Color kMotor{0.95f, 0.5f, 0.12f};
const Color kBar{0.7f, 0.72f, 0.76f};
}  // namespace

const WeaponSegments::Layout& layout() {
    // Neighbours must share an edge: the handle ends at y 5 - 0.4 = 4.6, where the motor starts
    // (4.2 + 0.4). The index in braces names the segment it hangs on, so inserting a row shifts
    // the later ones.
    static const WeaponSegments::Layout kLayout = {
        {"handle", {0.f, 5.f}, {0.4f, 0.8f}, 48, kHandle, {}},
        {"motor", {0.f, 4.2f}, {1.1f, 0.8f}, 60, kMotor, {0}},
        {"bar", {0.f, 3.25f}, {1.f, 1.1f}, 36, kBar, {1}, Shape::Toothed},
        {"barMid", {0.f, 2.15f}, {1.f, 1.1f}, 36, kBar, {2}, Shape::Toothed},
        {"barLow", {0.f, 1.05f}, {1.f, 1.1f}, 36, kBar, {3}, Shape::Toothed},
        {"nose", {0.f, 0.2f}, {0.64f, 0.6f}, 24, kBar, {4}},
    };
    return kLayout;
}

eng::render::SpritePtr picture() { return WeaponSegments::picture(layout(), Scale); }

eng::GameObject* build() {
    std::vector<weapons::weapComp*> segments;
    eng::GameObject* go =
        BladeWeapon::build({core::WeaponId::chainsaw, &layout(), Scale, Mass, DamageRes, PushForce}, segments);
    auto* weapon = go->AddComponent<weapons::chainsaw>();
    weapon->WeapType = core::WeaponId::chainsaw;
    weapon->rb = go->GetComponent<eng::RigidBody2D>();
    weapon->weapPart = go->GetComponent<weapons::weaponPart>();
    // apt runs in the reverse of the list's order and cl below in the list's own, so one index
    // means different segments in the two.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) weapon->apt.emplace_back(*it);
    for (weapons::weapComp* s : segments) weapon->cl.emplace_back(s->GetComponent<eng::Collider2D>());
    return go;
}

}  // namespace content::ChainsawWeapon

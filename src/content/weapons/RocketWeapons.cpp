/*
 * Gives the pickup table one entry per rocket or remote kind, each with two callbacks: one builds
 * the weapon's template object, the other paints its picture. The colours live in constant tables,
 * one row per kind, and the loops register whatever rows they find, so a new row needs no further
 * code here. Both callbacks of an entry read the same row or constant, which keeps object and
 * picture in matching colours.
 */
#include "content/weapons/RocketWeapons.h"

#include "content/weapons/PickupTable.h"
#include "content/weapons/RemoteTemplates.h"
#include "content/weapons/RocketArt.h"
#include "content/weapons/RocketTemplates.h"

namespace content {

namespace {

using core::WeaponId;
using eng::Color;

// Rows fill MissileLook by position: kind, body, stripe. Swapping the two colours still compiles.
const RocketTemplates::MissileLook kMissiles[] = {
    {WeaponId::missile, Color(0.82f, 0.82f, 0.8f), Color(0.75f, 0.15f, 0.12f)},
    {WeaponId::missileFire, Color(0.85f, 0.78f, 0.7f), Color(1.f, 0.5f, 0.1f)},
    {WeaponId::missileIce, Color(0.85f, 0.9f, 0.95f), Color(0.3f, 0.65f, 1.f)},
    {WeaponId::missileBig, Color(0.35f, 0.38f, 0.32f), Color(0.95f, 0.8f, 0.15f)},
};

// The end colour has alpha 0, so the flame fades out as it reddens. Both stand above kPods because
// its rows copy them, and objects in one file are initialised in order of definition.
const Color kFlameFrom(1.f, 0.95f, 0.6f, 1.f), kFlameTo(1.f, 0.35f, 0.05f, 0.f);
const RocketTemplates::PodLook kPods[] = {
    {WeaponId::minimissiles, Color(0.42f, 0.45f, 0.4f), Color(0.95f, 0.95f, 0.92f), kFlameFrom, kFlameTo},
    {WeaponId::minimissilesFire, Color(0.55f, 0.25f, 0.15f), Color(1.f, 0.62f, 0.3f), kFlameFrom, kFlameTo},
    {WeaponId::minimissilesIce, Color(0.3f, 0.45f, 0.6f), Color(0.7f, 0.9f, 1.f), Color(0.9f, 0.98f, 1.f, 1.f),
     Color(0.35f, 0.7f, 1.f, 0.f)},
    {WeaponId::minimissilesFast, Color(0.2f, 0.2f, 0.24f), Color(1.f, 0.9f, 0.3f), Color(1.f, 1.f, 0.8f, 1.f),
     Color(1.f, 0.6f, 0.1f, 0.f)},
};

// The remotes call in the pods' four kinds of mini missile, in the same order.
const RemoteTemplates::RemoteLook kRemotes[] = {
    {WeaponId::command, WeaponId::minimissiles, Color(0.3f, 0.32f, 0.36f), Color(1.f, 0.25f, 0.2f), Color(0.95f, 0.95f, 0.92f)},
    {WeaponId::commandFire, WeaponId::minimissilesFire, Color(0.45f, 0.2f, 0.14f), Color(1.f, 0.6f, 0.1f),
     Color(1.f, 0.62f, 0.3f)},
    {WeaponId::commandIce, WeaponId::minimissilesIce, Color(0.25f, 0.38f, 0.52f), Color(0.55f, 0.9f, 1.f),
     Color(0.7f, 0.9f, 1.f)},
    {WeaponId::commandMega, WeaponId::minimissilesFast, Color(0.16f, 0.16f, 0.2f), Color(1.f, 0.9f, 0.2f),
     Color(1.f, 0.9f, 0.3f)},
};

const Color kFist(0.72f, 0.2f, 0.18f);
const Color kTeleporter(0.32f, 0.3f, 0.45f), kTeleportGlow(0.45f, 0.9f, 1.f);

}  // namespace

void registerRocketWeapons(PickupTable& table) {
    // `look` is captured by copy, so the callbacks own their row and don't hang on the loop's
    // reference.
    for (const RocketTemplates::MissileLook& look : kMissiles)
        table.registerPickup(
            look.kind, [look] { return RocketTemplates::missile(look); },
            [look] { return RocketArt::missile(look.body, look.stripe); });
    // The picture needs the body colour alone; the missile and fuse colours reach only the
    // template.
    for (const RocketTemplates::PodLook& look : kPods)
        table.registerPickup(
            look.kind, [look] { return RocketTemplates::pod(look); }, [look] { return RocketArt::pod(look.body); });
    table.registerPickup(
        WeaponId::rocket, [] { return RocketTemplates::fist(kFist); }, [] { return RocketArt::fist(kFist); });
    for (const RemoteTemplates::RemoteLook& look : kRemotes)
        table.registerPickup(
            look.kind, [look] { return RemoteTemplates::remote(look); }, [look] { return RocketArt::remote(look.body); });
    table.registerPickup(
        WeaponId::teleporter, [] { return RemoteTemplates::teleporter(kTeleporter, kTeleportGlow); },
        [] { return RocketArt::teleporter(kTeleporter, kTeleportGlow); });
}

}  // namespace content

/*
 * Registers the thrown weapons with the pick-up table, each as a pair of builders: one for the
 * weapon itself and one for its picture. Bombs and mines are driven by tables of looks, so a new
 * variant is a new row, while the grenade, blower mine, orb and knife are registered one by one.
 * The bombs, mines and grenade give both builders the same look or colour, which keeps weapon and
 * picture alike.
 */
#include "content/weapons/ThrownWeapons.h"

#include "content/weapons/BombTemplates.h"
#include "content/weapons/MineTemplates.h"
#include "content/weapons/OrbKnifeTemplates.h"
#include "content/weapons/PickupTable.h"
#include "content/weapons/ThrownArt.h"
#include "engine/render/ShapePainter.h"

namespace content {

namespace {

using core::WeaponId;
using eng::Color;

// These stand above the bomb table because it copies them, and objects in one file are initialised
// from top to bottom.
const Color kFuseFrom(1.f, 0.9f, 0.4f, 1.f), kFuseTo(1.f, 0.35f, 0.05f, 0.8f);
const BombTemplates::BombLook kBombs[] = {
    {WeaponId::bomb, Color(0.18f, 0.18f, 0.22f), false, Color::white(), kFuseFrom, kFuseTo},
    {WeaponId::bombFire, Color(0.62f, 0.14f, 0.1f), true, Color(1.f, 0.78f, 0.25f), kFuseFrom, kFuseTo},
    {WeaponId::bombIce, Color(0.22f, 0.45f, 0.72f), true, Color(0.85f, 0.97f, 1.f), Color(0.85f, 0.97f, 1.f, 1.f),
     Color(0.35f, 0.7f, 1.f, 0.8f)},
};

const Color kGrenade(0.3f, 0.42f, 0.22f);

// The sticky mines: plain, fire and ice, and their anti-gravity twins in violet shells.
const Color kMineRim(0.4f, 0.4f, 0.44f), kAntiGravityRim(0.55f, 0.35f, 0.8f);
// An anti-gravity row repeats the colours of its sticky twin except for the rim, and ends in 0
// where the twin has 1.5. A colour changed in one row has to be changed in its twin too, or the
// pair no longer matches.
const MineTemplates::MineLook kMines[] = {
    {WeaponId::mine, Color(0.32f, 0.34f, 0.3f), kMineRim, Color(0.3f, 1.f, 0.35f), 1.5f},
    {WeaponId::mineFire, Color(0.62f, 0.2f, 0.12f), kMineRim, Color(1.f, 0.65f, 0.15f), 1.5f},
    {WeaponId::mineIce, Color(0.28f, 0.5f, 0.72f), kMineRim, Color(0.65f, 0.95f, 1.f), 1.5f},
    {WeaponId::AG_Mine, Color(0.32f, 0.34f, 0.3f), kAntiGravityRim, Color(0.3f, 1.f, 0.35f), 0.f},
    {WeaponId::AG_mineFire, Color(0.62f, 0.2f, 0.12f), kAntiGravityRim, Color(1.f, 0.65f, 0.15f), 0.f},
    {WeaponId::AG_mineIce, Color(0.28f, 0.5f, 0.72f), kAntiGravityRim, Color(0.65f, 0.95f, 1.f), 0.f},
};

// The menu picture of a mine: its shell with its light on.
eng::render::SpritePtr minePicture(const MineTemplates::MineLook& look) { return ThrownArt::mine(look.body, look.rim); }

}  // namespace

void registerThrownWeapons(PickupTable& table) {
    // Both lambdas capture a copy of the row, so neither depends on the loop's reference once the
    // loop has moved on.
    for (const BombTemplates::BombLook& look : kBombs)
        table.registerPickup(
            look.kind, [look] { return BombTemplates::bomb(look); }, [look] { return ThrownArt::bomb(look.body); });
    table.registerPickup(
        WeaponId::grenade, [] { return BombTemplates::grenade(kGrenade); }, [] { return ThrownArt::grenade(kGrenade); });
    for (const MineTemplates::MineLook& look : kMines)
        table.registerPickup(
            look.kind, [look] { return MineTemplates::mine(look); }, [look] { return minePicture(look); });
    // The weapon's builder takes no colours, so the two given here affect the picture alone. The
    // orb and the knife below work the same way.
    table.registerPickup(
        WeaponId::flow, [] { return MineTemplates::blowerMine(); },
        [] { return ThrownArt::blowerMine(Color(0.3f, 0.52f, 0.62f), Color(0.85f, 0.92f, 0.95f)); });
    table.registerPickup(
        WeaponId::blackHole, [] { return OrbKnifeTemplates::orb(); },
        [] { return ThrownArt::orb(Color(0.62f, 0.3f, 1.f, 0.85f)); });
    table.registerPickup(
        WeaponId::throwingKnife, [] { return OrbKnifeTemplates::knife(); },
        [] { return ThrownArt::knife(Color(0.78f, 0.8f, 0.84f), Color(0.2f, 0.2f, 0.24f)); });
}

}  // namespace content

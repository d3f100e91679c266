#pragma once
#include "content/weapons/WeaponArt.h"
#include "core/WeaponId.h"

namespace eng {
class GameObject;
}

namespace content::ClubWeapon {

// The club's shape in the weapon's own space: the grip at the top (the hinge's weapon-side
// anchor, y 0.4), a handle down to the head.
inline constexpr float HandleTop = 0.55f;
inline constexpr float HandleBottom = -0.35f;
inline constexpr float HandleWidth = 0.16f;
inline constexpr float HeadTop = -0.3f;
inline constexpr float HeadBottom = -0.95f;
inline constexpr float HeadWidth = 0.38f;
inline constexpr float Mass = 1.5f;
// Swing window of the hinge (degrees either side of the hand's line).
inline constexpr float SwingMin = -60.f;
inline constexpr float SwingMax = 60.f;
// Drawn over the near arm.
inline constexpr int SortingOrder = 15;

struct Options {
    core::WeaponId kind = core::WeaponId::glasses;
    WeaponArt::ClubColors colors;
    // Thrown on the first punch and dropped 2 s later (swordLaunch).
    bool launch = false;
};

// A fresh club: body, collider, picture, weaponBaseCont and its knock-back effector (a separate
// object the club owns), and swordLaunch when asked.
eng::GameObject* build(const Options& options);

// The stand-in that every kind carries until its own weapon exists: a plain held club.
eng::GameObject* buildStandIn(core::WeaponId kind);
eng::render::SpritePtr standInPicture();

}  // namespace content::ClubWeapon

#pragma once
#include "core/WeaponId.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
}

namespace content::BombTemplates {

// Held, a bomb or grenade weighs this little; thrown, its own rules make it heavy.
inline constexpr float HeldMass = 1.2f;
inline constexpr float BombRadius = 0.38f;
// The blast's size against the shared explosion's.
inline constexpr float BombBlastScale = 2.f;
inline constexpr float GrenadeBlastScale = 1.4f;
inline constexpr int BombSlots = 6;
inline constexpr int ShrapnelPieces = 8;
// A shrapnel piece's flight in physics steps before it goes out.
inline constexpr int ShrapnelSteps = 9;

struct BombLook {
    core::WeaponId kind = core::WeaponId::bomb;
    eng::Color body;
    // The icon on its belly (none on the plain bomb).
    bool icon = false;
    eng::Color col = eng::Color::white();
    // The fuse's sparks go from the first colour to the second.
    eng::Color fuseFrom, fuseTo;
};

eng::GameObject* bomb(const BombLook& look);
eng::GameObject* grenade(const eng::Color& body);
// One shrapnel piece: a tiny hot body that hurts what it hits and goes out after a short flight.
eng::GameObject* shrapnelPiece();

}  // namespace content::BombTemplates

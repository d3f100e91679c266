#pragma once

namespace weapons {

// What a bullet leaves where it hits.
enum class BulletElement {
    explosion = 0,
    fire = 1,
    ice = 2,
    // Bounces off its first contact, then explodes.
    bounceExplosion = 3,
};

}  // namespace weapons

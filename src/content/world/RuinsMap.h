#pragma once

namespace eng {
class GameObject;
}

namespace content {

// The ruins: the broken floors of an old temple on its steps, colonnades with their lintels on
// both sides, stone walls that lose a stone a hit, ledges that come and go, stone slabs
// swinging overhead and stones that fall from the crumbling heights, under a day or a dusk sky.
eng::GameObject* buildRuinsMap();

}  // namespace content

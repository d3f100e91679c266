#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The tank: a chassis on a track, a ring and a dome on the hull and a turret that aims its barrel
// at the stick and fires yellow exploding shells, its pieces drawn from the tank's atlas, with its
// colour sets, pilot, shot sound, impact sounds and computer opponent.
eng::GameObject* buildTank();
// One of its shells.
eng::GameObject* buildTankShell();
void registerTank(eng::Engine& engine);

}  // namespace content

#pragma once

namespace body {
class grabAbility;
class hitEffector;
class partRobot;
}  // namespace body

namespace core {
class ROBOTCONT_CLASS;
}

namespace content::creature {

struct Piece;

// The blow of a striking hand: it knocks back what it hits through the fighter's one knock-back
// effector, counted against the part that carries the blow (the chest).
void addBlow(const Piece& hand, core::ROBOTCONT_CLASS* cont, bool firstHand, body::partRobot* carrier, body::hitEffector* push,
             float force);
// The grab of a hand (or a head): a holding hinge of its own, off until it holds, that breaks
// at that force, and the grab that uses it with the piece's picture.
body::grabAbility* addGrab(const Piece& hand, core::ROBOTCONT_CLASS* cont, bool firstHand, float breakForce);
// A ram: a hard landing or a charge of the piece above that speed (squared) knocks back what it
// meets through the fighter's knock-back effector.
void addRam(const Piece& piece, body::hitEffector* push, float force, float speedSq);

}  // namespace content::creature

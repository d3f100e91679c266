/*
 * Steering only changes the heading `dirShip`; drive then turns the piece toward it with a torque
 * that shrinks as the angle does, and draws the next heading once the two agree.
 */
#include "world/spaceShipBehav.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/Random.h"
#include "world/structure.h"

namespace world {

void spaceShipBehav::steer(eng::Vec2, eng::Vec2 point, eng::Vec2) {
    structure* p = firstPiece();
    if (!p) return;
    const eng::Vec2 up = p->transform().up();
    const float a = eng::Mathf::SignedAngle(up, p->transform().position() - point);
    // Integers 10..99 one way, -100..-11 the other.
    const int theta = a > 0.f ? eng::Random::Range(TurnMin, TurnMax + 1) : eng::Random::Range(-TurnMax - 1, -TurnMin);
    dirShip = eng::Vec2::Rotate(up, static_cast<float>(theta));
}

void spaceShipBehav::drive(structure& piece) {
    const eng::Vec2 up = piece.transform().up();
    // The angle runs from the heading to the up axis, hence the minus sign in the torque: 5
    // degrees off gives 50, directed back toward the heading.
    const float a = eng::Mathf::SignedAngle(dirShip, up);
    DiffAngle = -a;
    push(-TurnGain * a, piece, {0.f, 1.f});
    if (std::abs(DiffAngle) >= OnCourse) return;
    float x;
    if (eng::Random::Range(0, 2) == 0) x = eng::Random::Range(-1.f, 1.f);
    else x = piece.transform().position().x > 0.f ? eng::Random::Range(-1.f, 0.f) : eng::Random::Range(0.f, 1.f);
    // The heading need not have unit length, since only its angle is used.
    dirShip = {x, eng::Random::Range(-1.f, 1.f)};
}

}  // namespace world

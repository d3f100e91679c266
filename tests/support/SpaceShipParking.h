#pragma once
// Holds the space station's ship still in a top corner of the hall, for scenarios that look at
// something else on the station: a ship that rams a fighter at speed can knock it out of the
// match.
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "world/spaceShipBehav.h"
#include "world/structure.h"

inline void parkSpaceShip() {
    for (world::spaceShipBehav* ship : eng::FindObjectsOfType<world::spaceShipBehav>(true)) {
        world::structure* p = ship->firstPiece();
        eng::RigidBody2D* body = p ? p->rb.get() : nullptr;
        if (!body) continue;
        body->setPosition({-17.f, 26.f});
        body->setVelocity({});
        body->setAngularVelocity(0.f);
    }
}

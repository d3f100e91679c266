#pragma once

namespace world {

// The tuning of one kind of building (a data asset shared by its pieces).
struct structureData {
    // Mass of every piece; restored when a holder lets go.
    float rbMass = 5000.f;
    // Mass of a piece while a fighter holds it.
    float rbMassGrab = 6.f;
    // Gravity scale of every piece.
    float gravity = 1.f;
    // Linear and angular drag of every piece (a vehicle's drive reaches a cruising speed, and a
    // flying one settles after a knock instead of spinning on).
    float linearDrag = 0.f;
    float angularDrag = 0.05f;
    // Fighters may grab the building's pieces.
    bool canBeGrabbed = false;
    // Smallest contact damage that costs a block.
    float forceToBreak = 10.f;
    // Squared speed above which a moving piece pushes what it hits.
    float speedToPush = 30.f;
    // Kept with the asset; nothing reads it.
    float collForceToPush = 30.f;
    // Push magnitude and size handed to the building's hit effector.
    float forcePushKnockback = 5000.f;
    float rangeKnockback = 30.f;
    // Damage factor part against deflectors (the factor is damageRes + DeflectorFactor).
    float damageRes = 0.f;
    // Damage factor of ground contacts.
    float solRes = 0.f;
    // Kept with the asset; nothing reads them.
    float mechaRes = 0.f;
    float damageResLower = 0.01f;
    float solResLower = 0.01f;
    float mechaResLower = 0.01f;
};

}  // namespace world

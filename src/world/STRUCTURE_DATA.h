#pragma once

namespace world {

// The tuning of one building (a data asset shared by its pieces).
struct STRUCTURE_DATA {
    // Fighters may grab the building's pieces.
    bool canBeGrabbed = true;
    // The body mass of a piece while a fighter holds it.
    float rbMassGrab = 2.f;
};

}  // namespace world

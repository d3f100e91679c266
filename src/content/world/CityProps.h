#pragma once
#include <vector>

namespace eng {
class Transform;
}

namespace content {

// A building's roof where props can stand: its middle, height and width.
struct RoofSpot {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
};

// The city's knock-about props: cars driving on the street and parked on roofs, helicopters
// hovering over the roofs, stick people on the pavements and roofs, trees in planters, and
// pedestrians, lamp posts and bins along the street line. `street` is the y of the street line.
void buildCityProps(eng::Transform& parent, const std::vector<RoofSpot>& roofs, float street);
// Grass tufts in the trees' planters, on the street line at `street`.
void buildPlanterGrass(eng::Transform& parent, float street);

}  // namespace content

#pragma once
#include "engine/object/Component.h"

namespace world {

// A stack of loose pieces (crates) on one body: a hard contact knocks the touched piece out of
// the stack, white, as ground, flying away from the contact point.
class testDestruct : public eng::Component {
public:
    // Squared relative speed a contact must exceed.
    static constexpr float BreakSpeedSq = 40.f;
    // Impulse per unit of distance from the contact point to the piece's body.
    static constexpr float PushPerUnit = 10.f;
    // Layer of a knocked-out piece.
    static constexpr int LooseLayer = 7;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace world

#pragma once
// Where the shark's pieces and joints are, shared by the fighter and its menu picture. Places
// are in a side view facing right (x forward, y up, world units) relative to the middle.
#include "content/creature/Piece.h"
#include "engine/math/Vec2.h"

namespace content::SharkBodyPlan {

using creature::PieceSpec;
using eng::Vec2;

// The middle sits this far from the spawn point, so the lowest fin starts just over the ground.
inline constexpr Vec2 kMiddleAt{0.f, -3.25f};
// The head and the jaws point their up axis backward (the heading is its reverse); the middle,
// the tail end and the fins point theirs forward.
inline constexpr float kBackward = 90.f;
inline constexpr float kForward = -90.f;

// Masses: a part that loses a block weighs at least 5 from then on, so no piece starts lighter.
// One piece in the side view: its length and height, its centre, mass, drawing order, its block
// grid (columns across the body, rows along it) and how it lies.
struct SidePiece {
    Vec2 size;
    Vec2 at;
    float mass;
    int order;
    int columns, rows;
    float rotation;
    // The box in the piece's own frame (it lies a quarter turn from upright).
    constexpr Vec2 box() const { return {size.y, size.x}; }
    constexpr PieceSpec spec() const { return {box(), at, mass, order, columns, rows}; }
};

inline constexpr SidePiece kMiddle{{1.8f, 1.5f}, {0.f, 0.f}, 10.f, 5, 4, 4, kForward};
inline constexpr SidePiece kHead{{1.8f, 1.3f}, {1.8f, 0.f}, 8.f, 6, 3, 4, kBackward};
inline constexpr SidePiece kTailEnd{{1.3f, 0.95f}, {-1.55f, 0.05f}, 6.f, 4, 3, 4, kForward};
// The jaws under the snout: the lower one carries the mouth's fingers at its tip (its last row).
inline constexpr SidePiece kJawLow{{0.8f, 0.28f}, {2.2f, -0.5f}, 5.f, 8, 3, 3, kBackward};
inline constexpr SidePiece kJawHigh{{0.7f, 0.24f}, {2.28f, -0.27f}, 5.f, 7, 2, 2, kBackward};
// The side fins: the dorsal fin on the middle's back, the pectoral fin under it.
inline constexpr SidePiece kFinTop{{0.8f, 0.7f}, {-0.12f, 1.05f}, 5.f, 3, 1, 2, kForward};
inline constexpr SidePiece kFinLow{{0.8f, 0.6f}, {0.18f, -0.98f}, 5.f, 9, 1, 2, kForward};
// The tail fins: the larger upper lobe and the lower one, both on the tail's root.
inline constexpr SidePiece kTailTop{{0.7f, 0.95f}, {-2.82f, 0.5f}, 5.f, 3, 1, 2, kForward};
inline constexpr SidePiece kTailLow{{0.55f, 0.65f}, {-2.76f, -0.32f}, 5.f, 3, 1, 2, kForward};
// Pictures without blocks on the tail end: the narrow root of the tail and the fins' hub.
inline constexpr Vec2 kRootSize{0.45f, 0.6f};
inline constexpr Vec2 kRootAt{-2.42f, 0.08f};
inline constexpr Vec2 kHubSize{0.3f, 0.42f};
inline constexpr Vec2 kHubAt{-2.64f, 0.1f};
inline constexpr Vec2 kTeethSize{0.56f, 0.12f};
inline constexpr Vec2 kEyeSize{0.24f, 0.18f};
inline constexpr int kTeethOrder = 9, kEyeOrder = 10, kRootOrder = 4;

// Joints (side-view places) and their windows (degrees either way).
inline constexpr Vec2 kNeck{0.9f, 0.f};
inline constexpr Vec2 kWaist{-0.9f, 0.03f};
inline constexpr Vec2 kTailRoot{-2.64f, 0.1f};
inline constexpr Vec2 kJawLowHinge{1.84f, -0.46f};
inline constexpr Vec2 kJawHighHinge{1.96f, -0.25f};
inline constexpr Vec2 kFinTopRoot{0.f, 0.7f};
inline constexpr Vec2 kFinLowRoot{0.32f, -0.7f};
inline constexpr float kNeckWindow = 25.f, kWaistWindow = 30.f, kTailWindow = 20.f, kFinWindow = 15.f;
// The lower jaw opens by turning its tip down, the upper one by turning it up.
inline constexpr float kJawLowOpen = 30.f, kJawHighOpen = 20.f;

}  // namespace content::SharkBodyPlan

#pragma once
// Where the elephant's pieces and joints are, shared by the fighter and its menu picture.
#include "content/creature/Piece.h"
#include "content/elephant/ElephantAtlas.h"
#include "engine/math/Vec2.h"

namespace content::ElephantBodyPlan {

using creature::PieceSpec;
using eng::Vec2;
namespace atlas = ElephantAtlas;

// ---- Body plan (world units, kg, degrees; places relative to the pelvis, facing right) ----------
// The pelvis sits this far from the spawn point: the belly over the spawn point, the feet just
// over the ground.
inline constexpr Vec2 kPelvisAt{-1.5f, -2.55f};
// The trunk pieces lie along the way the elephant faces: their up axis points forward.
inline constexpr float kLying = -90.f;

// Each piece: box (its picture's size in its own frame), centre, mass, drawing order, blocks.
inline constexpr PieceSpec kBassin{atlas::Bassin, {0.f, 0.f}, 6.f, 4, 3, 3};
inline constexpr PieceSpec kVentre{atlas::Body, {1.55f, 0.f}, 8.f, 4, 4, 3};
inline constexpr PieceSpec kHead{atlas::Head, {2.95f, 0.38f}, 3.f, 5, 3, 3};
inline constexpr PieceSpec kTrunk0{atlas::Trunk, {3.65f, -0.02f}, 0.6f, 7, 2, 3};
inline constexpr PieceSpec kTrunk1{atlas::Trunk, {3.65f, -0.82f}, 0.5f, 7, 2, 2};
inline constexpr PieceSpec kTip{atlas::TrunkTip, {3.65f, -1.52f}, 0.5f, 7, 3, 3};
inline constexpr float kThighMass = 1.5f, kShinMass = 1.2f, kFootMass = 1.2f;
inline constexpr int kNearLegOrder = 8, kFarLegOrder = 1;
inline constexpr int kTuskOrder = 6, kEyeOrder = 9, kTailOrder = 3;
// The legs: hips on the trunk's centre line (so they swing to the other side when it turns
// round), knees and ankles under them.
inline constexpr float kBackHipX = -0.05f, kFrontHipX = 1.75f;
inline constexpr float kThighY = -0.5f, kKneeY = -0.95f, kShinY = -1.35f, kAnkleY = -1.75f, kFootY = -1.95f;
inline constexpr float kFootForward = 0.05f;
// Joints: the waist between pelvis and belly, the neck (its place on the belly is the
// controller's facing-right anchor), the trunk under the head's front, the tail at the rear.
inline constexpr Vec2 kWaist{0.68f, 0.f};
inline constexpr float kNeckAlongBelly = 0.8f;
inline constexpr Vec2 kNeckOnHead{0.f, -0.6f};
inline constexpr float kTrunkRootAlongHead = 0.7f;
inline constexpr float kTrunkJoint1Y = -0.42f, kTrunkJoint2Y = -1.22f;
inline constexpr Vec2 kTailAt{-0.95f, -0.28f};
inline constexpr Vec2 kTailRoot{-0.72f, 0.f};
inline constexpr float kWaistWindow = 4.f, kNeckWindow = 8.f, kTrunkWindow = 40.f;
// The tusk: welded to the head at this place along the head's axis.
inline constexpr float kTuskWeldAlongHead = -0.3f;
inline constexpr float kTuskMass = 0.4f;
inline constexpr float kTailMass = 0.2f;

}  // namespace content::ElephantBodyPlan

#pragma once
// The starfish's shape, shared by its fighter template and its selection-page picture: five arms,
// the first straight up, the others every 72 degrees counter-clockwise, each a root, a middle and
// a pointed tip with every piece's up axis pointing back toward the round middle.
#include <cmath>

#include "characters/parts/PartId.h"
#include "engine/math/Vec2.h"

namespace content::StarfishBodyPlan {

inline constexpr int kArms = 5;
// An arm starts this far out from the centre, under the middle's rim.
inline constexpr float kArmStart = 0.78f;

struct SegmentSpec {
    const char* name;
    characters::parts::PartId picture;
    float length;
    float mass;
    int columns, rows;
    // The hinge to the piece before it bends this far either way.
    float window;
};
inline constexpr SegmentSpec kRoot{"root", characters::parts::PartId::Starfish_Arm, 0.8f, 5.f, 2, 2, 22.f};
inline constexpr SegmentSpec kMid{"mid", characters::parts::PartId::Starfish_ArmMid, 0.74f, 4.f, 1, 2, 32.f};
// The tip's nine blocks: its grab's three finger blocks are the last row.
inline constexpr SegmentSpec kTip{"tip", characters::parts::PartId::Starfish_Hand, 0.78f, 3.f, 3, 3, 40.f};
inline constexpr const SegmentSpec* kSegments[3] = {&kRoot, &kMid, &kTip};

// Drawing orders: the arms under the middle, the eye over it.
inline constexpr int kArmOrder = 3, kTipOrder = 4, kHeadOrder = 5, kEyeOrder = 7, kPupilOrder = 8, kGlintOrder = 9;

// The eye: where it sits on the middle and where its glint sits on the pupil.
inline constexpr eng::Vec2 kEyeAt{0.f, 0.f};
inline constexpr eng::Vec2 kGlintAt{0.07f, 0.07f};

// The direction arm `arm` points out from the middle.
inline eng::Vec2 outward(int arm) {
    constexpr float kPi = 3.14159265f;
    const float a = kPi / 2.f + 2.f * kPi * static_cast<float>(arm) / kArms;
    return {std::cos(a), std::sin(a)};
}

// The rotation that turns a piece's up axis back toward the middle from this arm's direction.
inline float armRotation(int arm) { return 180.f + 360.f * static_cast<float>(arm) / kArms; }

// How far out from the centre segment `s` (0 root, 1 middle, 2 tip) of an arm has its middle.
inline float segmentCentre(int s) {
    float from = kArmStart;
    for (int k = 0; k < s; ++k) from += kSegments[k]->length;
    return from + kSegments[s]->length * 0.5f;
}

}  // namespace content::StarfishBodyPlan

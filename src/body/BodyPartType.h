#pragma once
#include <cstdint>
#include <string_view>

namespace body {

// The kind of a body piece, shared by the ragdoll assembly, the body behaviours and the menu
// picture.
enum class BodyPartType : int32_t {
    Undefined = 0,
    Head = 1,
    Neck = 2,
    Body = 3,    // chest
    Ventre = 4,  // belly
    Bassin = 5,  // pelvis
    Leg = 6,     // thigh
    Foot = 7,    // shin and foot
    Arm = 8,     // shoulder and upper arm
    Hand = 9,    // forearm and hand
    JawTop = 10,
    JawBot = 11,
    Tail = 12,
    Wings = 13,
    Tip = 14,  // an end piece below a foot, joined rigidly
};

inline constexpr int BodyPartTypeCount = 15;

// The kind's name as written above ("Undefined" for a value outside the list).
std::string_view bodyPartTypeName(BodyPartType type);

}  // namespace body

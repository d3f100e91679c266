#pragma once
#include <memory>
#include <string>
#include <vector>

#include "body/BodyPartType.h"
#include "body/DEF_SETTING.h"
#include "body/PartRotationMode.h"

namespace body {

// The assembly's settings of one part kind.
struct BodyPartSettings {
    BodyPartType partType = BodyPartType::Undefined;
    // Resistances copied into the piece's block part (none: the resistances' defaults).
    std::shared_ptr<const DEF_SETTING> DefData;
    // Hinge limits in degrees; both 0 makes a fixed joint.
    float minAngle = -45.f;
    float maxAngle = 45.f;
    // Block grid width and height; <= 0 takes them from the sprite.
    float dimensionX = -1.f;
    float dimensionY = -1.f;
    // Body mass; <= 0 takes it from the sprite's area.
    float mass = -1.f;
    std::vector<int> uncoloredPart;
    // Per-row size factors of the block grid.
    std::vector<float> ySizeChange;
    // Added to the y of the joint's anchor on the piece, and on the parent.
    float anchorOffsetY = 0.f;
    float connectAnchorOffsetY = 0.f;
    PartRotationMode typeRot = PartRotationMode::None;
    // Component type names added to every piece of the kind.
    std::vector<std::string> ability;
    // Template names instanced as children of the piece.
    std::vector<std::string> obj;
    // -1: obj goes on every piece of the kind; else only on the piece of that partIndex.
    int targetAbPart = -1;
    bool damagePart = false;
    bool invinciblePart = false;
    // When >= 0 they replace the block part's damageRes, mechaRes and solRes.
    float damageRes = -1.f;
    float mechaRes = -1.f;
    float groundRes = -1.f;

    static BodyPartSettings limits(BodyPartType type, float minAngle, float maxAngle) {
        BodyPartSettings s;
        s.partType = type;
        s.minAngle = minAngle;
        s.maxAngle = maxAngle;
        return s;
    }
};

}  // namespace body

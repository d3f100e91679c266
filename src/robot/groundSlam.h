#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class PointEffector2D;
struct Collision2D;
}  // namespace eng

namespace body {
class partRobot;
}

namespace core {
class ROBOTCONT_CLASS;
}

namespace weapons {
class growthExplosion;
}

namespace robot {

// A part that slams: when it strikes the ground (or a building while its owner punches) the
// owner's trunk recoils, and if the part came down within 60° of its own down axis a blast
// grows where it struck, pushing the other teams away; its size grows with the part's and the
// pelvis's speeds. The blasts form a small pool; with all of them busy nothing happens.
class groundSlam : public eng::Component {
public:
    // The direction gate: the part's velocity within this angle of its down axis.
    static constexpr float MaxSlamAngle = 60.f;
    // Blast size = (part speed² + pelvis speed²) × SizeShare / SizeDivisor, at least
    // PunchMinSize while punching, at most MaxSize.
    static constexpr float SizeShare = 0.5f;
    static constexpr float SizeDivisor = 50.f;
    static constexpr float PunchMinSize = 15.f;
    static constexpr float MaxSize = 40.f;
    // Sound volume = size / VolumeDivisor × VolumeShare, at most MaxVolume.
    static constexpr float VolumeDivisor = 30.f;
    static constexpr float VolumeShare = 0.5f;
    static constexpr float MaxVolume = 0.2f;
    // Recoil: above HealthyRatio the punching velocity share and the stick impulse share; at or
    // below it the punching share, the impulse share while the punch is ready, and 1 otherwise.
    static constexpr float HealthyRatio = 0.8f;
    static constexpr float HealthyPunchShare = 0.15f;
    static constexpr float HealthyStickShare = 0.4f;
    static constexpr float HurtPunchShare = 0.2f;
    static constexpr float HurtReadyShare = 0.8f;
    static constexpr int BuildingLayer = 8;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<body::partRobot> pr;
    std::vector<eng::Ref<eng::PointEffector2D>> pe;
    std::vector<eng::Ref<weapons::growthExplosion>> Ge;
    float knockback = 500.f;

    void Start() override;
    void collide(const eng::Collision2D& contact);
};

}  // namespace robot

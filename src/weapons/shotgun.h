#pragma once
#include <vector>

#include "engine/object/Registries.h"
#include "weapons/GunBase.h"

namespace weapons {

// The shotgun: each punch fires a volley of pellets at once, each turned by a random angle, now
// and again a moment later; a volley is skipped whole while any pellet of the last one still
// flies. After `numShotMax` volleys it empties its gauge and drops. It faces the stick's side by
// flipping vertically, its picture and gauge moved to the mirrored place.
class shotgun : public GunBase {
public:
    static constexpr float HandSideOffset = -0.6f;
    static constexpr float WeaponSideOffset = 2.f;
    static constexpr float SecondShotDelay = 0.2f;
    // Each pellet leaves turned by a random angle within this many degrees either way.
    static constexpr float Spread = 15.f;
    static constexpr float ShotVolume = 0.2f;
    static constexpr float DropDelay = 0.4f;

    // The pellets: `pelletCount` (at least two) copies of `pelletTemplate`, made when the gun is
    // prepared and put on the side's weapon layer at the attach.
    eng::TemplateRegistry::Builder pelletTemplate;
    int pelletCount = 5;
    std::vector<eng::Ref<eng::GameObject>> shrapnle;
    int numShotMax = 3;

    void Awake() override;
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void onPunchFire();
    void fireBullet();
    void updateAimSide() override;
    void setAimSide(bool flip) override;
    void OnDestroy() override;

protected:
    void prepareWeap() override;
};

}  // namespace weapons

#pragma once
#include <functional>
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace weapons {

class weaponBaseCont;

// Makes a held weaponBaseCont a thrown one: the owner's first punch frees it from the hinge (the
// grab stays taken, so the hand stays busy) and sends it spinning along the facing; 2 s later it
// is dropped. Later punches do nothing. Sits on the weapon's object next to its weaponBaseCont.
class swordLaunch : public eng::Component {
public:
    static constexpr float DropDelay = 2.f;

    eng::Ref<weaponBaseCont> weapCont;
    bool launched = false;
    float speedLaunch = 200.f;
    // The thrown body's mass and its spin rate (degrees per second) are both this number.
    float rotationLaunch = 50.f;

    // The handler on the owner's punch event.
    void onPlayerPunch();
    void launchWeapon();
    // Forwards to the weapon's drop.
    void removeWeap();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    eng::EventToken punchToken_{};
    // Made when the weapon is built, so the subscription at start makes nothing.
    std::shared_ptr<const std::function<void()>> listener_;
};

}  // namespace weapons

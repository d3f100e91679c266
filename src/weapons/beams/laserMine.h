#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "weapons/beams/BeamEmitter.h"
#include "weapons/beams/BeamRecord.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
class HingeJoint2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace weapons::beams {

// The laser mine: thrown on the first punch (the thrown weapons' timed throw), it sticks to the
// first thing it touches once it has left the hand, its up axis along that surface's normal, pinned there by its own
// hinge and lit red; half a second later it fires a shoving beam along its up axis until its
// force curve runs out (about 167 steps), then switches off and is hidden half a second later.
// Its beam is its own for clashes, apart from its thrower's.
class laserMine : public ThrownWeapon, public BeamEmitter, public BeamRecord {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float ThrowSpeed = 20.f;
    static constexpr float FlightGravity = 1.5f;
    static constexpr float NeutralDelay = 1.f;
    static constexpr float StuckGravity = 0.5f;
    static constexpr float StuckMass = 10.f;
    static constexpr float BeamDelay = 0.5f;
    static constexpr float HideDelay = 0.5f;
    // The beam leaves this far up from the mine's centre.
    static constexpr float BeamStart = 0.5f;
    static constexpr float LifeStep = 0.006f;
    static constexpr float WidthShare = 1.6f;
    static constexpr float SoundVolume = 0.05f;
    static constexpr eng::Color StuckColour{1.f, 0.f, 0.f, 1.f};

    eng::Ref<eng::render::SpriteRenderer> spIndic;
    bool connected = false;
    eng::Ref<eng::GameObject> touchedObject;
    // Disabled in the template; it pins the mine where it sticks.
    eng::Ref<eng::HingeJoint2D> hjConnect;
    eng::Vec2 normalDir{};
    float pushforce = 0.f;
    float pushforceMax = 0.f;

    laserMine();
    void Start() override;
    bool throwGate() const override { return !fired && !dropped(); }
    void prepareLaunch() override;
    void removeWeap() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void startMineLaser();
    void hideWeapon();
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void stopBeam();
};

}  // namespace weapons::beams

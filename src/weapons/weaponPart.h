#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
class PhysicsMaterial2D;
class RigidBody2D;
}  // namespace eng
namespace core {
struct soundReceip;
}
namespace body {
class hitEffector;
}

namespace weapons {

class weapComp;

// A breakable weapon body: the weapon's rigid body, whose segments (weapComp children) wear down
// in the fight. A hard contact costs the segment nearest to it hit points: a striking thing (a
// fist, another weapon) or a beam-damage thing off the buildings a fixed 12, a beam-damage
// building piece by the contact's speed; the ground, debris and fighters' bodies cost nothing.
// A segment at 0 breaks off and the body is disarmed for a moment. It also fires its weapon's
// knock-back at a point.
class weaponPart : public eng::Component {
public:
    // Contacts louder than this (relative speed squared) against a fighter, a held weapon or a
    // building sound; the sound needs the body itself moving faster than LoudBodySpeedSq.
    static constexpr float LoudContact = 300.f;
    static constexpr float LoudBodySpeedSq = 100.f;
    static constexpr float LoudVolumeScale = 1000.f;
    static constexpr float MaxLoudVolume = 0.5f;
    // A striking blow counts as this (a loss of 12); it sounds when the body moves faster than
    // StrikeSoundSpeedSq.
    static constexpr float StrikeContact = 600.f;
    static constexpr float StrikeSoundSpeedSq = 230.f;
    static constexpr float StrikeVolume = 0.3f;
    // Against a beam-damage building piece the contact is scaled by damageRes + this, and must be
    // above DamageThreshold.
    static constexpr float BeamFactor = 600.f;
    static constexpr float DamageThreshold = 500.f;
    // A loss is the contact over this.
    static constexpr float LossDivisor = 50.f;
    // The disarm after a break, and the deafness after invisible().
    static constexpr float RearmDelay = 0.1f;
    static constexpr float InvisibleTime = 0.1f;
    // The held-weapon layers and the buildings' layer.
    static constexpr int FirstWeaponLayer = 10;
    static constexpr int LastWeaponLayer = 13;
    static constexpr int BuildingLayer = 8;
    // The knock-back's size.
    static constexpr float PushSize = 20.f;

    std::vector<eng::Ref<weapComp>> parts;
    eng::Ref<eng::RigidBody2D> rb;
    float damageRes = 0.f;
    float damageResLower = 0.01f;
    eng::Vec2 lastVelocity{};
    std::shared_ptr<eng::PhysicsMaterial2D> debris;
    eng::TemplateRegistry::Builder fireVfx;
    eng::Ref<body::hitEffector> hitEffect;
    bool hitsIgnored = false;
    std::vector<eng::Ref<eng::Collider2D>> cl;
    std::shared_ptr<const core::soundReceip> punchSound;
    // Loaded at initialisation when no sound set is given.
    std::string punchSoundAddress;
    bool init = false;
    bool canDamage = true;
    float pushForce = 5000.f;

    // Looks up the segments, the body and the colliders once, enables the colliders and builds
    // one fire effect per segment ahead, held back until a segment breaks.
    void initParts();
    // Lights a fire effect at a world point under `parent` (a held-back one while any is left).
    void lightFire(eng::Vec2 at, eng::Transform* parent);
    // The body's own object and every segment not broken off on `layer` (broken ones stay on the
    // debris layer; a fresh weapon's segments share its loose layer until it is taken).
    void setLayer(int layer);
    void resetLayer() { setLayer(BuildingLayer); }
    void removeOwnerBuilding() { setLayer(BuildingLayer); }
    // Deaf to contacts for a moment.
    void invisible();
    // Fires the knock-back effector at a world point.
    void activatePushAtPos(float x, float y);
    // The segment nearest to a world point (broken ones included), or null.
    weapComp* nearestPart(eng::Vec2 point) const;

    void Awake() override { initParts(); }
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    // Fire effects built ahead, one per segment, handed out by lightFire.
    std::vector<eng::Ref<eng::GameObject>> fireStock_;
    // The contact's weight for the damage step, or a negative value for no damage.
    float contactDamage(const eng::Collision2D& collision);
    void playPunch(float volume) const;
};

}  // namespace weapons

#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
#include "weapons/reach/TetheredWeapon.h"

namespace eng {
class AudioClip;
class Collider2D;
class GameObject;
namespace render {
class SpriteRenderer;
}
}  // namespace eng
namespace core {
struct soundReceip;
}
namespace body {
class hitEffector;
}

namespace weapons {

// The wrecking ball: a moment after it is taken it leaves the hand's hinge and hangs on a line,
// flung about by the stick while two springs hold it near the hand (one toward a point `dist`
// ahead of the hand, one toward the hand). It knocks back what it smashes; 350 physics steps
// after the throw it goes, each hit bringing that end 25 steps nearer (125 once its warning
// shows, from step 225). By its kind it then explodes (`metalBall`, `metalBallMega`), explodes
// and leaves fire patches (`metalBallFire`, which also leaves one at a hit in five) or only
// leaves ice blocks (`metalBallIce`, the same at its hits).
class metalball : public TetheredWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    // The countdown to the throw: one energy a tick, thrown a tick after it runs out.
    static constexpr float EnergyPeriod = 0.02f;
    static constexpr int StartEnergy = 3;
    static constexpr float LaunchDelay = 0.02f;
    static constexpr float ThrowSpeed = 5.f;
    static constexpr float ThrownMass = 30.f;
    static constexpr float MegaThrownMass = 40.f;
    // A mega ball that handles harder than this starts heavier and gentler for a while.
    static constexpr float MegaHandlingLimit = 3500.f;
    static constexpr float MegaStartMassFactor = 1.4f;
    static constexpr float MegaStartHandling = 2500.f;
    static constexpr float MegaHandling = 5000.f;
    static constexpr float RestoreHandlingDelay = 2.f;
    // Steering: beyond this angle (degrees) between its flight and the stick it brakes and turns.
    static constexpr float TurnAngle = 30.f;
    static constexpr float Brake = 3.f;
    static constexpr float TurnShare = 0.3f;
    static constexpr float SpeedLimitSq = 1500.f;
    static constexpr float SpeedDamping = 0.95f;
    // Its life in physics steps after the throw, and the warning before its end.
    static constexpr int ExpireSteps = 350;
    static constexpr int WarningAfter = 224;
    static constexpr int HitCost = 25;
    static constexpr int LateHitCost = 100;
    // A building piece is a hit only above this relative speed squared.
    static constexpr float BuildingHitSq = 300.f;
    static constexpr float HitForce = 15000.f;
    static constexpr float HitSize = 15.f;
    static constexpr float HitSparkDivisor = 100.f;
    static constexpr float GroundSparkDivisor = 250.f;
    static constexpr float SoundScale = 1000.f;
    static constexpr float MaxVolume = 0.5f;
    // One hit in this many leaves a fire patch or an ice block.
    static constexpr int ElementChance = 5;
    static constexpr float IgnoreHitsTime = 0.1f;
    // The drop's blast by kind.
    static constexpr float BlastScale = 0.6f;
    static constexpr float FireBlastScale = 0.8f;
    static constexpr float MegaBlastScale = 0.9f;
    static constexpr float FireScale = 0.2f;
    static constexpr float IceRadius = 3.f;

    eng::TemplateRegistry::Builder explosionPrefab;
    eng::TemplateRegistry::Builder firePrefab;
    eng::TemplateRegistry::Builder IcePrefab;
    // Made at start with no parent (not for the ice ball).
    eng::Ref<eng::GameObject> explosion;
    // One slot a fire patch or ice block; the template sets the count.
    std::vector<eng::Ref<eng::GameObject>> elementalExplosion;
    // Squared speed at the last physics step.
    float vel = 0.f;
    float dist = 0.f;
    float maniement = 0.f;
    float attractForce = 0.f;
    eng::Ref<eng::Collider2D> cl;
    eng::Ref<eng::render::SpriteRenderer> sp;
    // The warning shown before the end.
    eng::Ref<eng::GameObject> spIndic;
    int energyLevel = StartEnergy;
    eng::Vec2 dirTurbo{};
    eng::Ref<body::hitEffector> hitEffect;
    std::shared_ptr<const eng::AudioClip> exploseSFX;
    std::shared_ptr<const core::soundReceip> punchSound;
    bool hitsIgnored = false;
    // Physics steps since the throw, raised by hits.
    int time = 0;
    // Where the object it hit last stood.
    eng::Vec2 elementPos{};

    metalball();

    void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) override;
    void removeWeap() override;
    void invisible();
    void explose(float scale);
    void fireExplose(bool single);
    void iceExplose(bool single);
    // Timed steps.
    void spendEnergy();
    void prepareLaunch();
    void launchFromHand();
    void restoreHandling();
    void endInvisible();
    void expireWeapon();
    void showWarning();

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnDestroy() override;

private:
    void launchedStep();
    eng::Vec2 ownerStick() const;
    void play(const std::shared_ptr<const eng::AudioClip>& clip, float volume) const;
};

}  // namespace weapons

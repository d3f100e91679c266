#pragma once
#include <cstdint>
#include <memory>

#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "weapons/GunBase.h"

namespace eng::render {
class LineRenderer;
}

namespace weapons {

// The laser rifle: each punch fires a salvo of laser shots a moment apart, each an instant line
// traced from the muzzle (turned by a random angle up to `accuracy`) to the first thing on
// `layerLaser`, shown for a few physics steps with a flash where it hits; a punch during a salvo
// is ignored. A hit body carrying the push tag is flung along the shot; the owner feels the shot
// only while holding the stick down. After `numRafale` salvos it drops. It faces the stick's side
// each physics step by flipping vertically, like the shotgun, and its gauge shrinks a step a shot.
class riffle : public GunBase {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 2.f;
    // A salvo's first shot sounds this loud, each later one a step louder.
    static constexpr float FirstVolume = 0.1f;
    static constexpr float VolumeStep = 0.05f;
    // The rest after a salvo's last shot before the next punch counts.
    static constexpr float SalvoRest = 0.1f;
    static constexpr float DropDelay = 0.5f;
    static constexpr float LaserLength = 100.f;
    // While a shot shows, the rifle turns no further than this damping lets it.
    static constexpr float ShotAngularDamping = 10.f;
    // The owner is pushed by its shots only with the stick held further down than this.
    static constexpr float PushStickDown = -0.5f;

    // Degrees either way a shot may leave off the muzzle's line.
    float accuracy = 10.f;
    // The speed a push-tagged body hit takes along the shot.
    float pushforce = 20.f;
    eng::Ref<eng::render::LineRenderer> laserLine;
    // What the shots meet; the owner's side is taken out at attach.
    uint32_t layerLaser = 0;
    // The muzzle's particles, the ready light and the flash where a shot hits.
    eng::Ref<eng::GameObject> shotPs;
    eng::Ref<eng::GameObject> indicShot;
    eng::Ref<eng::GameObject> explosion;
    // The shot sound: the gun's own (loaded from its address at start).
    std::shared_ptr<const eng::AudioClip>& laserSFX = shotSFX;
    // The last body a shot hit.
    eng::Ref<eng::RigidBody2D> rbColl;
    int numRafale = 5;
    int numShotPerRaffale = 4;
    float intervalShot = 0.2f;
    // A shot shows while its step count is at most this.
    int shotFrameDuration = 5;
    float shotWidth = 0.5f;
    bool isShooting = false;
    bool laserOn = false;
    int time = 0;
    // A shot's gauge step: its height and its move toward the muzzle.
    float amountSizeReduce = 0.f;
    float amountPosReduce = 0.f;

    void Awake() override;
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void onPunchFire();
    void laserShot();
    void FixedUpdate() override;
    void updateAimSide() override { faceStickSide(); }
    void setAimSide(bool flip) override { showVerticalFace(flip); }
    void OnDestroy() override;

private:
    eng::Routine SalvoRoutine();
    void trace();
    static void restart(eng::GameObject* go);
};

}  // namespace weapons

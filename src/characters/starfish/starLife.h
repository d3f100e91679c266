#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "characters/common/CreatureBeam.h"
#include "characters/common/creatureLife.h"
#include "engine/math/Vec2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"

namespace eng {
class AudioClip;
class AudioSource;
namespace render {
class LineRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace core {
class ROBOTCONT_CLASS;
}

namespace characters {

class starCont;

// The starfish's appearance and body registry, and its eye beam. It paints the body, eye and
// tips from the chosen colour set, sets the bodies up after spawning, and arms the beam at random
// times: the next punch fires it from the eye along the stick for 77 physics steps, a chain of
// segments that pushes what it hits, reflects off mirror surfaces and stops where it meets
// another fighter's beam (through the beam registry). The beam goes for good once the head part
// is down to two blocks.
class starLife : public creatureLife, public CreatureBeam {
public:
    // The beam is armed 10 to 20 s after spawning and after every shot; arming waits another 10
    // to 20 s now and then while a tentacle holds something.
    static constexpr float ArmMin = 10.f, ArmMax = 20.f;
    // Each step of a shot advances it by this much of the whole (77 steps).
    static constexpr float ShotStep = 0.013f;
    static constexpr float WidthShare = 0.7f;
    // While firing, body 4 of the list is pushed along the stick by this.
    static constexpr size_t AimBody = 4;
    static constexpr float AimPull = 150.f;
    static constexpr float DownAim = -0.5f;
    // The length of each of the beam's segments.
    static constexpr float BeamLength = 100.f;
    // The flash at the beam's end takes the beam-damage tag every ninth hit.
    static constexpr int FlareTagEvery = 9;
    // The head part's blocks at (or under) which the eye is lost, looked at every few seconds.
    static constexpr int EyeLostBlocks = 2;
    static constexpr float EyeCheckPeriod = 5.f;
    // The eye sprite the beam leaves from.
    static constexpr size_t BeamEye = 1;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<starCont> rcStar;
    SpriteList spMainColor, spEyeColor, spPicColor;
    bool canShootlaser = false;
    eng::EventToken punchListener;
    // The beam's loop, played while it fires (loaded from the address when no clip is given).
    eng::Ref<eng::AudioSource> laserSound;
    std::string laserSoundAddress;
    // Gives the tracer the eye beam's rules.
    starLife();

    void initColor(int slot, int step) override;
    std::vector<eng::RigidBody2D*> getAllRb() override { return liveBodies(); }

    // ---- Own operations --------------------------------------------------------------------------
    // Arms the beam, unless (one time in two) a tentacle holds something: then it tries again later.
    void putLaserMouth();
    // The punch listener: starts the beam while it is armed.
    void setLaserOn();
    // Traces segment `segIndex` of the beam; true when it ended on a hit.
    bool traceLaser(eng::Vec2 origin, eng::Vec2 dir, float length, int segIndex);
    // Switches the beam off for good once the head part is down to two blocks.
    void checkEyeLost();

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void ownPostSpawn() override;

private:
    // Ends a running beam: its record leaves the registry, its line, flash and sound stop.
    void stopBeam();
    void scheduleArming();
    eng::Vec2 eyePosition() const;
    bool tentacleHolds() const;
};

}  // namespace characters

#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "characters/common/CreatureBeam.h"
#include "characters/common/creatureLife.h"
#include "engine/math/Vec2.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"

namespace eng {
class AudioClip;
class AreaEffector2D;
class PointEffector2D;
namespace render {
class LineRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace body {
class partRobot;
}

namespace characters {

class VorgaxCont;

// The kaiju's appearance and body registry, and its mouth beam. It colours the fighter from the
// chosen colour set, sets the bodies up after spawning (list, masses, team layer, the masks of
// its push fields), and fires the beam when the kaiju punches: a line from the mouth that pushes
// what it hits, reflects off mirror-like things and stops where it meets another fighter's beam
// (through the beam registry).
class vorgaxLife : public creatureLife, public CreatureBeam {
public:
    static constexpr float PostSpawnDelay = 0.04f;
    // The beam is first ready after 10 to 15 s, then 15 to 20 s after each beam.
    static constexpr float FirstBeamMin = 10.f, FirstBeamMax = 15.f;
    static constexpr float NextBeamMin = 15.f, NextBeamMax = 20.f;
    // Beam geometry and clock.
    static constexpr float IndicatorAhead = 0.8f;
    static constexpr float MouthAhead = 2.f;
    static constexpr float BeamLength = 100.f;
    static constexpr float ClockStep = 0.007f;
    static constexpr float WidthShare = 0.7f;
    static constexpr float AimPull = 150.f;
    static constexpr float StickShare = 2.f;
    static constexpr float DownAim = -0.5f;
    // The flare takes the beam-damage tag every third blocked step.
    static constexpr int FlareTagEvery = 3;
    // The mouth: a head part of more than this many blocks is mouthless once both these go.
    static constexpr int MouthMinBlocks = 5;
    static constexpr int MouthBlocks[2] = {1, 4};
    // The body the beam pulls toward the stick while it fires.
    static constexpr size_t AimBody = 4;

    eng::Ref<VorgaxCont> rc;
    SpriteList Tete, cou, corps, bassin, jambe, pied, bras, main, tail, spyke;
    eng::Ref<eng::PointEffector2D> pe;
    std::array<eng::Ref<eng::AreaEffector2D>, 2> footPropulse{};
    std::shared_ptr<const eng::AudioClip> laserSFX;
    eng::Ref<body::partRobot> headPart;
    eng::EventToken punchListener;
    bool canShootlaser = false;
    // Gives the tracer the mouth beam's rules: the flare distance is the reflector's centre's, the
    // flare shows on a clash too, and a segment may end on the line's last position.
    vorgaxLife();

    void initColor(int slot, int step) override;

    // ---- Own operations --------------------------------------------------------------------------
    // The punch listener: starts the beam while it is armed.
    void setLaserOn();
    // Re-arms the beam.
    void putLaserMouth() { canShootlaser = true; }
    // Traces segment k of the beam from o along d; true when it ended on something that shows
    // the flare.
    bool traceLaser(eng::Vec2 o, eng::Vec2 d, float length, int k);
    void postSpawn();
    // True once the mouth blocks are gone (the beam is lost for good).
    bool mouthLost() const;

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Ends a running beam: its record leaves the registry, the head is free, line and flare hide.
    void stopBeam();
    void hideBeam();
    eng::Transform* headSprite() const;
    eng::RigidBody2D* headBody() const;
};

}  // namespace characters

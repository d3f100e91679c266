#pragma once
#include <array>

#include "characters/common/jetCreatureCont.h"

namespace robot {

class pied;
class robotLife;

// The robot fighter's controller: a humanoid of hinged bodies that carries its pilot in a chest
// cabin, walks and flies on fuel from three jets in each foot through its two state scripts, and
// punches with its first arm. It steers both arms toward the stick every physics step, keeps the
// fuel gauges on its boots, and weakens or dies as its block parts lose blocks: the template binds
// the loss handlers below to those losses. Its bodies hang where the template drew them until the
// map has loaded.
class RobotController : public characters::jetCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float PunchTime = 0.15f;
    static constexpr float RearmTime = 0.6f;
    // The cabin kills at this many blocks left.
    static constexpr int CabinDeathAt = 4;
    // Without feet the robot crawls: its balance gain and the pelvis's ground resistance.
    static constexpr float CrawlBalance = 5.f;
    static constexpr float CrawlGroundResistance = 0.2f;
    static constexpr float TintDelay = 0.02f;

    RobotController();

    // ---- Template -----------------------------------------------------------------------------------
    eng::Ref<robotLife> rl;
    // Hip angles of the last step (written by the state scripts).
    float angleJambe1 = 0.f, angleJambe2 = 0.f;
    // The feet's upward drive of the pelvis, and the chest's balance gain.
    float force = 10.f;
    float equilforce = 1.f;
    std::array<eng::Ref<pied>, 2> foot{};
    // The pelvis's place at the last punch.
    eng::Vec2 posPunch{};

    // ---- Contract ---------------------------------------------------------------------------------
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    void increaseBootsSpLayer(int a, int b) override;
    float getHandOffset() override { return 0.f; }

    // ---- Loss handlers (bound by the template to block losses) ------------------------------------
    void lostCabinePLace();
    void lostBassin();
    void piedDestroid();

protected:
    void scheduleCreatureSteps() override;
    void scaleForDifficulty(float factor) override;
    void startStrike() override;
};

}  // namespace robot

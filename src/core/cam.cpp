/*
 * Moves the camera towards a centre computed from the listed fighters and picks its zoom, once per
 * physics step. Start chains two short delayed calls, and until the second has run init,
 * FixedUpdate does nothing. In a step, GetCenterPoint comes first because it also records the
 * computer fighter's position, which is smoothed afterwards and used by the next step's centre.
 * The list rcCam drives everything: controllers add to it, deaths edit it, and numHuman and
 * onlyBot are derived from it to choose the framing.
 */
#include "core/cam.h"

#include <algorithm>
#include <limits>

#include "core/GAME_STATE.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/Settings.h"
#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"

namespace core {

eng::Ref<cam> cam::Instance;

void cam::Awake() { eng::ClaimSingleInstance(Instance, this); }

// Every call refills the same buffer, so a reference from an earlier call sees the new contents.
// FixedUpdate keeps its reference across GetCenterPoint and updateZoomTarget, which works because
// neither edits rcCam.
const std::vector<ROBOTCONT_CLASS*>& cam::listed() const {
    listed_.clear();
    for (const auto& r : rcCam)
        if (ROBOTCONT_CLASS* f = r.get()) listed_.push_back(f);
    return listed_;
}

eng::Vec2 cam::pelvisPosition(ROBOTCONT_CLASS& fighter) {
    if (eng::RigidBody2D* body = fighter.getBassin()) return body->transform().position();
    return fighter.transform().position();
}

eng::Vec2 cam::position() const { return transform().position(); }

void cam::Start() {
    gameState = GAME_STATE::instance;
    const auto& fighters = listed();
    int listedHumans = 0;
    for (ROBOTCONT_CLASS* f : fighters)
        if (f->getHuman()) ++listedHumans;
    numHuman = gameState ? gameState->numPlayer : listedHumans;
    // A match of computer fighters only frames them all from the start.
    if (listedHumans == 0) {
        onlyBot = true;
        numHuman = 0;
    }
    camZoom = SmouthCamera = tailleCamera;
    Invoke(Settings::CallInitCam, StartDelay, [this] { initCam(); });
}

void cam::initCam() {
    Invoke(Settings::CallCamInit, StartDelay, [this] { init(); });
}

void cam::init() {
    initialise = true;
    // The target is computed before it is used: before the first update it is still 0.
    updateZoomTarget();
    // With no fighter listed the target is still 0, and tailleCamera stands in for it.
    camZoom = camTargetSize > 0.f ? camTargetSize : tailleCamera;
    applySize(camZoom);
    if (!listed().empty()) transform().setPosition(GetCenterPoint());
    updateZoomTarget();
}

void cam::updateCam() {
    numHuman = 0;
    for (ROBOTCONT_CLASS* f : listed())
        if (f->getHuman()) ++numHuman;
    // onlyBot is set here but not cleared: once no human is left, the camera goes on framing all
    // listed fighters.
    if (numHuman == 0) onlyBot = true;
}

void cam::leaveCam(ROBOTCONT_CLASS* dying) {
    // Dead references go first, so that the test for two counts living fighters.
    std::erase_if(rcCam, [](const eng::Ref<ROBOTCONT_CLASS>& r) { return !r; });
    if (rcCam.size() == 2) {
        if (rcCam[0].get() == dying) rcCam.erase(rcCam.begin() + 1);
        else rcCam.erase(rcCam.begin());
    } else {
        std::erase_if(rcCam, [dying](const eng::Ref<ROBOTCONT_CLASS>& r) { return r.get() == dying; });
    }
    updateCam();
}

void cam::addFighter(ROBOTCONT_CLASS* fighter) {
    if (!fighter) return;
    // A fighter listed twice would weigh twice in the centre.
    for (const auto& r : rcCam)
        if (r.get() == fighter) return;
    rcCam.emplace_back(fighter);
}

void cam::defeatBot(eng::Transform* loser) { stickLoser = eng::Ref<eng::GameObject>(loser ? &loser->gameObject() : nullptr); }

// Weighted mean of the pelvis positions: fighters at x = 0 and x = 10 with coefficients 1 and 3
// give 30 / 4 = 7.5.
eng::Vec2 cam::GetCenterPoint() {
    const auto& fighters = listed();
    if (fighters.empty()) return position();
    if (fighters.size() == 1) return pelvisPosition(*fighters[0]);

    auto plainAverage = [&] {
        eng::Vec2 sum{};
        for (ROBOTCONT_CLASS* f : fighters) sum += pelvisPosition(*f);
        return sum / static_cast<float>(fighters.size());
    };
    if (onlyBot) return plainAverage();

    // Reset on each call that gets this far, then set to the computer fighter nearest the camera
    // if exactly one human plays. FixedUpdate reads it after this call.
    centerCPU = {};
    ROBOTCONT_CLASS* best = nullptr;
    float dmin = std::numeric_limits<float>::infinity();
    eng::Vec2 sum{};
    float w = 0.f;
    const eng::Vec2 here = position();
    for (ROBOTCONT_CLASS* f : fighters) {
        eng::Vec2 p = pelvisPosition(*f);
        if (!f->getHuman()) {
            float d = (p - here).sqrMagnitude();
            if (d < dmin && numHuman == 1) {
                centerCPU = p;
                best = f;
                dmin = d;
            }
        }
        sum += p * f->getCoeff();
        w += f->getCoeff();
    }
    // Adds the smoothed position as a light extra weight. With a human at 0 of weight 1, a
    // computer fighter of weight 0 and an average of 11, the centre is 1.1 / 1.1 = 1.
    if (gameState && gameState->CAM_TYPE == 1 && best) {
        sum += centerCPU_Average * ComputerWeight;
        w += ComputerWeight;
    }
    // Every listed weight is zero (no human left weighs in): frame them all instead.
    if (!(w > 0.f)) return plainAverage();
    return sum / w;
}

float cam::screenHeightOverWidth() const {
    if (eng::render::Camera* c = camera1.get()) {
        if (c->pixelWidth() > 0 && c->pixelHeight() > 0)
            return static_cast<float>(c->pixelHeight()) / static_cast<float>(c->pixelWidth());
    }
    return fallbackScreen.x > 0.f ? fallbackScreen.y / fallbackScreen.x : 9.f / 16.f;
}

void cam::updateZoomTarget() {
    const auto& fighters = listed();
    if (fighters.empty()) return;
    eng::Vec2 lo = pelvisPosition(*fighters[0]);
    eng::Vec2 hi = lo;
    for (ROBOTCONT_CLASS* f : fighters) {
        if (!onlyBot && !f->getHuman()) continue;
        eng::Vec2 p = pelvisPosition(*f);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    float W = (hi.x - lo.x) + contourX;
    float H = (hi.y - lo.y) + contourY;
    camTargetSize = 0.5f * std::max(H, W * screenHeightOverWidth());
    xZoom = H <= W;
}

void cam::applySize(float size) {
    orthographicSize = size;
    if (eng::render::Camera* c = camera1.get()) c->setOrthographicSize(size);
}

void cam::FixedUpdate() {
    if (!initialise) return;
    const auto& fighters = listed();
    if (fighters.empty()) return;
    const float dt = eng::Time::fixedDeltaTime();

    eng::Vec2 p = GetCenterPoint();
    eng::Vec2 here = position();
    // The step covers speed * dt of the gap: with dt = 0.02 and a speed of 4, 8 percent.
    eng::Vec2 velocity = (p - here) * static_cast<float>(speed);
    xpos = velocity.x;
    ypos = velocity.y;
    transform().setPosition(here + velocity * dt);

    updateZoomTarget();
    // Closes half the gap per step, so from 10 towards 20 it goes 15, 17.5. It runs even while a
    // fixed size is shown, so that a later switch finds it up to date.
    camZoom += (camTargetSize - camZoom) * ZoomFollow;
    centerCPU_Average = eng::Mathf::SmoothDamp(centerCPU_Average, centerCPU, smoothVelocity, CpuSmoothTime,
                                               eng::Mathf::Infinity, dt);

    if (fighters.size() <= 1) {
        applySize(SingleFighterSize);
    } else if (numHuman == 1) {
        float size = OneHumanSize;
        if (gameState && gameState->CAM_TYPE == 1) {
            // Zooms out with the square of the distance: 100 units add 10000 / 2000 = 5, for a
            // size of 15.62.
            float d = (centerCPU_Average - position()).magnitude();
            size += d * d / CamType1DistanceDivisor;
        }
        applySize(size);
    } else {
        applySize(camZoom);
    }
}

}  // namespace core

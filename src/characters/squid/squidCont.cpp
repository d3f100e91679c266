/*
 * Runs the squid's side of a fight: it lends bodies and a grab to whatever drives it, turns the
 * eye with the stick, and handles losses and death. Each physics step runs the common protocol
 * step first, and the eye follows the stick only once the squid is ready to fight. Losses arrive
 * one call at a time and shrink the speed or the count of vital parts; when that count runs out,
 * the death switches off the moves and empties the grab.
 */
#include "characters/squid/squidCont.h"

#include <algorithm>

#include "body/BlockState.h"
#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/blockLoss.h"
#include "characters/squid/squidLife.h"
#include "core/GameManager.h"
#include "engine/object/Random.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

squidCont::squidCont() {
    protocol.death = DeathForm::vitalPart;
    protocol.strikeTime = PunchTime;
    protocol.rearmTime = RearmTime;
    protocol.speedFactors({DifficultySpeed[0], DifficultySpeed[1], DifficultySpeed[2]});
}

// ---- Contract ------------------------------------------------------------------------------------

eng::RigidBody2D* squidCont::pick(const std::vector<eng::Ref<eng::RigidBody2D>>& set) const {
    // A set the template left empty answers the head rather than nothing.
    if (set.empty()) return head.get();
    // The upper bound must be exclusive: with 4 segments the draw is 0 to 3, so the index stays
    // inside the set.
    return set[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(set.size())))].get();
}

body::grabAbility* squidCont::getGrab(int) { return grab[0].get(); }

core::ROBOTLIFE_CLASS* squidCont::getRobotLife() { return rl.get(); }

// ---- Physics step ----------------------------------------------------------------------------------

void squidCont::FixedUpdate() {
    protocolStep();
    if (!readyToFight) return;
    // A stick with no sideways part matches neither test, so the eye keeps the side it last had.
    if (dirPlayer.x > 0.f) setEyeFacing(true);
    else if (dirPlayer.x < 0.f) setEyeFacing(false);
}

void squidCont::setEyeFacing(bool right) {
    if (eng::render::SpriteRenderer* eye = spEye.get()) faceEye(*eye, EyeAt, right);
}

// ---- Losses and death -------------------------------------------------------------------------------

void squidCont::loseHead() {
    if (!blocksDestroyed(headPr.get(), EyeBlocks)) return;
    if (eng::render::SpriteRenderer* eye = spEye.get()) eye->setEnabled(false);
}

void squidCont::loseMainPart() {
    if (!isAlive()) return;
    --numMainPart;
    // The count still falls after the match is over, but the death is then withheld.
    if (numMainPart >= 1 || core::GameManager::matchOver(engine())) return;
    vitalPartDeath();
}

// Never below zero: a negative speed would turn the drive around.
void squidCont::reduceSpeed() { speed = std::max(0.f, speed - SpeedLoss); }

void squidCont::onDeath() {
    creatureCont::onDeath();
    for (const auto& m : moves)
        if (eng::Component* c = m.get()) c->setEnabled(false);
    // A dead squid holds nothing.
    if (body::grabAbility* g = grab[0].get()) g->removeGrab();
}

void squidCont::hideOnVitalDeath() {
    if (eng::render::SpriteRenderer* eye = spEye.get()) eye->setEnabled(false);
}

}  // namespace characters

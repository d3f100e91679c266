/*
 * Carries a beam from lighting to switching off, with laserOn as its state. For a trace,
 * prepareTrace copies the current settings into the tracer's view, and ageBeam then moves the beam
 * along its curve. Line and tip are fetched through their refs at each use, and switchOff hides
 * the tip without touching the line.
 */
#include "weapons/beams/BeamEmitter.h"

#include "core/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"

namespace weapons::beams {

void BeamEmitter::lightBeam(float volume) {
    laserOn = true;
    if (eng::render::LineRenderer* line = laserLine.get()) line->gameObject().SetActive(true);
    core::SoundManager::playOnce(laserSFX, volume);
}

void BeamEmitter::prepareTrace(eng::RigidBody2D* body, core::ROBOTCONT_CLASS* owner) {
    beam.layerLaser = layerLaser;
    beam.layerLaserMirror = layerLaserMirror;
    beam.line = laserLine.get();
    beam.tip = explosion.get();
    beam.body = body;
    beam.owner = owner;
    beam.knockback = knockback;
}

void BeamEmitter::ageBeam(eng::RigidBody2D* body, float step, float widthShare) {
    if (body) body->setAngularDrag(BeamAngularDamping);
    // The age moves before the curve is read: from 0 with a step of 0.02, the first width comes
    // from 0.02. A curve value of 0.5 with a share of 0.4 gives 0.2.
    i += step;
    // The same width at both ends: the multiplier over the line's flat curve (no new curve).
    if (eng::render::LineRenderer* line = laserLine.get()) line->setWidthMultiplier(forceGraf.Evaluate(i) * widthShare);
}

void BeamEmitter::switchOff() {
    laserOn = false;
    hideTip();
}

void BeamEmitter::hideTip() {
    if (eng::GameObject* tip = explosion.get()) tip->SetActive(false);
}

void BeamEmitter::destroyTip() {
    if (eng::GameObject* tip = explosion.get()) eng::Destroy(tip);
}

}  // namespace weapons::beams

/*
 * Turns a tuft by the sum of three angles: the rest angle read at the start, a sine sway and a
 * smoothed bend. The trigger callbacks only set the count of bodies inside and the bend to aim
 * for; the frame update eases toward that bend and writes the rotation. Awake has to run first,
 * since the callbacks use the transform it stores.
 */
#include "world/GrassWind2D.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace world {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}  // namespace

void GrassWind2D::Awake() {
    ownTransform = &transform();
    pivot = visualPivot ? visualPivot : eng::Ref<eng::GameObject>(&gameObject());
    baseAngle = pivot->transform().localRotation();
    // Each tuft's own number, spread round the circle.
    const double m = std::fmod(static_cast<double>(gameObject().id()) * static_cast<double>(PhaseStep),
                               static_cast<double>(kTwoPi));
    // With the default 0.35, an id of 10 gives 6.18 and a phase of about 2.16 radians. A negative
    // remainder becomes 0.
    phase = phaseVariation * eng::Mathf::Clamp(static_cast<float>(m), 0.f, kTwoPi);
}

void GrassWind2D::Update() {
    const float s = std::sin(phase + eng::Time::time() * windSpeed);
    const float target = insideCount > 0 ? targetBend : 0.f;
    // The exponential closes the same share of the gap over a given time at any frame rate: about
    // 0.14 for returnSpeed 9 and a 1/60 s frame.
    const float k = eng::Mathf::Clamp01(1.f - std::exp(-returnSpeed * eng::Time::deltaTime()));
    currentBend += (target - currentBend) * k;
    if (eng::GameObject* p = pivot.get()) p->transform().setLocalRotation(windAngle * s + baseAngle + currentBend);
}

bool GrassWind2D::isInteractionLayer(int layer) const { return eng::LayerMask::Contains(interactionLayers, layer); }

void GrassWind2D::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !isInteractionLayer(other->gameObject().layer())) return;
    ++insideCount;
    bendAway(other);
}

void GrassWind2D::OnTriggerStay2D(eng::Collider2D* other) {
    if (!other || !isInteractionLayer(other->gameObject().layer())) return;
    bendAway(other);
}

void GrassWind2D::OnTriggerExit2D(eng::Collider2D* other) {
    if (!other || !isInteractionLayer(other->gameObject().layer())) return;
    // An exit with no counted entry must not push the count below 0, or the next entry would not
    // bring the lean back.
    insideCount = std::max(0, insideCount - 1);
}

void GrassWind2D::bendAway(eng::Collider2D* other) {
    if (!other) return;
    const float dx = ownTransform->position().x - other->transform().position().x;
    if (std::abs(dx) <= CentreDeadZone) return;
    // A tuft right of the body leans right (clockwise), one left of it leans left: away from it.
    targetBend = dx >= 0.f ? -bendAngle : bendAngle;
}

}  // namespace world

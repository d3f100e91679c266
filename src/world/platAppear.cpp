/*
 * Cycles a platform through four phases, with t as the shared progress that each phase resets to 0
 * when it ends. The waiting phases advance t by a random walk, the fades by a fixed step that also
 * drives the sprite's alpha.
 */
#include "world/platAppear.h"

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

void platAppear::Awake() {
    if (!sp) sp = GetComponent<eng::render::SpriteRenderer>();
    if (!bc) bc = GetComponent<eng::BoxCollider2D>();
}

// At the default speed a step lies between -0.02 and 0.025, averaging 0.0025, so a wait lasts very
// roughly 400 steps and t may dip below 0.
float platAppear::randomStep() const { return eng::Random::Range(-speedAnim, speedAnim + WalkDrift); }

void platAppear::setAlpha(float a) {
    if (!sp) return;
    eng::Color c = sp->color();
    c.a = a;
    sp->setColor(c);
}

void platAppear::FixedUpdate() {
    switch (state) {
        case PlatformPhase::On:
            t += randomStep();
            if (t >= 1.f) {
                state = PlatformPhase::Disappearing;
                t = 0.f;
                if (sp) sp->setColor(colOff);
            }
            break;
        case PlatformPhase::Disappearing:
            // At 0.02 a step, a fade takes about 50 steps.
            t += speedAnim;
            setAlpha(removeAnim.Evaluate(t));
            if (t >= 1.f) {
                state = PlatformPhase::Off;
                if (bc) bc->setEnabled(false);
                t = 0.f;
            }
            break;
        case PlatformPhase::Off:
            t += randomStep();
            if (t >= 1.f) {
                state = PlatformPhase::Appearing;
                t = 0.f;
                // Alpha starts at 0 so the platform does not flash before the first fade step.
                if (sp) sp->setColor({colOn.r, colOn.g, colOn.b, 0.f});
            }
            break;
        case PlatformPhase::Appearing:
            t += speedAnim;
            setAlpha(appearAnim.Evaluate(t));
            if (t >= 1.f) {
                state = PlatformPhase::On;
                if (bc) bc->setEnabled(true);
                t = 0.f;
            }
            break;
    }
}

void platAppear::OnCollisionEnter2D(const eng::Collision2D&) {
    if (state == PlatformPhase::On) t += ContactNudge;
}

}  // namespace world

/*
 * Turns the visor with the owner's direction and hides it once its hits are used up.
 */
#include "robot/visorRobot.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotController.h"

namespace robot {

void visorRobot::Start() {
    eng::render::SpriteRenderer* s = sp.get();
    if (!s) return;
    // Must be read before face, which places the sprite at plus or minus this offset.
    visorOffsetX = s->transform().localPosition().x;
    // A robot that starts right of the centre looks left, toward it.
    face(s->transform().position().x > 0.f);
}

void visorRobot::FixedUpdate() {
    RobotController* c = rc.get();
    if (!c || !sp) return;
    // Between -0.1 and 0.1 neither branch runs and the last side stays.
    const float x = c->getDirection().x;
    if (x < -TurnDeadZone) face(true);
    else if (x > TurnDeadZone) face(false);
}

void visorRobot::face(bool left) {
    eng::render::SpriteRenderer* s = sp.get();
    if (!s) return;
    s->setFlipX(left);
    eng::Transform& t = s->transform();
    t.setLocalPosition({left ? -visorOffsetX : visorOffsetX, t.localPosition().y});
}

void visorRobot::BrockVisor() {
    // With 4 lives the fourth hit brings the count to 0 and hides the visor.
    --visorLife;
    if (visorLife <= 0)
        if (eng::render::SpriteRenderer* s = sp.get()) s->gameObject().SetActive(false);
}

}  // namespace robot

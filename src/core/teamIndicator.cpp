/*
 * Keeps a marker above a fighter: a repeating lookup finds the head's object, and Update places
 * the marker at its position plus a vertical offset. InitTeamIndic has to run first, since it
 * supplies the fighter and starts the lookup.
 */
#include "core/teamIndicator.h"

#include "core/ROBOTCONT_CLASS.h"
#include "core/Settings.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace core {

void teamIndicator::InitTeamIndic(ROBOTCONT_CLASS* fighter, const eng::Color& colour) {
    if (eng::render::SpriteRenderer* s = sp.get()) s->setColor(colour);
    rc = fighter;
    setEnabled(true);
    const std::string call(Settings::CallFollowHead);
    // Ends the lookup of an earlier InitTeamIndic, so a second call does not leave two running.
    CancelInvoke(call);
    InvokeRepeating(call, LookUpPeriod, LookUpPeriod, [this] { followHead(); });
}

void teamIndicator::followHead() {
    ROBOTCONT_CLASS* f = rc.get();
    if (!f) return;
    if (eng::RigidBody2D* head = f->getHead()) {
        // The lookup goes on after its first success, so a head that is replaced is followed from
        // the next period.
        followObj = &head->gameObject();
        init = true;
    }
}

void teamIndicator::Update() {
    if (!init) return;
    // A marker whose followed object is gone stays where it is.
    if (eng::GameObject* target = followObj.get()) transform().setPosition(target->transform().position() + eng::Vec2{0.f, height});
}

}  // namespace core

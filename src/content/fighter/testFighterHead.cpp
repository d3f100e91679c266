#include "content/fighter/testFighterHead.h"

#include "content/fighter/testFighterCont.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"

namespace content {

void testFighterHead::OnCollisionEnter2D(const eng::Collision2D& collision) {
    testFighterCont* self = owner.get();
    if (!self || !self->alive || !collision.gameObject) return;
    testFighterCont* other = collision.gameObject->GetComponentInParent<testFighterCont>();
    if (!other || other == self || !other->isPunching()) return;
    if (collision.relativeVelocity.magnitude() >= self->headHitSpeed) self->loseHead();
}

}  // namespace content

/*
 * Passes collisions of the head to the owning fighter's takeBlow, marked as head blows.
 */
#include "content/fighter/testFighterHead.h"

#include "content/fighter/testFighterCont.h"

namespace content {

void testFighterHead::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (testFighterCont* self = owner.get()) self->takeBlow(collision, true);
}

}  // namespace content

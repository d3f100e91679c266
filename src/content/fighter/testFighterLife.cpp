/*
 * Applies a chosen colour set to the fighter's sprites and shifts their drawing order by player
 * slot. setRobotColor must run before initColor, because without a chosen set the painting is
 * skipped and only the order changes.
 */
#include "content/fighter/testFighterLife.h"

#include "core/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

std::vector<eng::RigidBody2D*> testFighterLife::getAllRb() { return gameObject().GetComponentsInChildren<eng::RigidBody2D>(true); }

void testFighterLife::setRobotColor(int index) {
    const int checked = core::ROBOT_COLOR::checkedIndex(index, colSets.size());
    if (checked != index && checked >= 0)
        eng::Log::Warn("testFighterLife: colour set ", index, " is not one of ", colSets.size(), "; set 0");
    rb_Col = checked;
}

// Points into colSets, so the result is valid only while that list is left unchanged.
const core::ROBOT_COLOR* testFighterLife::getRobotColor() { return rb_Col >= 0 ? &colSets[rb_Col] : nullptr; }

void testFighterLife::initColor(int slot, int step) {
    if (const core::ROBOT_COLOR* c = getRobotColor()) {
        auto paint = [](std::vector<eng::Ref<eng::render::SpriteRenderer>>& list, const eng::Color& colour) {
            for (auto& r : list)
                if (r) r->setColor(colour);
        };
        paint(Tete, c->Tete);
        paint(corps, c->corps);
        paint(jambe, c->jambe);
        paint(main, c->main);
    }
    // Adds to the present order, so a second call shifts the sprites again. With slot 2 and step
    // 10 the orders 2, 3 and 4 become 22, 23 and 24, which keeps the fighter's own layering.
    for (eng::render::SpriteRenderer* r : gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>(true))
        r->setSortingOrder(r->sortingOrder() + slot * step);
}

}  // namespace content

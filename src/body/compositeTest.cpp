/*
 * Recounts the collider's shapes each frame and writes the results into whichever labels are set;
 * without a collider both counts show 0.
 */
#include "body/compositeTest.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"

namespace body {

void compositeTest::Update() {
    const eng::Collider2D* c = cc.get();
    int shapes = 0, paths = 0;
    if (c) {
        for (const eng::ColliderShape& s : c->shapes()) {
            ++shapes;
            // An open segment chain is a shape but no outline: one closed loop plus one open chain
            // gives 2 and 1.
            if (s.kind != eng::ColliderShape::Kind::Segments || s.loop) ++paths;
        }
    }
    if (eng::ui::Text* t = errorText.get()) t->text = !c ? "no collider" : (c->hasSimulation() ? "None" : "not simulated");
    if (eng::ui::Text* t = shapeText.get()) t->text = std::to_string(shapes);
    if (eng::ui::Text* t = pathText.get()) t->text = std::to_string(paths);
}

}  // namespace body

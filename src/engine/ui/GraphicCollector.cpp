/*
 * Flattens a canvas's active objects into a list in drawing order, each entry carrying the state
 * gathered from its ancestors. The state is passed down by value, so what an object adds reaches
 * its own entries and its descendants but not its siblings. On each object the components that
 * change the state are read before any entry is written.
 */
#include "engine/ui/GraphicCollector.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/StaticLayer.h"

namespace eng::ui {

namespace {
Rect visualBounds(const RectTransform& rt, const Affine2& visual) {
    auto c = rt.GetWorldCorners();
    Vec2 mn = visual.apply(c[0]), mx = mn;
    for (Vec2 p : c) {
        p = visual.apply(p);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}
}  // namespace

// Entries are appended; out is not cleared first.
void GraphicCollector::collect(Canvas& canvas, std::vector<GraphicNode>& out) {
    if (!canvas.isActiveAndEnabled()) return;
    visit(canvas.gameObject(), GraphicNode{}, out);
}

void GraphicCollector::visit(GameObject& go, GraphicNode state, std::vector<GraphicNode>& out) {
    if (!go.activeInHierarchy() || go.isDestroying()) return;
    for (const auto& c : go.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            state.alpha *= std::clamp(g->alpha, 0.f, 1.f);
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        } else if (auto* l = dynamic_cast<StaticLayer*>(c.get())) {
            // The nearest layer decides: an inner one with holdsStill off ends the effect for its
            // subtree.
            state.staticLayer = l->holdsStill;
        } else if (auto* s = dynamic_cast<Selectable*>(c.get())) {
            float f = s->visualScale();
            if (f != 1.f) {
                Vec2 p = go.transform().position();
                // Scales about the object's position: with p.x = 100 and f = 0.9 the shift is 10,
                // and 100 * 0.9 + 10 leaves p where it was.
                state.visual = state.visual * Affine2::TRS(p - p * f, 0.f, {f, f});
            }
        }
    }
    RectTransform* rt = RectTransform::Of(go);
    if (rt && go.GetComponent<RectMask2D>() && go.GetComponent<RectMask2D>()->isActiveAndEnabled()) {
        // Taken after the loop above, so the clip follows this object's own scale too.
        Rect r = visualBounds(*rt, state.visual);
        // The first mask replaces the default zero rectangle, since intersecting with that would
        // clip everything away.
        state.clip = state.clipped ? state.clip.Intersect(r) : r;
        state.clipped = true;
    }
    for (const auto& c : go.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        GraphicNode n = state;
        n.graphic = g;
        out.push_back(n);
    }
    for (const auto& c : go.components()) {
        auto* r = dynamic_cast<render::Renderer*>(c.get());
        if (!r || !r->isActiveAndEnabled()) continue;
        GraphicNode n = state;
        n.renderer = r;
        out.push_back(n);
    }
    for (Transform* child : go.transform().children()) visit(child->gameObject(), state, out);
}

}  // namespace eng::ui

/*
 * Turns a list of control points into a filled mesh, an outline and, if wanted, a collider path.
 * Changes to the points, and the collider switch, go through rebuild(), which finds or adds the
 * sibling components and refills them from the stored points. Colour, width and order setters
 * store their value and pass it straight to a renderer that already exists, without cutting the
 * shape again.
 */
#include "engine/render/SplineShape2D.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonDecomposer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace eng::render {

namespace {
// The fill is cut into convex pieces first; each piece is a fan of triangles.
constexpr int kPieceVertices = 8;
}

Vec2 SplineShape2D::getPosition(int index) const {
    return index >= 0 && index < pointCount() ? points_[static_cast<size_t>(index)] : Vec2{};
}

bool SplineShape2D::inRange(int index, const char* what) const {
    if (index >= 0 && index < pointCount()) return true;
    Log::Warn("SplineShape2D: ", what, " point ", index, " outside 0..", pointCount() - 1);
    return false;
}

void SplineShape2D::setPosition(int index, Vec2 p) {
    if (!inRange(index, "set")) return;
    points_[static_cast<size_t>(index)] = p;
    rebuild();
}

void SplineShape2D::insertPointAt(int index, Vec2 p) {
    if (index < 0 || index > pointCount()) {
        Log::Warn("SplineShape2D: insert at ", index, " outside 0..", pointCount());
        return;
    }
    // An index equal to pointCount() is the end iterator, so the point is appended.
    points_.insert(points_.begin() + index, p);
    rebuild();
}

void SplineShape2D::removePointAt(int index) {
    if (!inRange(index, "remove")) return;
    if (pointCount() <= MinPoints) {
        Log::Warn("SplineShape2D: a loop keeps at least ", MinPoints, " points");
        return;
    }
    points_.erase(points_.begin() + index);
    rebuild();
}

// Takes a list of any length: with fewer than MinPoints points, rebuild() empties the fill, the
// edge and a following collider.
void SplineShape2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    rebuild();
}

void SplineShape2D::setColliderFollows(bool on) {
    colliderFollows_ = on;
    rebuild();
}

void SplineShape2D::setFillColor(const Color& c) {
    fillColor_ = c;
    // Before the first rebuild there is no renderer yet; the stored colour is applied then.
    if (fill_) fill_->setColor(c);
}

void SplineShape2D::setEdgeColor(const Color& c) {
    edgeColor_ = c;
    if (edge_) edge_->setColors(c, c);
}

void SplineShape2D::setEdgeWidth(float w) {
    edgeWidth_ = w;
    if (edge_) edge_->setWidth(w, w);
}

void SplineShape2D::setSortingOrder(int order) {
    sortingOrder_ = order;
    if (fill_) fill_->setSortingOrder(order);
    if (edge_) edge_->setSortingOrder(order + 1);
}

void SplineShape2D::Awake() { rebuild(); }

void SplineShape2D::rebuild() {
    GameObject& go = gameObject();
    if (!fill_) {
        fill_ = go.GetComponent<MeshRenderer>();
        if (!fill_) fill_ = go.AddComponent<MeshRenderer>();
        // Set once, when the renderer is first found or added; later rebuilds refill this same
        // mesh object.
        fill_->setMesh(mesh_);
    }
    if (!edge_) {
        edge_ = go.GetComponent<LineRenderer>();
        if (!edge_) edge_ = go.AddComponent<LineRenderer>();
        // The points are in the object's space, so the line must not read them as world positions.
        edge_->setUseWorldSpace(false);
        edge_->setLoop(true);
    }
    fill_->setColor(fillColor_);
    fill_->setSortingOrder(sortingOrder_);
    edge_->setColors(edgeColor_, edgeColor_);
    edge_->setWidth(edgeWidth_, edgeWidth_);
    edge_->setSortingOrder(sortingOrder_ + 1);

    const bool loop = pointCount() >= MinPoints;
    mesh_->Clear();
    if (loop) {
        for (const std::vector<Vec2>& piece : PolygonDecomposer::Decompose(points_, kPieceVertices)) {
            // Indices count over the whole mesh, so each piece starts at the vertices already
            // there. A four-point piece at base 8 gives the fan (8, 9, 10), (8, 10, 11).
            const int base = static_cast<int>(mesh_->vertices.size());
            mesh_->vertices.insert(mesh_->vertices.end(), piece.begin(), piece.end());
            for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i)
                mesh_->triangles.insert(mesh_->triangles.end(), {base, base + i, base + i + 1});
        }
    }
    edge_->SetPositions(loop ? points_ : std::vector<Vec2>{});

    if (colliderFollows_) {
        if (!collider_) {
            collider_ = go.GetComponent<PolygonCollider2D>();
            if (!collider_) collider_ = go.AddComponent<PolygonCollider2D>();
        }
        collider_->setPathCount(loop ? 1 : 0);
        if (loop) collider_->SetPath(0, points_);
    } else if (collider_) {
        // No longer following: the collider stays on the object, with no paths.
        collider_->setPathCount(0);
    }
}

}  // namespace eng::render

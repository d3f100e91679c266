/*
 * Keeps outlines as editable paths and turns them into convex pieces for the physics shapes. Path
 * edits only mark the pieces dirty and report a shape change; the splitting waits until pieces are
 * next asked for. New code that alters paths_ must do both, or stale pieces stay in use.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PolygonDecomposer.h"

namespace eng {

PolygonCollider2D::PolygonCollider2D() {
    // The default outline: a unit pentagon.
    CreatePrimitive(5, {1.f, 1.f});
}

void PolygonCollider2D::setPathCount(int n) {
    if (n < 0) n = 0;
    paths_.resize(static_cast<size_t>(n));
    piecesDirty_ = true;
    shapeChanged();
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int i) const {
    // Static, so the reference returned for a bad index stays valid.
    static const std::vector<Vec2> empty;
    if (i < 0 || i >= pathCount()) return empty;
    return paths_[static_cast<size_t>(i)];
}

void PolygonCollider2D::SetPath(int i, std::vector<Vec2> points) {
    if (i < 0) {
        Log::Warn("PolygonCollider2D: path index ", i, " ignored");
        return;
    }
    // Skipped indices become empty paths: setting path 3 when only path 0 exists leaves 1 and 2
    // empty, and decompose passes over them.
    if (i >= pathCount()) paths_.resize(static_cast<size_t>(i) + 1);
    paths_[static_cast<size_t>(i)] = std::move(points);
    piecesDirty_ = true;
    shapeChanged();
}

void PolygonCollider2D::CreatePrimitive(int sides, Vec2 scale, Vec2 off) {
    if (sides < 3) sides = 3;
    std::vector<Vec2> pts;
    for (int k = 0; k < sides; ++k) {
        // Starts at the top and goes counterclockwise; four sides at scale 1 give (0, 0.5), (-0.5,
        // 0), (0, -0.5), (0.5, 0).
        float a = Mathf::PI * 0.5f + 2.f * Mathf::PI * static_cast<float>(k) / static_cast<float>(sides);
        pts.push_back(off + Vec2{std::cos(a) * 0.5f * scale.x, std::sin(a) * 0.5f * scale.y});
    }
    paths_.assign(1, std::move(pts));
    piecesDirty_ = true;
    shapeChanged();
}

// Const yet refills the cached pieces, so readers call it before touching pieces_.
void PolygonCollider2D::decompose() const {
    if (!piecesDirty_) return;
    pieces_.clear();
    for (const auto& path : paths_) {
        if (path.size() < 3) continue;
        auto parts = PolygonDecomposer::Decompose(path, 8);
        if (parts.empty()) Log::Warn("a polygon outline of ", path.size(), " points has no area and is left out");
        for (auto& p : parts) pieces_.push_back(std::move(p));
    }
    piecesDirty_ = false;
}

int PolygonCollider2D::pieceCount() const {
    decompose();
    return static_cast<int>(pieces_.size());
}

void PolygonCollider2D::buildShapes(ShapeList& out) const {
    decompose();
    // The offset is added here and not stored in the pieces, so a new offset needs no new
    // splitting.
    Vec2 o = offset();
    for (const auto& piece : pieces_) {
        ColliderShape& s = out.add(ColliderShape::Kind::Polygon);
        for (Vec2 p : piece) s.points.push_back(p + o);
    }
}

void PolygonCollider2D::visitOutline(const OutlineSink& sink) const {
    decompose();
    const Vec2 o = offset();
    // Reports the corners of the pieces, not of the paths, so a corner shared by two pieces
    // arrives twice.
    for (const auto& piece : pieces_)
        for (Vec2 p : piece) sink.corner(sink.context, p + o);
}

}  // namespace eng

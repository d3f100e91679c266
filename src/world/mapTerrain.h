#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
namespace render {
class SplineShape2D;
class TextMesh;
}  // namespace render
}  // namespace eng

namespace world {

// Edits a terrain shape with the mouse: a press away from every point adds one on the 0.2 grid
// into the segment that spans it, a press on a point and a release without moving removes it,
// a press on a point and a move drags it, and the drop lines it up with its neighbours. A marker
// shows the point under the pointer; every point carries a label with its index and coordinates.
// A development tool: only a run started to edit terrain carries it.
class mapTerrain : public eng::Component {
public:
    // The grid points snap to, and how close a dropped point's x or y must be to a neighbour's
    // to take it.
    static constexpr float Grid = 0.2f;
    static constexpr float LineUpDistance = 0.4f;
    // A point is picked within sqrt(orthographic size / PickDivisor) units of the pointer.
    static constexpr float PickDivisor = 13.f;
    // A release this close to the press (squared, in screen pixels) did not move.
    static constexpr float StillSquared = 0.1f;
    static constexpr int LabelOrder = 50;
    static constexpr float LabelRise = 0.1f;
    // A loop keeps at least this many points (fewer would leave no shape).
    static constexpr int MinPoints = 3;

    // The terrain shape being edited.
    eng::Ref<eng::render::SplineShape2D> map;
    // The loop of control points, taken from `map` at start.
    eng::Ref<eng::render::SplineShape2D> spline;
    // One label per point; label 0 is the template, the others are copies of it under its parent.
    std::vector<eng::Ref<eng::render::TextMesh>> texPoint;
    eng::Ref<eng::render::TextMesh> textPointBase;
    // The marker on the point under the pointer.
    eng::Ref<eng::GameObject> point;
    int index = -1;
    eng::Vec2 worldToSpline{};
    eng::Vec2 mouseDown{};
    eng::Vec2 mouseUp{};
    eng::Vec2 snappedPoint{};

    void Start() override;
    void Update() override;

    // Adds a point at a world position as a press away from every point does, then marks the
    // nearest point.
    void setPointProcedural(eng::Vec2 position);
    // Inserts a point at a position in the shape's space, snapped to the grid.
    void addPointProcedural(eng::Vec2 position);

    // The point within the pick radius nearest to q (the shape's space), or -1.
    int detectNearPoint(eng::Vec2 q) const;
    // The index a point at q would take: the second point of the nearest segment whose ends are
    // both nearer to q than to each other, or -1 when no segment spans q.
    int detectNearPointAdd(eng::Vec2 q) const;
    // Each coordinate to the nearest grid line, halves to the even one.
    static eng::Vec2 snap(eng::Vec2 p);
    // A world point in the shape's space.
    eng::Vec2 toSpline(eng::Vec2 world) const;
    // The squared pick radius, from the match camera's orthographic size.
    float pickRadiusSquared() const;

    void addPoint();
    void setPosPoint();
    void endSetPosition();
    void setTextPoint();
    void destroyText();

    // The loop as a map builder takes an outline: "{{x, y}, {x, y}, ...}".
    std::string loopText() const;

    void OnDestroy() override;

private:
    eng::Vec2 pointerScreen() const;
    eng::Vec2 screenToWorld(eng::Vec2 screen) const;
    void showMarker(eng::Vec2 splinePoint);
    void hideMarker();
    void removePoint(int i);
    void placeLabel(int i);
    eng::render::TextMesh* copyLabel(const eng::render::TextMesh& base);
};

}  // namespace world

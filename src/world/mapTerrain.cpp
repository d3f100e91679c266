/*
 * Turns mouse input into edits of a spline's control points and keeps a label beside the points as
 * they change. Each Update takes the pointer from window pixels through screen and world space
 * into the shape's own space, where picking and snapping work. A press stores the picked point in
 * index, and later frames use it to drag, drop or remove that point. Labels match points by their
 * place in texPoint, so an insertion or removal is followed by destroyText and then setTextPoint.
 * When the component is destroyed, the loop is logged as C++ literals.
 */
#include "world/mapTerrain.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/cam.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SplineShape2D.h"
#include "engine/render/TextMesh.h"

namespace world {

namespace {

// Below this product of segment length and distance to its start, detectNearPointAdd skips the
// division by length and keeps the plain distance.
constexpr double kDegenerate = 1e-15;
// Used when no camera says how far the view reaches.
constexpr float kFallbackOrthographicSize = 10.f;

// Coordinates are written to this many decimals (grid points come out as 5.2, not 5.2000003).
constexpr float kWrittenDecimals = 10000.f;

// A coordinate as C++ source takes it: "1.2f", "-3.f".
void appendFloatLiteral(std::string& out, float v) {
    char buf[32];
    const float rounded = std::round(v * kWrittenDecimals) / kWrittenDecimals;
    // The end bound holds back two bytes for the '.' and 'f' added below. The zero test turns -0
    // into 0, so no "-0.f" is written.
    auto [end, err] = std::to_chars(buf, buf + sizeof buf - 2, rounded == 0.f ? 0.f : rounded);
    if (err != std::errc{}) end = buf;
    bool point = false;
    // An exponent also makes a valid float literal, so "1e+05" gets just the 'f', while "-3" has
    // neither mark and becomes "-3.f".
    for (const char* c = buf; c != end; ++c) point = point || *c == '.' || *c == 'e';
    if (!point) *end++ = '.';
    *end++ = 'f';
    out.append(buf, end);
}

}  // namespace

void mapTerrain::Start() {
    // The other methods read spline, not map; if it is null, Update returns at once and no edit
    // can begin.
    spline = map;
    if (!spline) {
        eng::Log::Error("mapTerrain on '", gameObject().name(), "': no terrain shape to edit");
        return;
    }
    spline->setColliderFollows(true);
    setTextPoint();
}

// ---- Pointer handling ---------------------------------------------------------------------------

eng::Vec2 mapTerrain::pointerScreen() const {
    // Window pixels (y down) to screen points (y up).
    const eng::Vec2 window = eng::Input::pointers().mouse().position;
    const eng::render::Camera* camera = eng::render::Camera::main();
    // With a height of 1080, window y 100 becomes 980. Without a camera y is merely negated, which
    // still leaves the press-to-release distance correct.
    const float height = camera ? static_cast<float>(camera->pixelHeight()) : 0.f;
    return {window.x, height - window.y};
}

eng::Vec2 mapTerrain::screenToWorld(eng::Vec2 screen) const {
    const eng::render::Camera* camera = eng::render::Camera::main();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

// Undoes the scale and offset on each axis: with position 10 and scale 2, world 14 gives 7 - 5 =
// 2. Both scale components must be non-zero.
eng::Vec2 mapTerrain::toSpline(eng::Vec2 w) const {
    const eng::Vec2 o = transform().position();
    const eng::Vec2 s = transform().localScale();
    return {w.x / s.x - o.x / s.x, w.y / s.y - o.y / s.y};
}

// The order is press, then drag or hover, then release, so the release sees the index and
// snappedPoint that the earlier steps of the gesture left.
void mapTerrain::Update() {
    if (!spline) return;
    const eng::Pointers& pointers = eng::Input::pointers();
    const eng::MouseButton primary = eng::MouseButton::Left;

    if (pointers.wasPressedThisFrame(primary)) {
        hideMarker();
        mouseDown = pointerScreen();
        worldToSpline = toSpline(screenToWorld(mouseDown));
        index = detectNearPoint(worldToSpline);
        // index stays -1 after an insertion, so the new point does not follow the pointer until it
        // is pressed again.
        if (index == -1) addPoint();
    }

    if (!pointers.isHeld(primary)) {
        worldToSpline = toSpline(screenToWorld(pointerScreen()));
        const int near = detectNearPoint(worldToSpline);
        if (near != -1) showMarker(spline->getPosition(near));
        else hideMarker();
    } else if (index != -1) {
        setPosPoint();
    }

    if (pointers.wasReleasedThisFrame(primary)) {
        mouseUp = pointerScreen();
        // The limit is squared: a shift of 0.3 pixels gives 0.09 and counts as still, while one
        // whole pixel gives 1 and counts as a drag.
        if ((mouseDown - mouseUp).sqrMagnitude() < StillSquared) {
            if (index != -1) removePoint(index);
        } else {
            endSetPosition();
        }
    }
}

void mapTerrain::removePoint(int i) {
    // A loop of three keeps its points: fewer would leave no shape.
    if (i < 0 || i >= spline->pointCount() || spline->pointCount() <= MinPoints) return;
    // Later points move down one index, so the labels have to be rebuilt, not just the removed one
    // dropped.
    spline->removePointAt(i);
    destroyText();
    setTextPoint();
}

// ---- Picking ------------------------------------------------------------------------------------

float mapTerrain::pickRadiusSquared() const {
    // Size comes from the match camera, else the main camera, else the fallback. A size of 10
    // gives 10 / 13 = 0.77, to be compared with squared distances, so the reach is about 0.88
    // units.
    float size = kFallbackOrthographicSize;
    const core::cam* match = core::cam::Instance.get();
    if (match && match->camera1) size = match->camera1->orthographicSize();
    else if (const eng::render::Camera* main = eng::render::Camera::main()) size = main->orthographicSize();
    return size / PickDivisor;
}

int mapTerrain::detectNearPoint(eng::Vec2 q) const {
    if (!spline) return -1;
    const float radius = pickRadiusSquared();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < spline->pointCount(); ++i) {
        const float d = (spline->getPosition(i) - q).sqrMagnitude();
        // Both comparisons are strict: a point exactly on the radius is missed, and of two
        // coinciding points the lower index wins.
        if (d < radius && d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Measures the distance from q to the line through each segment, then accepts only segments that
// span q. For a = (0, 0), n = (4, 0) and q = (1, 1) the distance is 4 / 4 = 1, and the squared end
// distances 2 and 10 are both below 16, so n's index is a candidate.
int mapTerrain::detectNearPointAdd(eng::Vec2 q) const {
    if (!spline) return -1;
    const int count = spline->pointCount();
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i) {
        const eng::Vec2 a = spline->getPosition(i);
        const eng::Vec2 n = spline->getPosition((i + 1) % count);
        const double m = (n - a).sqrMagnitude();
        const double o = (a - q).sqrMagnitude();
        double dist = std::sqrt(o);
        // A zero-length segment keeps the plain distance here and then fails the span test, as no
        // squared distance is below 0.
        if (std::sqrt(m * o) >= kDegenerate)
            dist = std::fabs(double(n.y - a.y) * double(a.x - q.x) - double(n.x - a.x) * double(a.y - q.y)) / std::sqrt(m);
        // If q lies exactly on one end, its distance to the other equals the segment length and
        // the strict test fails, so this segment takes no duplicate of its own end.
        if (dist < bestDistance && o < m && double((n - q).sqrMagnitude()) < m) {
            bestDistance = dist;
            // The closing segment, from the last point to the first, yields 0.
            best = (i + 1) % count;
        }
    }
    return best;
}

// Works in whole grid steps: 5.27 / 0.2 is 26.35, which rounds to 26 and returns 5.2.
eng::Vec2 mapTerrain::snap(eng::Vec2 p) {
    // nearbyint rounds halves to the even whole number.
    return {std::nearbyint(p.x / Grid) * Grid, std::nearbyint(p.y / Grid) * Grid};
}

// ---- Editing ------------------------------------------------------------------------------------

void mapTerrain::addPoint() {
    // Snapping comes before the search, so the segment is chosen for the place where the point
    // will really lie. The caller must have set worldToSpline.
    snappedPoint = snap(worldToSpline);
    const int i = detectNearPointAdd(snappedPoint);
    if (i < 0) return;
    spline->insertPointAt(i, snappedPoint);
    // This must precede setTextPoint, which clears texPoint and with it the references needed to
    // destroy the old copies.
    destroyText();
    setTextPoint();
}

void mapTerrain::setPosPoint() {
    worldToSpline = toSpline(screenToWorld(pointerScreen()));
    // endSetPosition reads this value on release, so the drop starts from the last dragged
    // position.
    snappedPoint = snap(worldToSpline);
    // A point removed meanwhile is no longer dragged.
    if (index != -1 && index < spline->pointCount()) spline->setPosition(index, snappedPoint);
    destroyText();
    setTextPoint();
}

void mapTerrain::endSetPosition() {
    const int count = spline->pointCount();
    if (index == -1 || index >= count) return;
    spline->setPosition(index, snappedPoint);
    // The points form a loop, so the neighbours wrap: with five points, index 0 lies between 4 and
    // 1.
    const int prev = index - 1 < 0 ? count - 1 : index - 1;
    const int next = index == count - 1 ? 0 : index + 1;
    const eng::Vec2 self = spline->getPosition(index);
    eng::Vec2 result = snappedPoint;
    // Both neighbours are compared with the dropped position, not with the partly adjusted result,
    // and x and y are settled separately. If both are in range on an axis, next wins: a drop at x
    // 5.0 between 4.8 and 5.2 ends at 5.2.
    for (int neighbour : {prev, next}) {
        const eng::Vec2 p = spline->getPosition(neighbour);
        if (std::fabs(p.x - self.x) < LineUpDistance) result.x = p.x;
        if (std::fabs(p.y - self.y) < LineUpDistance) result.y = p.y;
    }
    spline->setPosition(index, result);
    // The number of points is unchanged, so moving this one label is enough.
    placeLabel(index);
}

void mapTerrain::setPointProcedural(eng::Vec2 position) {
    if (!spline) return;
    hideMarker();
    mouseDown = position;
    worldToSpline = toSpline(position);
    index = detectNearPoint(worldToSpline);
    // Runs whatever detectNearPoint found, unlike a press in Update, which adds only when no point
    // is near.
    addPoint();
    worldToSpline = toSpline(position);
    // Searched again because the insertion may have added a nearer point and shifted the indices.
    const int near = detectNearPoint(worldToSpline);
    if (near != -1) showMarker(spline->getPosition(near));
    else hideMarker();
}

void mapTerrain::addPointProcedural(eng::Vec2 position) {
    if (!spline) return;
    // The position is already in the shape's space, so it is snapped without passing through
    // toSpline.
    snappedPoint = snap(position);
    const int i = detectNearPointAdd(snappedPoint);
    if (i >= 0) spline->insertPointAt(i, snappedPoint);
    destroyText();
    setTextPoint();
}

// ---- Marker and labels --------------------------------------------------------------------------

void mapTerrain::showMarker(eng::Vec2 splinePoint) {
    if (!point) return;
    // The coordinates are local, so the marker's parent must share the shape's space.
    point->transform().setLocalPosition(splinePoint);
    point->SetActive(true);
}

void mapTerrain::hideMarker() {
    if (point) point->SetActive(false);
}

// Copies the style property by property, so a further property set on the template has to be added
// here to reach the copies. Sorting order, position and text are filled in by setTextPoint and
// placeLabel.
eng::render::TextMesh* mapTerrain::copyLabel(const eng::render::TextMesh& base) {
    eng::GameObject* copy = eng::GameObject::Create(base.gameObject().name(), base.transform().parent());
    copy->setLayer(base.gameObject().layer());
    auto* label = copy->AddComponent<eng::render::TextMesh>();
    label->setColor(base.color());
    label->setCharacterSize(base.characterSize());
    label->setFontSize(base.fontSize());
    label->setBold(base.bold());
    label->setAnchor(base.anchor());
    label->setSortingLayerName(base.sortingLayerName());
    copy->transform().setLocalScale(base.transform().localScale());
    return label;
}

void mapTerrain::placeLabel(int i) {
    // Checks both lists, since labels and points can differ in number until the labels are
    // rebuilt.
    if (i < 0 || i >= static_cast<int>(texPoint.size()) || i >= spline->pointCount()) return;
    eng::render::TextMesh* label = texPoint[static_cast<size_t>(i)].get();
    if (!label) return;
    const eng::Vec2 p = spline->getPosition(i);
    label->transform().setLocalPosition(p + eng::Vec2{0.f, LabelRise});
    char text[64];
    std::snprintf(text, sizeof text, "%d: (%.2f, %.2f)", i, static_cast<double>(p.x), static_cast<double>(p.y));
    label->setText(text);
}

void mapTerrain::setTextPoint() {
    texPoint.clear();
    eng::render::TextMesh* base = textPointBase.get();
    if (!spline || !base) return;
    const int count = spline->pointCount();
    texPoint.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Slot 0 holds the template itself, so the first point needs no copy.
        eng::render::TextMesh* label = i == 0 ? base : copyLabel(*base);
        label->setSortingOrder(LabelOrder);
        texPoint.emplace_back(label);
        placeLabel(i);
    }
}

void mapTerrain::destroyText() {
    // Starts at 1 because slot 0 is the template, which the next setTextPoint copies from.
    for (size_t i = 1; i < texPoint.size(); ++i)
        if (eng::render::TextMesh* label = texPoint[i].get()) eng::Destroy(&label->gameObject());
    if (!texPoint.empty()) texPoint.resize(1);
}

// ---- The edited loop ----------------------------------------------------------------------------

std::string mapTerrain::loopText() const {
    std::string out = "{";
    if (spline)
        for (int i = 0; i < spline->pointCount(); ++i) {
            const eng::Vec2 p = spline->getPosition(i);
            out += i > 0 ? ", {" : "{";
            appendFloatLiteral(out, p.x);
            out += ", ";
            appendFloatLiteral(out, p.y);
            out += "}";
        }
    return out + "}";
}

void mapTerrain::OnDestroy() {
    // The edits live only in this run: the loop goes to the log, where a map builder can take it.
    // A warning, so that it prints while the game keeps its log quiet.
    if (spline)
        eng::Log::Warn("mapTerrain: the loop of '", gameObject().name(), "' (", spline->pointCount(),
                       " points): ", loopText());
}

}  // namespace world

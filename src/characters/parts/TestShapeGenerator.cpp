/*
 * Builds each shape from one table row: polygon makes the corner points, ShapeFactory turns them
 * into a sprite, and a child object shows it in the row's tint.
 */
#include "characters/parts/TestShapeGenerator.h"

#include <cmath>
#include <string>
#include <vector>

#include "characters/parts/ShapeFactory.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace characters::parts {

namespace {

struct TestShape {
    const char* name;
    int corners;
    float innerRatio;  // radius of every second corner (below 1: a star)
    eng::Color tint;
    eng::Color edge;
};

const TestShape kShapes[] = {
    {"triangle", 3, 1.f, eng::Color::FromBytes(240, 110, 90), eng::Color::FromBytes(110, 30, 20)},
    {"square", 4, 1.f, eng::Color::FromBytes(110, 200, 120), eng::Color::FromBytes(20, 80, 30)},
    {"hexagon", 6, 1.f, eng::Color::FromBytes(120, 150, 240), eng::Color::FromBytes(30, 40, 120)},
    {"star", 10, 0.45f, eng::Color::FromBytes(250, 210, 80), eng::Color::FromBytes(130, 90, 10)},
};

// Corners run counter-clockwise round (radius, radius), so with the table's ratios the coordinates
// stay between 0 and twice the radius. At radius 80 the star's odd corners lie 80 x 0.45 = 36
// pixels from the centre. The square's half step puts its first corner at 135 degrees instead of
// 90.
std::vector<eng::Vec2> polygon(const TestShape& s, float radius) {
    constexpr float kPi = 3.14159265f;
    std::vector<eng::Vec2> points;
    for (int i = 0; i < s.corners; ++i) {
        // Pointing up (a square stands on a side).
        const float a = kPi * 0.5f + 2.f * kPi * (i + (s.corners == 4 ? 0.5f : 0.f)) / s.corners;
        const float r = (i % 2 == 1) ? radius * s.innerRatio : radius;
        points.push_back({radius + r * std::cos(a), radius + r * std::sin(a)});
    }
    return points;
}

}  // namespace

void TestShapeGenerator::Start() {
    shapes_.clear();
    const float ppu = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
    float x = 0.f;
    for (const TestShape& s : kShapes) {
        eng::GameObject* shape = eng::GameObject::Create(s.name, &transform(), false);
        shape->transform().setLocalPosition({x, 0.f});
        auto* renderer = shape->AddComponent<eng::render::SpriteRenderer>(
            ShapeFactory::CreateSpriteFromPolygon(polygon(s, shapeSize * 0.5f), margin, s.edge, ppu));
        renderer->setColor(s.tint);
        shapes_.push_back(shape);
        // The default centres are 0, 2.2, 4.4 and 6.6; a shape is at most 160 / 100 = 1.6 units
        // wide, which leaves 0.6 or more between neighbours.
        x += spacing;
    }
}

}  // namespace characters::parts

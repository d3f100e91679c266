#pragma once
#include <vector>

#include "engine/object/Component.h"

namespace eng {
class GameObject;
}

namespace characters::parts {

// An authoring aid that shows what ShapeFactory makes: at its start it puts a row of test shapes
// (a triangle, a square, a hexagon and a star) under its object, each a polygon sprite with an
// edge band of `margin` pixels, tinted a colour of its own, `spacing` world units apart.
class TestShapeGenerator : public eng::Component {
public:
    int margin = 6;  // pixels
    float pixelsPerUnit = 100.f;
    float shapeSize = 160.f;  // pixels across
    float spacing = 2.2f;     // world units between centres

    void Start() override;

    const std::vector<eng::GameObject*>& shapes() const { return shapes_; }

private:
    std::vector<eng::GameObject*> shapes_;
};

}  // namespace characters::parts

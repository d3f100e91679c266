#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A circle (radius 0.5 by default). Under non-uniform scale the radius takes the larger axis.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void buildShapes(ShapeList& out) const override;
    void visitOutline(const OutlineSink& sink) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng

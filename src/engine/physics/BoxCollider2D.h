#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// An axis-aligned box in its object's frame (size 1 x 1 by default).
class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

protected:
    void buildShapes(ShapeList& out) const override;
    void visitOutline(const OutlineSink& sink) const override;

private:
    Vec2 size_{1.f, 1.f};
};

}  // namespace eng

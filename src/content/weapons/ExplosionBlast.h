#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Collider2D;
class PointEffector2D;
}  // namespace eng

namespace content {

// What an explosion does to others: for its first few physics steps its flare-tagged trigger
// (which block parts answer by cutting their nearest block down) and its push are on; then only
// its picture goes on growing. The push reaches whom its layer meets.
class ExplosionBlast : public eng::Component {
public:
    static constexpr int BlastSteps = 4;

    eng::Ref<eng::Collider2D> cl;
    eng::Ref<eng::PointEffector2D> eff;
    int stepCount = 0;

    void OnEnable() override;
    void FixedUpdate() override;

private:
    void setOn(bool on);
};

}  // namespace content

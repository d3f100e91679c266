#pragma once
#include <memory>
#include <vector>

#include "characters/parts/AtlasDefinition.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {
class Transform;
}

namespace characters::parts {

// An authoring aid, on the root an AtlasCharacterBuilder made: draws every part's polygon as
// debug lines over the child showing that part, the chosen part brighter and its chosen vertex as
// a dot, and moves that vertex by the arrow keys (the two input axes) x `moveSpeed` x the frame
// time, in the part's pixels. `[` and `]` choose the vertex, Page Up and Page Down the part. When
// the keys let go, the moved vertex is logged (at info level) to be copied into the atlas. The
// pictures are not redrawn: the outline shows the edit over the picture as it was.
class SceneVisualizer : public eng::Component {
public:
    // The copy being edited (the registered atlases are shared and stay as they are).
    std::shared_ptr<AtlasDefinition> atlas;
    int partIndexToEdit = 0;
    int vertexIndexToEdit = 0;
    float moveSpeed = 60.f;  // pixels a second at full deflection

    void Start() override;
    void Update() override;

    // Arrows: right minus left, up minus down.
    static eng::Vec2 readAxes();
    // Where the chosen vertex of the chosen part is, or null when either index is out of range.
    eng::Vec2* chosenVertex();

private:
    void choose();
    void draw();
    // Pixels of part `i` to the world, through the child that shows it (null when none does).
    const eng::Transform* shownBy(size_t i) const;

    // Each part's box centre when the pictures were drawn: the point under its sprite's pivot.
    std::vector<eng::Vec2> anchors_;
    bool moving_ = false;
    // The outline being drawn, in world space (its room is kept between frames).
    std::vector<eng::Vec2> world_;
};

}  // namespace characters::parts

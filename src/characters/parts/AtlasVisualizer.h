#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/parts/AtlasDefinition.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {
class GameObject;
}

namespace characters::parts {

// An authoring aid for laying the parts of an atlas out as a character: at its start it puts one
// child per part under an object named `piecesName`, each showing that part's picture (drawn on
// its own, not through the cache) with the polygon's own pixel origin at `partOffsets` (pixels; a
// missing offset is none), all at `pixelsPerUnit`. Every frame it draws the polygons as debug
// lines, the edited one brighter. The mouse drags the vertices of part `partIndexToEdit` (of its
// sub-shape `subShapeIndexToEdit` when that is 0 or more): press near a vertex, drag, let go;
// vertices land on the `snapValue` pixel grid (0: no snapping). Letting go redraws the part and
// logs its points (at info level) to be copied into the atlas.
class AtlasVisualizer : public eng::Component {
public:
    // The copy being edited (the registered atlases are shared and stay as they are).
    std::shared_ptr<AtlasDefinition> atlasToVisualize;
    std::string piecesName = "pieces";
    float pixelsPerUnit = 100.f;
    int partIndexToEdit = 0;
    std::vector<eng::Vec2> partOffsets;
    int subShapeIndexToEdit = -1;  // below 0: the part's own outline
    float snapValue = 1.f;         // pixels

    void Start() override;
    void Update() override;

    // A point rounded to the nearest multiple of snapValue on each axis.
    eng::Vec2 snap(eng::Vec2 pixel) const;
    // The polygon being edited, or null when the indices name none.
    std::vector<eng::Vec2>* editedVertices();
    // Moves vertex `index` of the edited polygon to `pixel` (snapped); false when there is none.
    bool setVertex(int index, eng::Vec2 pixel);
    // Draws part `index` again and places it after an edit.
    void redrawPart(int index);
    // World point to the pixels of part `index` (offset removed) and back.
    eng::Vec2 toPixels(int index, eng::Vec2 world) const;
    eng::Vec2 toWorld(int index, eng::Vec2 pixel) const;

    eng::GameObject* pieces() const { return pieces_; }

private:
    eng::Vec2 offset(int index) const;
    void drag();
    void draw();
    void logEdited();

    eng::GameObject* pieces_ = nullptr;
    std::vector<eng::GameObject*> shown_;
    int dragged_ = -1;
    std::vector<eng::Vec2> world_;
};

}  // namespace characters::parts

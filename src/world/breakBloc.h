#pragma once
#include <cstdint>
#include <vector>

#include "body/BlockGrid.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "world/CellState.h"
#include "world/ColliderPool.h"

namespace eng {
class BoxCollider2D;
class GameObject;
struct Collision2D;
}  // namespace eng

namespace world {

class blocPart;

// A wall or floor made of a fixed grid of cells. It covers its intact cells with as few box
// colliders as a greedy merge gives; every contact breaks the intact cell nearest to it,
// whatever the force, at most once per CollidedTime, and the rest is merged again at the next
// physics step. Cells never move or fall away.
class breakBloc : public eng::Component {
public:
    static constexpr float CollidedTime = 0.01f;

    bool RE_UPDATE_COLLIDER = false;
    // The cells, row by row from the top: index = row x xLenght + column.
    std::vector<eng::Ref<blocPart>> bloc;
    std::vector<eng::Ref<eng::BoxCollider2D>> cl;
    int xLenght = 1;
    int yLenght = 1;
    // Width of each column and height of each row (read from the cells' scales when both are empty).
    std::vector<float> _boxXSize;
    std::vector<float> _boxYSize;
    int numTime = 0;
    int totalColl = 0;
    float averageColl = 0.f;
    // The cell the last contact broke.
    int lastHit = -1;
    bool collided = false;

    // The cells match the columns and rows, and so do the sizes when given.
    bool wellFormed() const;
    void readCellSizes();
    void rebuildColliders();
    void addMergedCollider(int start, int w, int h);
    void dropMissingColliders();
    void refreshCellColors();
    // Handles one contact that began (what OnCollisionEnter2D does).
    void onContact(const eng::Collision2D& collision);

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    uint64_t stepNow() const;

    bool live_ = false;  // well formed and set up
    ColliderPool pool_;
    std::vector<CellState> states_;
    std::vector<body::BlockGrid::Span> spans_;
};

}  // namespace world

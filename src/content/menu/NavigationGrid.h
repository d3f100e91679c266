#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/EventData.h"

namespace eng::ui {
class Selectable;
}

namespace content {

// Where the keys and the d-pad move the focus on a page, following the layout on screen: the
// controls in rows from top to bottom, each row from left to right. Left and right go to the
// next control of the same row that can take the focus; up and down go to the nearest row
// above or below that has one, to the control nearest in x. A control taller than one row (the
// fight button) is in each row it spans. Controls hidden or switched off are passed over; the
// focus never leaves the grid, so a panel with a grid of its own keeps it.
class NavigationGrid {
public:
    // Starts a new row below the last one.
    void addRow() { rows_.emplace_back(); }
    // Puts a control at the end of the last row.
    void add(eng::ui::Selectable* control);

    // The control a move from `from` reaches, or null (no control that way, or `from` is not in
    // this grid).
    eng::ui::Selectable* next(const eng::ui::Selectable* from, eng::ui::MoveDirection dir) const;
    bool contains(const eng::ui::Selectable* control) const;

    // A control that is shown, switched on and interactable.
    static bool canTakeFocus(const eng::ui::Selectable* control);

private:
    using Row = std::vector<eng::Ref<eng::ui::Selectable>>;
    eng::ui::Selectable* sideways(const Row& row, const eng::ui::Selectable* from, int step) const;
    eng::ui::Selectable* nearestInX(const Row& row, float x) const;
    std::vector<Row> rows_;
};

}  // namespace content

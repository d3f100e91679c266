/*
 * Answers directional moves by searching rows that addRow and add fill from the top down. A move
 * first finds the span of rows holding the starting control, then looks along those rows for left
 * and right, or walks away from the span's edge for up and down. Whether a control can take the
 * focus is asked at each move, so one hidden or disabled later needs no rebuilding of the grid.
 */
#include "content/menu/NavigationGrid.h"

#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace content {

namespace {

// Converts the middle of the rectangle, since a pivot away from the middle would put the
// transform's position off centre.
float centreX(const eng::ui::Selectable& s) {
    eng::ui::RectTransform* rt = s.rectTransform();
    return rt ? rt->TransformPoint(rt->rect().center()).x : s.transform().position().x;
}

}  // namespace

void NavigationGrid::add(eng::ui::Selectable* control) {
    // Opens the first row when none exists, because back() on an empty vector is undefined.
    if (rows_.empty()) addRow();
    rows_.back().emplace_back(control);
}

bool NavigationGrid::canTakeFocus(const eng::ui::Selectable* control) {
    if (!control || control->isDestroying() || !control->gameObject().activeInHierarchy()) return false;
    return control->enabled() && control->IsInteractable();
}

bool NavigationGrid::contains(const eng::ui::Selectable* control) const {
    for (const Row& row : rows_)
        for (const auto& c : row)
            if (c.get() == control) return true;
    return false;
}

eng::ui::Selectable* NavigationGrid::sideways(const Row& row, const eng::ui::Selectable* from, int step) const {
    int at = -1;
    for (int i = 0; i < static_cast<int>(row.size()); ++i)
        if (row[static_cast<size_t>(i)].get() == from) at = i;
    if (at < 0) return nullptr;
    for (int i = at + step; i >= 0 && i < static_cast<int>(row.size()); i += step) {
        eng::ui::Selectable* c = row[static_cast<size_t>(i)].get();
        if (c != from && canTakeFocus(c)) return c;
    }
    return nullptr;
}

eng::ui::Selectable* NavigationGrid::nearestInX(const Row& row, float x) const {
    eng::ui::Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : row) {
        eng::ui::Selectable* c = ref.get();
        if (!canTakeFocus(c)) continue;
        const float d = std::fabs(centreX(*c) - x);
        // The strict comparison leaves a tie with the control added first, the left one.
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

eng::ui::Selectable* NavigationGrid::next(const eng::ui::Selectable* from, eng::ui::MoveDirection dir) const {
    using eng::ui::MoveDirection;
    if (!from) return nullptr;
    int top = -1, bottom = -1;
    // A control in rows 1 and 2 gives top 1 and bottom 2, so down starts at row 3 and up at row 0,
    // never inside the control's own span.
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
        for (const auto& c : rows_[static_cast<size_t>(r)])
            if (c.get() == from) {
                if (top < 0) top = r;
                bottom = r;
            }
    if (top < 0) return nullptr;
    switch (dir) {
    case MoveDirection::Left:
    case MoveDirection::Right: {
        // A tall control looks along each of its rows, the top one first.
        const int step = dir == MoveDirection::Right ? 1 : -1;
        for (int r = top; r <= bottom; ++r)
            if (eng::ui::Selectable* c = sideways(rows_[static_cast<size_t>(r)], from, step)) return c;
        return nullptr;
    }
    case MoveDirection::Up:
    case MoveDirection::Down: {
        const int step = dir == MoveDirection::Down ? 1 : -1;
        const float x = centreX(*from);
        for (int r = (step > 0 ? bottom : top) + step; r >= 0 && r < static_cast<int>(rows_.size()); r += step)
            if (eng::ui::Selectable* c = nearestInX(rows_[static_cast<size_t>(r)], x); c && c != from) return c;
        return nullptr;
    }
    case MoveDirection::None: break;
    }
    return nullptr;
}

}  // namespace content

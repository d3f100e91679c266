#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {
class Selectable;
}

namespace content {

class NavigationGrid;

// Moves the focus from its control by the control's navigation grid. The control's own
// navigation is set to move nowhere by itself (a slider still steps its value left and right),
// so the grid alone decides.
class GridNavigator : public eng::Component, public eng::ui::IMoveHandler {
public:
    std::shared_ptr<const NavigationGrid> grid;

    // Puts a control under a grid: adds it to the grid's last row and gives it a navigator.
    static void attach(const std::shared_ptr<NavigationGrid>& grid, eng::ui::Selectable* control);

    void OnMove(eng::ui::AxisEventData& e) override;
};

}  // namespace content

#include "content/menu/GridNavigator.h"

#include "content/menu/NavigationGrid.h"
#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace content {

using Nav = eng::ui::Selectable::Navigation;

void GridNavigator::attach(const std::shared_ptr<NavigationGrid>& grid, eng::ui::Selectable* control) {
    if (!grid || !control) return;
    grid->add(control);
    const bool slider = dynamic_cast<eng::ui::Slider*>(control) != nullptr;
    // A slider keeps its left and right for its value; any other control moves by the grid only.
    control->navigation = Nav{};
    control->navigation.mode = slider ? Nav::Mode::Horizontal : Nav::Mode::Explicit;
    GridNavigator* nav = control->gameObject().GetComponent<GridNavigator>();
    if (!nav) nav = control->gameObject().AddComponent<GridNavigator>();
    nav->grid = grid;
}

void GridNavigator::OnMove(eng::ui::AxisEventData& e) {
    auto* self = gameObject().GetComponent<eng::ui::Selectable>();
    if (!grid || !self || !self->IsInteractable()) return;
    const bool sideways = e.moveDir == eng::ui::MoveDirection::Left || e.moveDir == eng::ui::MoveDirection::Right;
    if (sideways && dynamic_cast<eng::ui::Slider*>(self)) return;
    // The move is for the selected control only (a control may have moved the focus already).
    if (e.eventSystem && e.eventSystem->currentSelectedGameObject() != &gameObject()) return;
    if (eng::ui::Selectable* target = grid->next(self, e.moveDir)) target->Select();
}

}  // namespace content

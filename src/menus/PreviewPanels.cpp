/*
 * Works out the next panel state and focus from a copy of the current state, so the caller has to
 * keep the result. Starting from the default state, the two panels are never open together.
 */
#include "menus/PreviewPanels.h"

namespace menus {

PreviewPanels::Step PreviewPanels::next(State s, Event e) {
    switch (e) {
    case Event::ParamButton:
        // An open colour panel is only closed; the parameter panel stays as it was.
        if (s.colorPanel) {
            s.colorPanel = false;
            s.colorBtn = true;
            return {s, Focus::Keep};
        }
        // From the default state, one press opens the panel and hides the colour button; a second
        // restores both.
        s.paramPanel = !s.paramPanel;
        if (s.paramPanel) {
            s.colorPanel = false;
            s.colorBtn = false;
            return {s, Focus::ResetButton};
        }
        s.colorBtn = true;
        return {s, Focus::Keep};
    case Event::ColorButton:
        s.colorPanel = !s.colorPanel;
        if (!s.colorPanel) {
            s.colorBtn = true;
            return {s, Focus::Keep};
        }
        s.paramPanel = false;
        s.colorBtn = false;
        return {s, Focus::FirstColor};
    case Event::ColorChosen: {
        // Read before the panel is closed below, since the focus depends on it.
        const bool fromPanel = s.colorPanel;
        s.colorPanel = false;
        s.colorBtn = true;
        return {s, fromPanel ? Focus::ColorButton : Focus::Keep};
    }
    }
    return {s, Focus::Keep};
}

}  // namespace menus

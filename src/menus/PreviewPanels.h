#pragma once

namespace menus {

// The per-slot panels of a preview menu as one small state machine: what is shown of the
// parameter panel, the colour panel and the colour button, and which control takes the
// selection after each event.
struct PreviewPanels {
    struct State {
        bool paramPanel = false;
        bool colorPanel = false;
        bool colorBtn = true;
        bool operator==(const State&) const = default;
    };
    enum class Event {
        ParamButton,   // the parameter or the stats button
        ColorButton,   // the colour button
        ColorChosen,   // a colour set was applied
    };
    // A colour chosen from the open colour panel gives the focus back to the colour button that
    // opened it; one chosen by the colour arrows leaves it on the arrow.
    enum class Focus { Keep, ResetButton, FirstColor, ColorButton };
    struct Step {
        State state;
        Focus focus = Focus::Keep;
        bool operator==(const Step&) const = default;
    };

    static Step next(State s, Event e);
};

}  // namespace menus

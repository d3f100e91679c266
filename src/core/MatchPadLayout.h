#pragma once
#include "engine/object/Component.h"

namespace core {

// The match manager's on-screen pad steps: placing the pads at match start, enlarging them for
// three or more players, the edit mode of the pause screen, and switching pads off. The match
// scene holds one; this base does nothing, so a match runs without on-screen pads.
class MatchPadLayout : public eng::Component {
public:
    // Places the pads of the human players (the saved layout over the defaults). Returns true
    // when it has just applied a changed handedness, so that the layout is saved shortly after.
    virtual bool placePads() { return false; }
    // Writes the current pad positions for this number of human players.
    virtual void saveLayout() {}
    // With three or more human players: the human pads take their enlarged size.
    virtual void resizeHumanPads() {}
    // Pause: the pads stop steering and become draggable; resume: back, and the layout is saved.
    virtual void enterEditMode() {}
    virtual void leaveEditMode() {}
    // Lets go of the press on one pad (0..3).
    virtual void releasePad(int /*pad*/) {}
    virtual void setPadVisible(int /*pad*/, bool /*visible*/) {}
    // Stops all four pads from receiving touches (the end screen).
    virtual void blockTouches() {}
};

}  // namespace core

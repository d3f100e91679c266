#pragma once
#include "menus/PreviewMenu.h"

namespace content {

// The squid's preview: its skin in the set's head colour (the eye keeps its own), the tentacles'
// segments curling one after the other, each a little behind the one above it.
class SquidPreviewMenu : public menus::PreviewMenu {
public:
    // A segment's sway lags this far (radians) behind the one before it in `parts`.
    static constexpr float CurlLag = 0.6f;

    SpriteGroup skin;

protected:
    void tintGroups(const core::ROBOT_COLOR& set) override { tint(skin, set.Tete); }
    void animate(float t) override;
};

}  // namespace content

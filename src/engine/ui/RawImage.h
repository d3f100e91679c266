#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

// A texture shown through a movable window: uvRect is the part of the texture drawn, in
// texture units (0..1 from the lowest row and the left column). A window reaching past 0..1
// repeats the texture, so moving uvRect scrolls a background endlessly.
class RawImage : public Graphic {
public:
    render::TexturePtr texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};

    void draw(UiDrawContext& ctx) const override;
};

}  // namespace eng::ui

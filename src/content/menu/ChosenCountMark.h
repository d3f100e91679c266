#pragma once
#include <array>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace content {

// Lights the button of the chosen number of human players (the first of the row for one player,
// the fourth for four) in the accent look, so the row shows the count without the focus on it.
// It follows the match set-up every frame, whichever control changed it.
class ChosenCountMark : public eng::Component {
public:
    static constexpr int Choices = 4;

    struct Choice {
        eng::Ref<eng::ui::Image> face;
        eng::Ref<eng::ui::Text> text;
    };
    std::array<Choice, Choices> choices;
    eng::render::SpritePtr normalFace, chosenFace;

    void OnEnable() override { refresh(); }
    void LateUpdate() override { refresh(); }

private:
    void refresh();
    int shown_ = -1;
};

}  // namespace content

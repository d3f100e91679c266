#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng::ui {

// A text label drawn with the DejaVu fonts inside its rectangle, aligned to one of nine
// positions. Lines break at '\n' and, with wrapping on, where a word would pass the right edge.
class Text : public Graphic {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    enum class FontStyle { Normal, Bold };

    std::string text;
    // Height of a line of text in canvas units.
    float fontSize = 32.f;
    Alignment alignment = Alignment::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    bool wrap = true;
    float lineSpacing = 1.f;

    // The lines as drawn at a pixel size into a width in pixels (0: no wrapping).
    std::vector<std::string> layoutLines(int pixelSize, float widthPixels) const;
    void draw(UiDrawContext& ctx) const override;
};

}  // namespace eng::ui

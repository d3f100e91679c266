#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Renderer.h"

namespace eng::render {

// Which point of the text sits on the object's position.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A label drawn in the scene like a sprite (sorting layer and order, full transform). One line
// of text is `characterSize` world units high; `fontSize` is the pixel size it is drawn at, so
// larger values look sharper when zoomed in. Text is drawn once per string and kept.
class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float s) { characterSize_ = s; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int px) { fontSize_ = px; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }
    TextAnchor anchor() const { return anchor_; }
    void setAnchor(TextAnchor a) { anchor_ = a; }

    // The size of the drawn text in local units (zero when nothing can be drawn).
    Vec2 localSize();

    void draw(DrawContext& ctx) override;

private:
    std::string text_;
    Color color_ = Color::white();
    float characterSize_ = 1.f;
    int fontSize_ = 64;
    bool bold_ = false;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
};

}  // namespace eng::render

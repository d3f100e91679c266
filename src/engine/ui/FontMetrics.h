#pragma once
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;

namespace eng::ui {

// Widths of text in the fonts the render module draws with, for laying out and wrapping labels.
// A missing font logs once and measures everything as 0 wide.
class FontMetrics {
public:
    FontMetrics() = default;
    ~FontMetrics();
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // Width in pixels of one line of UTF-8 text at a pixel size.
    int width(const std::string& text, int pixelSize, bool bold);
    // The pixel sizes fonts are opened at (the range the text drawing uses).
    static int clampSize(int pixelSize);

private:
    _TTF_Font* font(int pixelSize, bool bold);
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    bool started_ = false;
    bool failed_ = false;
};

}  // namespace eng::ui

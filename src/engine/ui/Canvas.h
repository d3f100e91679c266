#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/ui/UiSettings.h"

namespace eng::ui {

class RectTransform;

// The root of a screen-space UI drawn over the world. A root canvas fits its RectTransform to
// the screen: the layout is authored at the reference resolution and scaled by
// 2^lerp(log2(screen.x / ref.x), log2(screen.y / ref.y), matchWidthOrHeight), so 0 keeps the
// width's proportions and 1 the height's; an expanding canvas instead takes the smaller of the
// two ratios, so the whole reference rectangle fits on any screen shape and the extra room goes
// to the longer side. Canvases draw in sorting order, higher on top. A canvas under another
// canvas adds nothing but draws as part of it.
class Canvas : public Component {
public:
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);
    bool expand() const { return expand_; }
    void setExpand(bool on);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Canvas units to screen pixels.
    float scaleFactor() const;
    // This canvas's scale on a screen of that size (root canvases; the settings above).
    float scaleFor(Vec2 screen) const { return ScaleFor(screen, reference_, match_, expand_); }
    static float ScaleFor(Vec2 screen, Vec2 reference, float match, bool expand = false);
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;
    // Fits the root rectangle to the current screen (done by the UI module every frame).
    void refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 reference_{UiSettings::kReferenceWidth, UiSettings::kReferenceHeight};
    float match_ = 0.f;
    bool expand_ = false;
    int sortingOrder_ = 0;
};

}  // namespace eng::ui

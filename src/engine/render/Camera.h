#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/render/OrthoView.h"

namespace eng::render {

class RenderSystem;

// An orthographic camera: shows `orthographicSize` world units above and below its object's
// position, cleared to `backgroundColor`. The main camera is the first enabled one tagged
// "MainCamera", else the first enabled one.
class Camera : public Component {
public:
    static Camera* main();

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& c) { backgroundColor_ = c; }

    // Screen points are pixels from the lower-left corner, y up.
    Vec2 WorldToScreenPoint(Vec2 world) const { return view().WorldToScreen(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return view().ScreenToWorld(screen); }
    int pixelWidth() const { return view().viewport.width; }
    int pixelHeight() const { return view().viewport.height; }
    float aspect() const { return view().aspect(); }
    OrthoView view() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Camera() override;

private:
    float orthographicSize_ = 5.f;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.f};
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
};

}  // namespace eng::render

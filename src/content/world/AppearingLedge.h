#pragma once
#include <string>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace content {

// A ledge that stands for a while, turns red, fades away, flickering, and fades back in; `x`
// its middle, `top` the height of its top, `width` its length.
struct AppearingLedge {
    static constexpr float Thickness = 0.5f;

    static eng::GameObject* build(eng::Transform& parent, float x, float top, float width);
};

}  // namespace content

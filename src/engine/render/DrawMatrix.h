#pragma once
#include "engine/math/Affine2.h"

namespace eng {
class Transform;
}

namespace eng::render {

// The local-to-world map a renderer draws with: the transform's world matrix, with each level's
// turn about the vertical axis (yaw) shown as an x-scale of cos(yaw) applied after its rotation.
Affine2 DrawMatrix(const Transform& t);

}  // namespace eng::render

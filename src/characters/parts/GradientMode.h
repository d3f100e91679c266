#pragma once

namespace characters::parts {

// The shape of a part's gradient fill along its direction.
enum class GradientMode {
    LightToDark = 0,     // light at the back of the direction, dark at the front
    DarkToLight = 1,
    DarkLightDark = 2,   // light in the middle
    LightDarkLight = 3,  // dark in the middle
};

}  // namespace characters::parts

/*
 * Swings each tentacle segment about its base angle on a sine wave, delayed by its place in the
 * list.
 */
#include "content/menu/SquidPreviewMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"

namespace content {

void SquidPreviewMenu::animate(float t) {
    // With lists of unequal length, the extra entries are left alone.
    const size_t n = std::min(parts.size(), baseAngles.size());
    for (size_t i = 0; i < n; ++i)
        if (eng::GameObject* piece = parts[i].get())
            piece->transform().setLocalRotation(baseAngles[i] + angleMax * std::sin(t * speed - CurlLag * static_cast<float>(i)));
}

}  // namespace content

#pragma once
#include <cstdint>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Collider2D;
class GameObject;
class Transform;
}  // namespace eng

namespace world {

// One grass tuft: it sways in the wind, each tuft a little out of step with its neighbours, and
// leans away from the bodies inside its trigger area until the last has left.
class GrassWind2D : public eng::Component {
public:
    // Spreads the tufts' phases round the circle (the golden ratio's fraction).
    static constexpr float PhaseStep = 0.618034f;
    // A body within this of the tuft's x leaves the lean as it was.
    static constexpr float CentreDeadZone = 0.001f;

    // The part that turns; none: the tuft's own object.
    eng::Ref<eng::GameObject> visualPivot;
    float windAngle = 4.f;        // degrees
    float windSpeed = 1.1f;       // radians a second
    float phaseVariation = 0.35f;
    uint32_t interactionLayers = 0xFFFFFFFFu;
    float bendAngle = 18.f;       // degrees
    float returnSpeed = 9.f;      // per second
    eng::Transform* ownTransform = nullptr;
    eng::Ref<eng::GameObject> pivot;
    float baseAngle = 0.f;
    float phase = 0.f;
    float targetBend = 0.f;
    float currentBend = 0.f;
    int insideCount = 0;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerStay2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

    bool isInteractionLayer(int layer) const;
    void bendAway(eng::Collider2D* other);
};

}  // namespace world

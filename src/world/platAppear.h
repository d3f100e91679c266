#pragma once
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/render/AnimationCurve.h"

namespace eng {
class BoxCollider2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace world {

// A ledge that stands solid for a random while, turns red and fades away, stays gone for a
// random while and fades back in. Every contact that lands on it while it stands brings its
// fading nearer. It is solid while it stands and while it fades out, not while it fades in.
class platAppear : public eng::Component {
public:
    enum class PlatformPhase { On = 0, Disappearing = 1, Off = 2, Appearing = 3 };

    // What a landing on a standing ledge adds to its progress.
    static constexpr float ContactNudge = 0.03f;
    // The upward drift of the waiting phases' random walk, on top of +-speedAnim.
    static constexpr float WalkDrift = 0.005f;

    // Sprite alpha over the fade-in and the fade-out, for t from 0 to 1 (map data).
    eng::render::AnimationCurve appearAnim;
    eng::render::AnimationCurve removeAnim;
    eng::render::SpriteRenderer* sp = nullptr;
    // Enabled exactly while the ledge is solid.
    eng::BoxCollider2D* bc = nullptr;
    eng::Color colOn{1.f, 0.92156863f, 0.015686275f, 1.f};
    eng::Color colOff{1.f, 0.f, 0.f, 1.f};
    PlatformPhase state = PlatformPhase::On;
    // Progress within the phase; the phase ends when it reaches 1.
    float t = 0.f;
    // Progress per step of the fades, and the half-width of the waiting phases' random step.
    float speedAnim = 0.02f;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    float randomStep() const;
    void setAlpha(float a);
};

}  // namespace world

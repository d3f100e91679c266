#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioClip;
class GameObject;
}  // namespace eng

namespace weapons {

// A charge that explodes after a number of physics steps or, when contactable, a delay after its
// first contact once it is armed (0.5 s after it was switched on). Exploding frees its explosion
// object (a child until then) where the charge is and switches the charge off.
class explodeOnTime : public eng::Component {
public:
    static constexpr float ArmDelay = 0.5f;
    static constexpr float ExplosionVolume = 0.5f;

    int destroyTime = 100;
    int time = 0;
    eng::Ref<eng::GameObject> explode;
    std::shared_ptr<const eng::AudioClip> exploseSFX;
    bool contactable = false;
    float timeExplode = 0.f;
    bool canExpl = false;

    // Fires the charge now.
    void explosion();
    void armExplosion() { canExpl = true; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    void onContact();
};

}  // namespace weapons

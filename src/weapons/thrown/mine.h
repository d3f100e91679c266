#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Registries.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
class HingeJoint2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace weapons {

// The sticky mine. Thrown, it sticks to the first thing it touches (its up axis along the
// contact's normal, pinned there by its own hinge); the next other object that touches it, of
// any side, sets it off a quarter of a second later. By its type it explodes (`mine`),
// explodes small and spreads fire (`mineFire`) or spreads ice (`mineIce`). The anti-gravity
// mines are the same mine flying straight (gravity 0) and go off as their element's mine.
class mine : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float ThrowSpeed = 20.f;
    static constexpr float ThrowScale = 1.2f;
    static constexpr float NeutralDelay = 1.f;
    // Above this squared speed it loses MaxSpeedKeep of its speed each physics step.
    static constexpr float MaxSpeedSq = 3000.f;
    static constexpr float MaxSpeedKeep = 0.3f;
    static constexpr float StopSpinDelay = 0.1f;
    static constexpr float TriggerDelay = 0.25f;
    static constexpr float ExplosionScale = 1.92f;
    static constexpr float FireExplosionScale = 0.75f;
    static constexpr float FireScale = 0.25f;
    static constexpr float FireRadius = 1.f;
    static constexpr float IceRadius = 2.5f;
    static constexpr float ExplodeVolume = 1.f;
    static constexpr eng::Color SetOffColour{1.f, 0.f, 0.f, 1.f};

    // What a type spreads when it goes off.
    enum class Charge { None, Blast, Fire, Ice };
    static Charge chargeOf(core::WeaponId type);

    eng::TemplateRegistry::Builder explosionTemplate;
    eng::TemplateRegistry::Builder fireTemplate;
    eng::TemplateRegistry::Builder iceTemplate;
    std::vector<eng::Ref<eng::GameObject>> elementalExplosion;
    eng::Color col = eng::Color::white();
    eng::Ref<eng::GameObject> explosion;
    bool exploded = false;
    // Stuck to something.
    bool connected = false;
    // A second object touched it.
    bool touchEnnemy = false;
    eng::Ref<eng::GameObject> touchedObject;
    // Disabled in the template; it pins the mine where it sticks.
    eng::Ref<eng::HingeJoint2D> hjConnect;
    eng::Vec2 normalDir{};
    eng::Ref<eng::render::SpriteRenderer> spIndic;
    // Gravity scale in flight.
    float gravity = 1.5f;

    mine();
    void Start() override;
    void launchFromHand() override;
    void removeWeap() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void stopSpin();
    void detonateByType();
    void detonate(float scale);
    void spreadFire();
    void spreadIce();
    void OnDestroy() override;

private:
    void stick(const eng::Collision2D& collision);
};

}  // namespace weapons

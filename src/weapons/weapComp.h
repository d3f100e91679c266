#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace eng {
class BoxCollider2D;
class RigidBody2D;
class Transform;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace weapons {

class weaponPart;

// One segment of a breakable weapon body: a child object of the weapon with its own box collider
// (part of the weapon's body), its own picture and its own hit points. It hangs on the segments
// of `connectedPart`; once it breaks off, every segment left hanging on nothing falls with it.
//
// A template lists, for each segment, what it hangs on and its hit points:
//
//     fork->connectedPart = {shaft};
//     fork->hp = 36;
//
// The segment registers itself with the segments it hangs on when it is made.
class weapComp : public eng::Component {
public:
    // A broken segment falls this long before it freezes and vanishes.
    static constexpr float DebrisLifetime = 5.f;
    // A broken segment is drawn this see-through, behind the weapon.
    static constexpr float BrokenAlpha = 0.5f;
    static constexpr int BrokenSortingOrder = -1;
    // Each break takes this share of the segment's mass share off the weapon body's mass, and the
    // mass stays within these bounds.
    static constexpr float MassLossDivisor = 5.f;
    static constexpr float MinBodyMass = 5.f;
    static constexpr float MaxBodyMass = 100.f;
    // A broken segment's spin: its share of the weapon's horizontal speed over this.
    static constexpr float SpinDivisor = 10.f;
    // The mass of a piece whose share could not be taken (no weapon body above it).
    static constexpr float FallbackDebrisMass = 0.1f;

    eng::Ref<eng::BoxCollider2D> bc;
    eng::Ref<eng::render::SpriteRenderer> sp;
    // The segments this one hangs on (set in the template).
    std::vector<eng::Ref<weapComp>> connectedPart;
    // The segments that hang on this one (filled when they are made).
    std::vector<eng::Ref<weapComp>> dependantPart;
    bool connected = true;
    float massShare = 0.f;
    eng::Ref<weaponPart> weaponBody;
    // Fired when the segment breaks off.
    eng::Event<> destroyedPart;
    // The body the segment gets when it breaks off on its own.
    eng::Ref<eng::RigidBody2D> debrisBody;
    int16_t hp = 30;
    int16_t maxHp = 30;

    void Awake() override;

    // Breaks off (with the impulse, under `parent`) once none of the segments it hangs on is
    // connected any more.
    void isConnected(eng::Vec2 impulse, eng::Transform* parent);
    // Breaks the segment off: see-through behind the weapon, out of the weapon's body, counting as
    // ground; on its own a falling body of its mass share that leaves at `impulse` (the weapon's
    // velocity), under `parent` part of that piece. The segments left hanging on nothing fall with it. A second call does nothing.
    void destroyPart(eng::Vec2 impulse, eng::Transform* parent);
    // Tints the picture from white (whole) to red (no hit points left).
    void colorUpdate();
    // Lowers the hit points by `loss`, stopping at the lowest a segment holds.
    void takeLoss(int32_t loss);

private:
    void freezeDebris();
};

}  // namespace weapons

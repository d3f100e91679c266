#pragma once
#include <vector>

#include "core/Item.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace eng {
class Collider2D;
class GameObject;
namespace render {
class SpriteRenderer;
}
}  // namespace eng
namespace core {
class ROBOTCONT_CLASS;
}
namespace body {
class grabAbility;
}

namespace weapons {

class WEAPON_CLASS;

// The pick-up: a pulsing bubble that drifts through the map's item area carrying a weapon
// template. Half a second after it appears its trigger opens; a live fighter that touches it
// takes the weapon at the next physics step into hand 1, or else hand 2 (a hand may take it when
// its fighter allows it and it holds nothing or a fighter, whom it then lets go). The weapon is
// built and prepared when the item appears, held back out of the world; the take brings it to
// the hand, switches it on and hands it over through activateWeap, so the physics step builds
// nothing (an item taken before its weapon is ready builds it there). The item hides (it is
// never destroyed); a weapon it still holds goes with it. While enabled the item counts in the
// spawner's NUMBER_ITEM (see core::Item).
class Item : public core::Item {
public:
    static constexpr float ActivateDelay = 0.5f;
    // Sinking needs a world gravity at or below this (y), and then wins a coin draw.
    static constexpr float SinkGravityY = -5.f;
    // Each step a sinking item's direction loses this much y.
    static constexpr float SinkRate = 0.01f;
    // A bounce off the bottom keeps this share of the vertical speed, drawn up to 1.
    static constexpr float BottomBounceMin = 0.9f;
    // The pulse: the scale grows or shrinks by these factors each step, up to SizeReachFactor
    // times the start scale and back.
    static constexpr float PulseGrow = 1.01f;
    static constexpr float PulseShrink = 0.99f;
    static constexpr float SizeReachFactor = 1.2f;

    std::vector<eng::Ref<eng::render::SpriteRenderer>> sp;
    eng::Ref<eng::Collider2D> cl;
    // The weapon template: a builder whose root carries one WEAPON_CLASS.
    eng::TemplateRegistry::Builder powerUpPrefab;
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    bool collRobot = false;
    eng::Vec2 dir{};
    float speed = 2.f;
    bool gravity = false;
    bool grow = false;
    float baseSize = 1.f;
    float sizeReach = 1.2f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    // Opens the trigger and picks a random drift direction.
    void activateItem();
    // Keeps the drift inside the item area: a direction that leads out is turned back in.
    void bounceInItemArea(eng::Vec2 areaMin, eng::Vec2 areaMax);
    // Brings the weapon to the hand (the prepared one, else a fresh instance) and hands it over;
    // the weapon handed over, or null.
    WEAPON_CLASS* giveWeapon(bool firstHand);
    void hideItem();
    // Builds the weapon ahead, held back where the item is, and prepares it (once; nothing
    // without a template). Runs when the item appears and again when its trigger opens.
    void prepareWeapon();
    // The weapon built ahead and not handed over yet, or null.
    WEAPON_CLASS* preparedWeapon() const;

    // Whether the hand (0 or 1) of the fighter may take an item now: the fighter allows it, the
    // hand has a body and a grab service, and the grab holds nothing or a fighter.
    static bool handCanTake(core::ROBOTCONT_CLASS& fighter, int hand);
    // Whether either hand of the fighter could ever take one (its flags, bodies and grabs).
    static bool canTakeAny(core::ROBOTCONT_CLASS& fighter);

private:
    // Destroys a weapon built ahead that was never handed over.
    void freePreparedWeapon();

    eng::Ref<eng::GameObject> prepared_;
    void drift();
    void pulse();
    void tryTake();
};

}  // namespace weapons

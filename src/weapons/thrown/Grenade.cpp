/*
 * Prepares its blast and shrapnel at Start as objects apart from the grenade, so that exploding
 * only has to place them, switch them on and give the pieces their speed. The punch arms the throw
 * and the fuse together; detonate then sets everything off from the grenade's position and
 * switches the grenade itself off.
 */
#include "weapons/thrown/Grenade.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/LooseObject.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kDetonate(ThrownSettings::CallDetonate);
}  // namespace

Grenade::Grenade() {
    WeapType = core::WeaponId::grenade;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.punchDelay = PunchDelay;
    throwing.speed = ThrowSpeed;
    throwing.gravityScale = FlightGravity;
    throwing.neutralDelay = NeutralDelay;
}

void Grenade::Start() {
    ThrownWeapon::Start();
    // Slot 0 must hold the grenade's own piece for the rest to be filled: a vector of 6 then gets
    // 5 copies, in slots 1 to 5. If slot 0 is empty, no copies are made.
    if (!shrapnle.empty())
        if (eng::RigidBody2D* piece = shrapnle[0].get()) {
            // The first piece leaves the grenade like its copies: as a child it would go out with
            // the grenade the moment it explodes.
            setLoose(piece->gameObject());
            for (size_t i = 1; i < shrapnle.size(); ++i) {
                eng::GameObject* copy = shrapnelTemplate ? looseCopy(shrapnelTemplate) : nullptr;
                // A copy that fails leaves a null slot, which explose and OnDestroy pass over.
                shrapnle[i] = copy ? copy->GetComponent<eng::RigidBody2D>() : nullptr;
            }
        }
    if (eng::GameObject* ex = explosion.get()) setLoose(*ex);
}

void Grenade::prepareLaunch() {
    ThrownWeapon::prepareLaunch();
    Invoke(kDetonate, FuseTime, [this] { detonate(); });
}

void Grenade::removeWeap() {
    // A refused drop leaves the hand, the mass and the enabled state untouched.
    if (!beginDrop()) return;
    releaseHand();
    if (eng::RigidBody2D* body = rb.get()) body->setMass(ThrownMass);
    setEnabled(false);
    GigaDrill = false;
}

void Grenade::detonate() {
    exploded = true;
    explose();
    // Last of the steps that need the grenade's place; the loose pieces are not its children and
    // stay on.
    gameObject().SetActive(false);
    playOnce(explodeSFX, ExplodeVolume);
}

void Grenade::explose() {
    const eng::Vec2 at = transform().position();
    if (eng::GameObject* ex = explosion.get()) {
        ex->transform().setPosition(at);
        ex->SetActive(true);
    }
    for (const eng::Ref<eng::RigidBody2D>& slot : shrapnle) {
        eng::RigidBody2D* piece = slot.get();
        if (!piece) continue;
        piece->transform().setPosition(at);
        piece->gameObject().SetActive(true);
        // The random point gives both direction and speed: one at distance 0.5 from the centre
        // flies at half of `shrapnelSpeed`, and none goes faster than the full value.
        piece->setVelocity(eng::Random::insideUnitCircle() * shrapnelSpeed);
    }
}

void Grenade::OnDestroy() {
    // Loose objects do not go with the grenade, so they are destroyed here; whatever still has a
    // parent is left to it.
    if (eng::GameObject* ex = explosion.get(); ex && !ex->transform().parent()) eng::Destroy(ex);
    for (const eng::Ref<eng::RigidBody2D>& slot : shrapnle)
        if (eng::RigidBody2D* piece = slot.get(); piece && !piece->transform().parent()) eng::Destroy(&piece->gameObject());
}

}  // namespace weapons

// The pick-up's take: which hand gets the weapon, what a hand holding something does with it, the
// takes that fail, and the item count the spawner reads.
#include <gtest/gtest.h>

#include "weapons/WeaponTestFixture.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Drives a pick-up from the touch to the weapon in the hand. A touch by a hand that may take sets
// a pending take on the item, and a later step carries it out or clears it; the tests step in
// between to change the fighter or to look at the pending state. The table of cases sets what hand
// 1 holds and what each hand may have, and one test body checks both the takes and the refusals.
enum class Hold { Nothing, Fighter, Building, Weapon };

// One row of the table: the state of the hands before the touch and the hand that should end up
// with the weapon.
struct TakeCase {
    const char* name;
    Hold hand1;
    bool can1, can2;
    // The fighter is marked dead after the touch is registered but before the take is carried out.
    bool diesFirst;
    int expectedHand;  // 0 or 1; -1: nobody takes it
};

class ItemTake : public WeaponTest, public ::testing::WithParamInterface<TakeCase> {};

// Puts something in hand 1's grab as the grab service would after a grip.
void hold(TwoHandFighter* f, Hold what, eng::RigidBody2D* otherBody) {
    body::grabAbility* g = f->grabs[0].get();
    // Returns before the body is used, so an empty hand keeps the state its grab service already
    // had.
    if (what == Hold::Nothing) return;
    g->grabbed = true;
    g->grabRb = otherBody;
    g->grabbedColl = &otherBody->gameObject();
    // The type is what tells a held weapon from a building piece here: the test puts both on layer
    // 8, so only 10 against 8 sets them apart.
    g->grabType = what == Hold::Fighter ? 9 : what == Hold::Building ? 8 : 10;
    g->grabLayer = otherBody->gameObject().layer();
}

TEST_P(ItemTake, RoutesTheWeaponToTheFirstHandThatMayTakeIt) {
    const TakeCase& c = GetParam();
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    f->canHave = {c.can1, c.can2};
    eng::GameObject* other = eng::GameObject::Create("held");
    other->setLayer(c.hand1 == Hold::Fighter ? 9 : 8);
    auto* otherBody = other->AddComponent<eng::RigidBody2D>();
    otherBody->setBodyType(eng::BodyType2D::Kinematic);
    // Kinematic and far from the fighter at (0, 5), so the held object neither falls nor gets in
    // the way of the item or the hands.
    other->transform().setPosition({30.f, 30.f});
    steps(2);
    // The grab services only hold here: their own steps would let go of a grip set by hand.
    for (auto& g : f->grabs) g->setEnabled(false);
    hold(f, c.hand1, otherBody);

    weapons::Item* item = dropItem(WeaponId::glasses, f->hands[0]->position());
    ASSERT_TRUE(item);
    EXPECT_EQ(spawner->NUMBER_ITEM, 1);
    // The trigger opens after half a second; the touch is seen in the step after it opens.
    while (!item->cl->enabled()) steps(1);
    // One step lets the touch set the pending take, which is asserted first; without that the case
    // would also pass if no hand had ever touched the item.
    if (c.diesFirst) {
        steps(1);
        ASSERT_TRUE(item->collRobot);
        f->alive = false;
    }
    steps(3);

    if (c.expectedHand < 0) {
        EXPECT_FALSE(item->collRobot);
        EXPECT_TRUE(item->enabled());
        EXPECT_TRUE(item->gameObject().activeSelf()) << "the item drifts on";
        EXPECT_EQ(spawner->NUMBER_ITEM, 1) << "a failed take nets nothing";
        EXPECT_FALSE(heldWeapon(f, 0));
        EXPECT_FALSE(heldWeapon(f, 1));
        EXPECT_EQ(spawner->weaponsHandedOver, 0);
        // Leaves before the checks below, which use the expected hand as an index and cannot work
        // with -1.
        return;
    }
    weapons::WEAPON_CLASS* w = heldWeapon(f, c.expectedHand);
    ASSERT_TRUE(w) << "the weapon is in hand " << c.expectedHand + 1;
    EXPECT_EQ(w->rc.get(), f);
    EXPECT_EQ(w->hand.get(), f->hands[static_cast<size_t>(c.expectedHand)].get());
    EXPECT_EQ(w->firstHand, c.expectedHand == 0);
    EXPECT_EQ(w->grabAb.get(), f->grabs[static_cast<size_t>(c.expectedHand)].get());
    EXPECT_FALSE(item->gameObject().activeSelf()) << "the item hides";
    EXPECT_FALSE(item->enabled());
    EXPECT_EQ(spawner->NUMBER_ITEM, 0) << "a take lowers the count once";
    EXPECT_EQ(spawner->weaponsHandedOver, 1);
    body::grabAbility* g1 = f->grabs[0].get();
    // A gripped fighter does not block hand 1: it lets go and takes the weapon. A building piece
    // or a weapon does block it, and the take passes to hand 2.
    if (c.hand1 == Hold::Fighter) {
        EXPECT_NE(g1->grabRb.get(), otherBody) << "the gripped fighter is let go";
    }
    // Hand 2 also gets the weapon when hand 1 is empty but not allowed one; there is no grip to
    // keep in that case, hence the second condition.
    if (c.expectedHand == 1 && c.hand1 != Hold::Nothing) {
        EXPECT_TRUE(g1->grabbed) << "hand 1 keeps what it holds";
        EXPECT_EQ(g1->grabRb.get(), otherBody);
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hands, ItemTake,
    ::testing::Values(TakeCase{"BothFree", Hold::Nothing, true, true, false, 0},
                      TakeCase{"Hand1GripsAFighter", Hold::Fighter, true, true, false, 0},
                      TakeCase{"Hand1HoldsABuildingPiece", Hold::Building, true, true, false, 1},
                      TakeCase{"Hand1HoldsAWeapon", Hold::Weapon, true, true, false, 1},
                      TakeCase{"Hand1MayNot", Hold::Nothing, false, true, false, 1},
                      TakeCase{"NeitherMay", Hold::Nothing, false, false, false, -1},
                      TakeCase{"Hand1BusyHand2MayNot", Hold::Building, true, false, false, -1},
                      TakeCase{"TheToucherDiesFirst", Hold::Nothing, true, true, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemTake, AFighterThatMayTakeNothingNeverSetsATakePending) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    f->canHave = {false, false};
    weapons::Item* item = dropItem(WeaponId::glasses, f->hands[0]->position());
    ASSERT_TRUE(item);
    // The trigger opens within these 40 steps, 0.8 s in all, and the check in each step catches a
    // take that is pending for just one of them.
    for (int i = 0; i < 40; ++i) {
        steps(1);
        ASSERT_FALSE(item->collRobot);
    }
}

TEST_F(ItemTake, TheGroundTouchedAfterAHandInOneStepKeepsTheHandsTake) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    eng::GameObject* slab = eng::GameObject::Create("ground");
    slab->setTag("ground");
    slab->transform().setPosition({0.f, -20.f});
    auto* ground = slab->AddComponent<eng::BoxCollider2D>();
    // Far from both the fighter and the slab, so the only touches are the two made by hand below.
    weapons::Item* item = dropItem(WeaponId::glasses, {20.f, 20.f});
    ASSERT_TRUE(item);
    eng::Collider2D* hand = f->hands[0]->GetComponent<eng::Collider2D>();
    ASSERT_TRUE(hand);
    // Both touches come in one step's trigger callbacks, the hand's first.
    item->OnTriggerEnter2D(hand);
    item->OnTriggerEnter2D(ground);
    EXPECT_TRUE(item->collRobot);
    EXPECT_EQ(item->rc.get(), f);
    steps(1);
    EXPECT_TRUE(heldWeapon(f, 0)) << "the hand takes the weapon";
}

TEST_F(ItemTake, AHandWithoutABodyOrAGrabServiceNeverTakes) {
    TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6);
    steps(1);
    f->grabs[0] = nullptr;                       // hand 1: no grab service
    eng::Destroy(&f->hands[1]->gameObject());    // hand 2: no body
    // Dropped on the trunk, so the item lies against the fighter although neither hand can take
    // it.
    weapons::Item* item = dropItem(WeaponId::glasses, f->torso->position());
    ASSERT_TRUE(item);
    seconds(1.f);
    EXPECT_TRUE(item->gameObject().activeSelf());
    EXPECT_EQ(spawner->NUMBER_ITEM, 1);
    // Searches the whole scene, so a weapon handed over but held by no hand would show up too.
    EXPECT_TRUE(eng::FindObjectsOfType<weapons::WEAPON_CLASS>().empty());
}

TEST_F(ItemTake, EveryKindHandsOverAWeaponOfItsKind) {
    for (int k = 0; k < core::WeaponIdCount; ++k) {
        const auto kind = static_cast<WeaponId>(k);
        TwoHandFighter* f = buildTwoHandFighter({0.f, 5.f}, 6, "fighter" + std::to_string(k));
        weapons::Item* item = dropItem(kind, f->hands[0]->position());
        ASSERT_TRUE(item) << core::WeaponIdNames[static_cast<size_t>(k)];
        EXPECT_EQ(item->kind, k);
        // Setting the taker and calling the hand-over directly skips the touch and the half-second
        // wait; true asks for hand 1.
        item->rc = f;
        weapons::WEAPON_CLASS* w = item->giveWeapon(true);
        ASSERT_TRUE(w) << core::WeaponIdNames[static_cast<size_t>(k)];
        EXPECT_EQ(w->WeapType, kind);
        EXPECT_EQ(heldWeapon(f, 0), w);
        eng::Destroy(&f->gameObject());
        eng::Destroy(&item->gameObject());
        // Clears this fighter and item away before the next kind puts new ones in the same place.
        steps(1);
    }
}

}  // namespace
}  // namespace weapon_tests

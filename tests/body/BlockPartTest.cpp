// Block parts on a 4 x 3 sprite: the grid cut from the sprite, the merged colliders, the energy
// law, block loss with its support cascade, the link to a connected part and the fatal threshold.
#include <gtest/gtest.h>

#include <cmath>

#include "body/BodySettings.h"
#include "core/GameManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "body/BlockPartFixture.h"

namespace {

using blocktest::BlockPartTest;
using body::BlockState;
using body::partRobot;
namespace tags = body::BodySettings;

// makePart leaves the part unstarted, so nothing can be checked until settle has run the engine
// steps in which the blocks are cut, counted, merged and linked. The expected numbers come from
// the fixture: a 16 x 12 pixel sprite at 16 pixels a unit, which is 1 x 0.75 units.
TEST_F(BlockPartTest, SpriteIsCutIntoARowMajorGridMergedIntoOneCollider) {
    partRobot* part = makePart("part", {1.f, 2.f});
    settle();
    ASSERT_TRUE(part->initialised());
    ASSERT_EQ(part->bloc.size(), 12u);
    EXPECT_EQ(part->blocActive, 12);
    EXPECT_EQ(fighter->added, 12);
    // The blocks carry their own sprites from here on, so the part's whole sprite must be off or
    // it would be drawn as well.
    EXPECT_FALSE(part->GetComponent<eng::render::SpriteRenderer>()->enabled());
    // Index = row x 4 + column, rows from the top.
    for (int i = 0; i < 12; ++i) {
        body::parts* b = block(part, i);
        EXPECT_EQ(b->gameObject().name(), tags::blockName(i));
        EXPECT_EQ(b->gameObject().tag(), tags::BlockTag);
        // Positions are block centres measured from the sprite's centre, in pixels, then divided
        // by 16. Index 7 is column 3, row 1: x = (12 - 6) / 16 = 0.375 and y = (4 - 4) / 16 = 0.
        EXPECT_FLOAT_EQ(b->localPos.x, (4.f * static_cast<float>(i % 4) - 6.f) / 16.f) << i;
        EXPECT_FLOAT_EQ(b->localPos.y, (4.f - 4.f * static_cast<float>(i / 4)) / 16.f) << i;
        EXPECT_EQ(b->sp->sprite()->rect().width, 4.f);
        // A live block covered by a collider reads taken, not free; mergeFree marks cells this way
        // so that no later span covers them twice.
        EXPECT_EQ(b->state, BlockState::taken);
    }
    // A full grid merges into the single span {0, 4, 3}, so one box covers the whole sprite and
    // its offset is zero.
    ASSERT_EQ(part->cl.size(), 1u);
    EXPECT_FLOAT_EQ(part->cl[0]->size().x, 1.f);
    EXPECT_FLOAT_EQ(part->cl[0]->size().y, 0.75f);
    EXPECT_NEAR(part->cl[0]->offset().x, 0.f, 1e-6f);
    EXPECT_NEAR(part->cl[0]->offset().y, 0.f, 1e-6f);
    // Every block took its share of the body's mass when it registered with its supports.
    EXPECT_FLOAT_EQ(block(part, 7)->blockMass, 2.f / 12.f);
}

TEST_F(BlockPartTest, ACellTooSmallToCutKeepsAnEmptyPlaceholderInTheGrid) {
    partRobot* part = makePart("part", {});
    // The relative widths are scaled to the 1 unit side, giving columns of 1/3, 0, 1/3 and 1/3.
    // Column 1 has no width and yields no pixels, but its indices 1, 5 and 9 must stay occupied or
    // the later blocks would shift.
    part->spXSize = {1.f, 0.f, 1.f, 1.f};
    settle();
    ASSERT_EQ(part->bloc.size(), 12u);
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(block(part, row * 4 + 1)->isPlaceholder());
    EXPECT_EQ(part->blocActive, 9);
    EXPECT_EQ(fighter->added, 9);
    // Column 2 keeps its place (index 6 = row 1, column 2) and holds up nothing across the gap.
    EXPECT_EQ(block(part, 6)->gameObject().name(), tags::blockName(6));
    EXPECT_FALSE(block(part, 6)->isPlaceholder());
    // By index alone, 4, 5 and 6 would each list block 1 among their supports in the row above.
    // Block 1 is a placeholder here, so the linking has to drop it, or these blocks would hang on
    // something that cannot break.
    for (int i : {4, 5, 6}) {
        for (const auto& s : block(part, i)->connectedPart) EXPECT_FALSE(s->isPlaceholder()) << i;
    }
    // A hit in the empty column goes to one real block beside it.
    hit(part, std::string(tags::FlareTag), {}, part->transform().TransformPoint({-0.17f, 0.f}));
    // The count runs over all twelve slots, placeholders included, so a hit absorbed by a
    // placeholder or shared between two blocks would fail. The contact at x = -0.17 lies almost
    // midway between the centres of blocks 4 and 6, so either one may take it.
    int damaged = 0;
    for (int i = 0; i < 12; ++i) damaged += block(part, i)->hp < 50 ? 1 : 0;
    EXPECT_EQ(damaged, 1);
    EXPECT_TRUE(block(part, 4)->hp < 50 || block(part, 6)->hp < 50);
}

TEST_F(BlockPartTest, AGridSideOfZeroIsOneCell) {
    partRobot* part = makePart("part", {});
    part->xLenght = 0;
    settle();
    // The corrected side is written back to the field, so code that later computes indices from
    // xLenght uses the same 1 x 3 grid that was cut. The one column is then the full 16 pixels
    // wide.
    EXPECT_EQ(part->xLenght, 1);
    ASSERT_EQ(part->bloc.size(), 3u);
    EXPECT_EQ(block(part, 0)->sp->sprite()->rect().width, 16.f);
}

// Each case lands one contact on a fresh 50 point block. The energy e is the squared relative
// speed times the resistance, plus any bonus for the tag; up to 200 it costs nothing, above that e
// / 50 with the fraction dropped. A moving damage striker gives 250 + 190 = 440, or 8.8, which
// costs 8 and leaves 42.
TEST_F(BlockPartTest, HitCostsTheNearestBlockTheEnergyLawsPoints) {
    struct Case {
        const char* what;
        std::string tag;
        eng::Vec2 relativeVelocity;
        float res;               // the resistance the tag uses
        eng::Vec2 partVelocity;  // the ground law scales by it
        bool movingOther;
        bool selfDamaging;
        int hp;
    };
    // On ground the energy is also multiplied by the part's own |vel|^2 / 5: 100 x 25 / 5 = 500
    // costs 10. On a part that is itself tagged as damaging, the +100 replaces the +190 instead of
    // adding to it: 250 + 100 = 350 costs 7, though the striker moves.
    const Case cases[] = {
        {"e 250 costs 5", std::string(tags::FighterPartTag), {15.f, 5.f}, 1.f, {}, false, false, 45},
        {"e 200 exactly costs nothing", std::string(tags::FighterPartTag), {10.f, 10.f}, 1.f, {}, false, false, 50},
        {"e 200.5 costs 4", std::string(tags::FighterPartTag), {10.f, 10.f}, 1.0025f, {}, false, false, 46},
        {"fighter resistance scales", std::string(tags::FighterPartTag), {15.f, 5.f}, 2.f, {}, false, false, 40},
        {"ground: res x |vel|^2 / 5", std::string(tags::GroundTag), {10.f, 0.f}, 1.f, {5.f, 0.f}, false, false, 40},
        {"ground at rest costs nothing", std::string(tags::GroundTag), {30.f, 0.f}, 1.f, {}, false, false, 50},
        {"damage tag, moving striker +190", std::string(tags::DamageTag), {15.f, 5.f}, 1.f, {}, true, false, 42},
        {"damage tag, still striker", std::string(tags::DamageTag), {15.f, 5.f}, 1.f, {}, false, false, 45},
        {"damage tag on a damaging part +100", std::string(tags::DamageTag), {15.f, 5.f}, 1.f, {}, true, true, 43},
        {"flare at zero speed +2000", std::string(tags::FlareTag), {}, 1.f, {}, false, false, 10},
        {"untagged striker", "Untagged", {30.f, 0.f}, 1.f, {}, false, false, 32},
    };
    std::vector<partRobot*> parts;
    // One part per case, because hit points carry over between hits. The parts are 1 unit wide and
    // stand 3 units apart, so they do not touch while they settle.
    for (size_t k = 0; k < std::size(cases); ++k) parts.push_back(makePart("part", {static_cast<float>(k) * 3.f, 0.f}));
    eng::GameObject* mover = eng::GameObject::Create("mover");
    auto* moverBody = mover->AddComponent<eng::RigidBody2D>();
    moverBody->setGravityScale(0.f);
    settle();
    moverBody->setVelocity({3.f, 0.f});
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        partRobot* part = parts[k];
        // All three resistances get the same value, so the case holds whichever one its tag
        // selects. No step runs between these assignments and the hit, so the contact sees exactly
        // the values of the case.
        part->mechaRes = part->damageRes = part->solRes = c.res;
        part->vel = c.partVelocity;
        if (c.selfDamaging) part->gameObject().setTag(std::string(tags::DamageTag));
        // Closest to block 6 (row 1, column 2).
        const eng::Vec2 at = block(part, 6)->transform().position() + eng::Vec2{0.05f, -0.02f};
        hit(part, c.tag, c.relativeVelocity, at, c.movingOther ? moverBody : nullptr);
        EXPECT_EQ(block(part, 6)->hp, c.hp) << c.what;
        for (int i = 0; i < 12; ++i)
            if (i != 6) {
                EXPECT_EQ(block(part, i)->hp, 50) << c.what << " block " << i;
            }
    }
    // The colour fades with the hit points: 45 of 50 is 90 %.
    const eng::Color tint = block(parts[0], 6)->sp->color();
    EXPECT_NEAR(tint.r, 0.9f, 1e-3f);
    EXPECT_NEAR(tint.b, 0.9f, 1e-3f);
    EXPECT_FLOAT_EQ(tint.a, 1.f);
}

TEST_F(BlockPartTest, HitPointsAreHeldWithinTheirRangeInsteadOfWrapping) {
    partRobot* part = makePart("part", {});
    // Entries are block indices in the grid. Only block 6 gets the raised hit points; block 1
    // below still starts from the usual 50.
    part->invincibleParts = {6};
    settle();
    steps(100);  // past the invincible step at 2 s
    ASSERT_EQ(block(part, 6)->hp, partRobot::InvincibleHitPoints);
    const eng::Vec2 at6 = block(part, 6)->transform().position();
    // e = 300 takes 6: the first hit holds the invincible block at 9999.
    hit(part, std::string(tags::FighterPartTag), {10.f, std::sqrt(200.f)}, at6);
    EXPECT_EQ(block(part, 6)->hp, 9999);
    // A loss of 65,530 points is lethal; in 16 bits 50 - 65530 would read +56 and heal.
    const float speed = std::sqrt(65530.f * 50.f + 25.f);
    hit(part, std::string(tags::FighterPartTag), {speed, 0.f}, block(part, 1)->transform().position());
    // Hit points stop at -1 however large the loss is, so a broken block may read 0 or -1. The
    // state, not the exact number, tells that it is gone.
    EXPECT_EQ(block(part, 1)->hp, -1);
    EXPECT_EQ(block(part, 1)->state, BlockState::destroyed);
}

// A block breaks when a hit leaves it exactly 0 hit points; one left with 1 stands.
TEST_F(BlockPartTest, ABlockBreaksAtZeroHitPointsAndStandsAtOne) {
    partRobot* part = makePart("part", {});
    settle();
    // Written after settling, since starting the part sets the hit points. The same 5 point hit
    // then takes 6 to 1 and 5 to 0, one on each side of the limit.
    block(part, 5)->hp = 6;
    block(part, 6)->hp = 5;
    // e = 250 costs 5 points.
    hit(part, std::string(tags::FighterPartTag), {15.f, 5.f}, block(part, 5)->transform().position());
    EXPECT_EQ(block(part, 5)->hp, 1);
    EXPECT_NE(block(part, 5)->state, BlockState::destroyed);
    EXPECT_EQ(part->blocActive, 12);
    // This second hit counts without a step in between because the first one broke nothing; the
    // pause on contacts follows a loss.
    hit(part, std::string(tags::FighterPartTag), {15.f, 5.f}, block(part, 6)->transform().position());
    EXPECT_EQ(block(part, 6)->hp, 0);
    EXPECT_EQ(block(part, 6)->state, BlockState::destroyed);
    // Only one block is lost: 9 and 10 still hang on 5, and 11 still hangs on 7.
    EXPECT_EQ(part->blocActive, 11);
}

TEST_F(BlockPartTest, AnInvincibleHumanPartTakesNoDamageAComputersPartLosesTheFlag) {
    partRobot* part = makePart("part", {});
    // The fixture's fighter is human and cpuFighter is not, so the same flag set on both parts
    // survives on one and is cleared on the other while they settle.
    part->invincible = true;
    eng::GameObject* cpuObject = eng::GameObject::Create("cpu fighter");
    auto* cpuFighter = cpuObject->AddComponent<blocktest::CountingFighter>();
    cpuFighter->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
    partRobot* cpu = makePart("cpu", {5.f, 0.f});
    cpu->rc = cpuFighter;
    cpu->invincible = true;
    settle();
    smash(part, 0);
    EXPECT_EQ(block(part, 0)->hp, 50);
    EXPECT_FALSE(cpu->invincible);
    // Armour 1 at difficulty 0: two hit points, so every damaging hit breaks a block.
    EXPECT_EQ(block(cpu, 0)->hp, 2);
    // e = 100 + 102.01 = 202.01, just over the limit of 200, costs 4 points. That is more than the
    // 2 this block has, so even about the weakest hit that does damage breaks it.
    hit(cpu, std::string(tags::FighterPartTag), {10.f, 10.1f}, block(cpu, 0)->transform().position());
    EXPECT_EQ(block(cpu, 0)->state, BlockState::destroyed);
}

// A block falls when its last support is gone, and its own dependants are then tried in turn.
// Losing 0 leaves 4 on 1; losing 1 drops 4 but leaves 5 on 2; losing 2 drops 5, which was the last
// support of 8.
TEST_F(BlockPartTest, ABrokenBlocksUnsupportedDependantsFollowInOrder) {
    // Held up by the row above: the top row has no supports of its own.
    partRobot* part = makePart("part", {});
    settle();
    auto order = recordLosses(part);
    smash(part, 0);
    EXPECT_EQ(*order, (std::vector<int>{0}));
    // The step lets the pause after a loss run out; without it the next smash would be ignored.
    steps(1);
    smash(part, 1);  // 4 hung on 0 and 1 only
    EXPECT_EQ(*order, (std::vector<int>{0, 1, 4}));
    steps(1);
    smash(part, 2);  // 5 hung on 0, 1, 2; then 8 on 4 and 5
    EXPECT_EQ(*order, (std::vector<int>{0, 1, 4, 2, 5, 8}));
    EXPECT_EQ(part->blocActive, 6);
    EXPECT_EQ(fighter->removed, 6);
    // The blocks of one cascade hang below its first block, which alone has a body.
    EXPECT_EQ(block(part, 5)->transform().parent(), &block(part, 2)->transform());
    EXPECT_EQ(block(part, 8)->transform().parent(), &block(part, 2)->transform());
    EXPECT_TRUE(block(part, 2)->debrisBody);
    EXPECT_FALSE(block(part, 8)->debrisBody);
    // The first block is detached from the part, so the debris no longer follows the part's
    // transform.
    EXPECT_EQ(block(part, 2)->transform().parent(), nullptr);
    // Block 9 still hangs on 6.
    EXPECT_TRUE(block(part, 9)->connected);
}

TEST_F(BlockPartTest, ACollidedPartIgnoresContactsForAHundredthOfASecond) {
    partRobot* part = makePart("part", {});
    settle();
    smash(part, 0);
    // The flag is set by the loss of block 0. The smash on block 3 would cost 72 points, so its
    // untouched 50 shows the contact was dropped entirely, not reduced.
    ASSERT_TRUE(part->collided);
    smash(part, 3);
    EXPECT_EQ(block(part, 3)->hp, 50);
    steps(1);
    EXPECT_FALSE(part->collided);
    // A flare contact costs 40, which leaves block 3 standing at 10, so the renewed damage can be
    // read from its hit points.
    hit(part, std::string(tags::FlareTag), {}, block(part, 3)->transform().position());
    EXPECT_EQ(block(part, 3)->hp, 10);
}

TEST_F(BlockPartTest, CollidersAreRebuiltOverTheLiveBlocksAfterALoss) {
    partRobot* part = makePart("part", {});
    part->uncoloredPart = {2};
    part->unCol = eng::Color32{255, 0, 0, 255};
    settle();
    EXPECT_EQ(block(part, 2)->sp->color(), eng::Color::red());
    smash(part, 5);
    steps(1);
    // {0,1,3}, {1,3,1}, {6,2,2}, {9,1,1} of the merge table.
    ASSERT_EQ(part->cl.size(), 4u);
    // The count on the object matches the part's own list, so the box from before the loss was
    // removed; left in place, it would still cover the hole at block 5.
    EXPECT_EQ(part->gameObject().GetComponents<eng::BoxCollider2D>().size(), 4u);
    // Blocks 0 and 8 are the two ends of the first span. Each block must point at the new box that
    // covers it, as the old one is gone.
    EXPECT_EQ(block(part, 0)->bc.get(), part->cl[0].get());
    EXPECT_EQ(block(part, 8)->bc.get(), part->cl[0].get());
    EXPECT_FLOAT_EQ(part->cl[0]->size().x, 0.25f);
    EXPECT_FLOAT_EQ(part->cl[0]->size().y, 0.75f);
    EXPECT_FLOAT_EQ(part->cl[1]->size().x, 0.75f);
    // The span {1, 3, 1} covers pixels 4 to 16 of the top row: its centre is (10 - 8) / 16 = 0.125
    // across and 4 / 16 = 0.25 up.
    EXPECT_FLOAT_EQ(part->cl[1]->offset().x, 0.125f);
    EXPECT_FLOAT_EQ(part->cl[1]->offset().y, 0.25f);
    EXPECT_EQ(block(part, 11)->bc.get(), part->cl[2].get());
    // mergeFree skips cells that are already taken, so live blocks have to count as free again for
    // a rebuild and end up taken once more, while the destroyed one keeps its state.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(block(part, i)->state, i == 5 ? BlockState::destroyed : BlockState::taken) << i;
}

TEST_F(BlockPartTest, APartHangingOnItsConnectedPartFallsWhenThatPartsEdgeRowBreaks) {
    partRobot* upper = makePart("upper", {0.f, 1.f});
    partRobot* lower = makePart("lower", {0.f, 0.2f});
    lower->isConnectToPart = true;
    lower->connectedPart = upper;  // conectToLow: lower's top row hangs on upper's bottom row
    settle();
    settle();
    auto order = recordLosses(lower);
    // The bottom row of upper is broken block by block, with a step after each so that the next
    // contact is not ignored.
    for (int i : {8, 9, 10}) {
        smash(upper, i);
        steps(1);
    }
    // Block 0 of lower faces 8 and 9, both gone by now, yet it still holds. Across the two parts
    // the whole edge row is the support, so nothing falls while block 11 lives.
    EXPECT_EQ(lower->blocActive, 12);
    smash(upper, 11);
    EXPECT_EQ(upper->blocActive, 8);
    EXPECT_EQ(lower->blocActive, 0);
    EXPECT_EQ(fighter->removed, 16);
    // The order is depth first, not by index: 3 takes 6 and then 9 with it before 7 is tried, and
    // 10 waits for 7, its last support.
    EXPECT_EQ(*order, (std::vector<int>{0, 1, 4, 2, 5, 8, 3, 6, 9, 7, 10, 11}));
    // The cascade crosses from one part to the other and keeps a single root, so blocks of lower
    // hang below the upper block that was hit.
    EXPECT_EQ(block(lower, 7)->transform().parent(), &block(upper, 11)->transform());
    // The emptied part has no joint to keep: it leaves the simulation.
    steps(1);
    EXPECT_FALSE(lower->enabled());
    EXPECT_FALSE(lower->rb->simulated());
}

TEST_F(BlockPartTest, TheFirstLossAtTheThresholdDestroysTheFighterWhoDiesOnce) {
    partRobot* part = makePart("part", {});
    // One loss out of twelve leaves 11, so the threshold counts as reached when blocActive equals
    // it, not only below it.
    part->blocToDestroy = 11;
    settle();
    smash(part, 6);
    EXPECT_EQ(fighter->destroyCalls, 1);
    EXPECT_EQ(fighter->deaths, 1);
    steps(1);
    smash(part, 0);
    // The part reports each loss at or below the threshold again. Dying once is up to the fighter,
    // which ignores the call when it is no longer alive.
    EXPECT_EQ(fighter->destroyCalls, 2);
    EXPECT_EQ(fighter->deaths, 1);
}

TEST_F(BlockPartTest, NoContactOrTriggerDealsDamageOnceTheMatchHasEnded) {
    partRobot* part = makePart("part", {});
    settle();
    // The manager is created after the part has settled and its component is disabled, so the part
    // has to find it and read endGame at the time of the contact, not at its own start.
    auto* gm = eng::GameObject::Create("GameManager")->AddComponent<core::GameManager>();
    gm->setEnabled(false);
    gm->endGame = true;
    smash(part, 6);
    eng::GameObject* fire = eng::GameObject::Create("fire");
    fire->setTag(std::string(tags::FireTag));
    fire->transform().setPosition(block(part, 8)->transform().position());
    auto* fireBox = fire->AddComponent<eng::BoxCollider2D>();
    fireBox->setIsTrigger(true);
    part->OnTriggerEnter2D(fireBox);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(block(part, i)->hp, 50) << i;
    EXPECT_EQ(part->blocActive, 12);
}

TEST_F(BlockPartTest, AFighterThatCannotBeDestroyedStillLosesTheBlock) {
    partRobot* part = makePart("part", {});
    // A second fighter on the same object, without the overrides of CountingFighter. The first
    // loss reaches the threshold of 11, so the fatal call is made on it, and the block must be
    // lost all the same.
    testing_support::StubFighter* plain = fighterObject->AddComponent<testing_support::StubFighter>();
    plain->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
    plain->human = true;
    part->rc = plain;
    part->blocToDestroy = 11;
    settle();
    smash(part, 6);
    EXPECT_EQ(block(part, 6)->state, BlockState::destroyed);
    EXPECT_EQ(part->blocActive, 11);
}

TEST_F(BlockPartTest, FlareAndFireTriggersCostTheNearestBlock) {
    partRobot* part = makePart("part", {});
    settle();
    eng::GameObject* flare = eng::GameObject::Create("flare");
    flare->setTag(std::string(tags::FlareTag));
    flare->transform().setPosition(block(part, 3)->transform().position());
    auto* flareBox = flare->AddComponent<eng::BoxCollider2D>();
    flareBox->setSize({0.05f, 0.05f});
    flareBox->setIsTrigger(true);
    part->OnTriggerEnter2D(flareBox);
    EXPECT_EQ(block(part, 3)->state, BlockState::destroyed);  // 50 x 0.1 - 5 = 0
    eng::GameObject* fire = eng::GameObject::Create("fire");
    fire->setTag(std::string(tags::FireTag));
    fire->transform().setPosition(block(part, 8)->transform().position());
    auto* fireBox = fire->AddComponent<eng::BoxCollider2D>();
    fireBox->setSize({0.05f, 0.05f});
    fireBox->setIsTrigger(true);
    // No step runs after the flare broke block 3, so a loss caused by a trigger must not silence
    // the next trigger.
    part->OnTriggerEnter2D(fireBox);
    // Fire costs 1 or 2 points here, and the check accepts either.
    EXPECT_GE(block(part, 8)->hp, 48);
    EXPECT_LE(block(part, 8)->hp, 49);
}

TEST_F(BlockPartTest, FacingLeftMirrorsBlocksCollidersAndTheJoint) {
    eng::GameObject* parentPart = eng::GameObject::Create("parent");
    auto* parentBody = parentPart->AddComponent<eng::RigidBody2D>();
    parentBody->setGravityScale(0.f);
    partRobot* part = makePart("part", {});
    auto* hinge = part->gameObject().AddComponent<eng::HingeJoint2D>();
    hinge->setConnectedBody(parentBody);
    hinge->setAnchor({0.3f, 0.2f});
    part->rotType = body::PartRotationMode::DirX;
    part->hasHjMirror = true;
    part->hjMirror = hinge;
    part->mirrorAnchPosX = 0.3f;
    part->mirrorPosX = 0.4f;
    settle();
    // A full grid has one box at offset 0, which looks the same when mirrored. Breaking block 5
    // first gives off-centre boxes whose offsets can show the change of side.
    smash(part, 5);
    steps(1);
    ASSERT_EQ(part->cl.size(), 4u);
    fighter->setDirection({-1.f, 0.f});
    steps(1);
    EXPECT_FLOAT_EQ(part->dirVal, -1.f);
    EXPECT_TRUE(block(part, 0)->sp->flipX());
    // Block 0 keeps its index and moves to the other side, from x = -0.375 to 0.375. Indices
    // therefore mean the same blocks in both directions, and the boxes and sprites must flip along
    // with the positions.
    EXPECT_FLOAT_EQ(block(part, 0)->transform().localPosition().x, 0.375f);
    EXPECT_FLOAT_EQ(part->cl[1]->offset().x, -0.125f);
    // Only the x values are mirrored, taken from mirrorAnchPosX for the anchor and mirrorPosX for
    // the connected anchor; the anchor's y stays as it was set.
    EXPECT_FLOAT_EQ(hinge->anchor().x, -0.3f);
    EXPECT_FLOAT_EQ(hinge->anchor().y, 0.2f);
    EXPECT_FLOAT_EQ(hinge->connectedAnchor().x, -0.4f);
    // Turning back restores the right-facing layout.
    fighter->setDirection({1.f, 0.f});
    steps(1);
    EXPECT_FALSE(block(part, 0)->sp->flipX());
    EXPECT_FLOAT_EQ(block(part, 0)->transform().localPosition().x, -0.375f);
    EXPECT_FLOAT_EQ(part->cl[1]->offset().x, 0.125f);
    EXPECT_FLOAT_EQ(hinge->connectedAnchor().x, 0.4f);
}

TEST_F(BlockPartTest, StartFailuresAreLoggedAndLeaveThePartSafe) {
    // No body: the part switches itself off.
    eng::GameObject* bare = eng::GameObject::Create("bare");
    bare->AddComponent<eng::render::SpriteRenderer>(sprite());
    auto* noBody = bare->AddComponent<partRobot>();
    // No controller: blocks are cut but nothing is counted.
    partRobot* orphan = makePart("orphan", {3.f, 0.f});
    orphan->rc = nullptr;
    // No texture: nothing is cut.
    partRobot* blank = makePart("blank", {6.f, 0.f});
    // The renderer stays and only its sprite is removed, before the part starts, so the failure
    // arises while the grid is being cut.
    blank->GetComponent<eng::render::SpriteRenderer>()->setSprite(nullptr);
    settle();
    EXPECT_FALSE(noBody->enabled());
    EXPECT_FALSE(orphan->initialised());
    EXPECT_TRUE(orphan->bloc.empty());
    EXPECT_EQ(orphan->blocActive, partRobot::StartBlocActive);
    EXPECT_FALSE(blank->initialised());
    EXPECT_EQ(blank->gameObject().transform().childCount(), 0);
    // blank still has the fixture's fighter, so the zero also shows that a part that fails to
    // start reports no blocks to its controller.
    EXPECT_EQ(fighter->added, 0);
}

}  // namespace

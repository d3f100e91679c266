// A free-standing chunk of building: cut five blocks a frame, merged into few colliders, sounding,
// pushing and losing a block at each contact, its broken blocks falling away as debris while the
// rest is merged afresh; held through the grab service like a building piece.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ChunkFixture.h"
#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "core/SoundManager.h"
#include "core/soundReceip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RunReport.h"
#include "support/GrabTestFighter.h"
#include "support/StubFighter.h"

namespace buildingtest {
namespace {

using body::BodySettings::DamageTag;
using body::BodySettings::FighterPartTag;
using body::BodySettings::GroundTag;
using world::CellState;

class BuildingChunk : public ChunkTest {};

// A velocity along x whose squared length is the largest float not above `sq`.
eng::Vec2 withSquare(float sq) {
    float x = std::sqrt(sq);
    while (x * x > sq) x = std::nextafter(x, 0.f);
    return {x, 0.f};
}

TEST_F(BuildingChunk, AThreeByThreeChunkIsCutOverFramesOfOneFiveAndThreeBlocks) {
    world::buildingPart* c = chunk({.at = {4.f, 0.f}});
    std::vector<int> made;
    for (int frame = 0; frame < 6 && !c->init; ++frame) {
        steps(1);
        made.push_back(static_cast<int>(c->gameObject().GetComponentsInChildren<world::appartement>(true).size()));
    }
    ASSERT_TRUE(c->init);
    EXPECT_EQ(made, (std::vector<int>{1, 6, 9}));
    EXPECT_FALSE(c->sp->enabled());
    ASSERT_EQ(c->bloc.size(), 9u);
    EXPECT_EQ(chunkBlock(c, 0)->transform().localPosition(), eng::Vec2(-1.f, 1.f));
    EXPECT_EQ(chunkBlock(c, 8)->transform().localPosition(), eng::Vec2(1.f, -1.f));
    EXPECT_EQ(chunkBlock(c, 0)->sp->sprite()->rect().y, 40.f) << "the top row of the texture";
    EXPECT_TRUE(c->cl.empty()) << "no collider before the first merge";

    steps(3);
    ASSERT_EQ(c->cl.size(), 1u);
    EXPECT_EQ(c->cl[0]->size(), eng::Vec2(3.f, 3.f));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(chunkBlock(c, i)->state, CellState::taken);
}

TEST_F(BuildingChunk, AFlippedPictureMirrorsTheBlocksAndAChunkWithoutColumnsCountsOne) {
    world::buildingPart* c = chunk({.columns = 3, .rows = 1, .pixelsHigh = 20});
    c->sp->setFlipX(true);
    world::buildingPart* none = chunk({.columns = 0, .rows = 1, .pixelsHigh = 20});
    for (int i = 0; i < 10 && !(c->init && none->init); ++i) steps(1);
    EXPECT_EQ(chunkBlock(c, 0)->transform().localPosition(), eng::Vec2(1.f, 0.f));
    EXPECT_TRUE(chunkBlock(c, 0)->sp->flipX());
    EXPECT_EQ(none->xLenght, 1);
    ASSERT_EQ(none->bloc.size(), 1u);
    EXPECT_EQ(chunkBlock(none, 0)->sp->sprite()->size(), eng::Vec2(3.f, 1.f));
}

// The greedy merge of a chunk's blocks, and of a grid's cells in the same states.
struct MergeCase {
    const char* name;
    int columns, rows;
    std::vector<CellState> states;
    std::vector<int> hidden;  // blocks whose renderer is switched off
    std::vector<std::vector<int>> colliders;
    eng::Vec2 firstSize;
    eng::Vec2 firstOffset;
};
std::ostream& operator<<(std::ostream& out, const MergeCase& c) { return out << c.name; }

constexpr CellState F = CellState::free, D = CellState::destroyed;

class ChunkMerge : public ChunkTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(ChunkMerge, FreeBlocksMergeColumnFirstIntoBoxesOverTheirVisibleBlocks) {
    const MergeCase& m = GetParam();
    world::buildingPart* c = chunk({.columns = m.columns, .rows = m.rows, .pixelsWide = 20 * m.columns, .pixelsHigh = 20 * m.rows});
    for (int i = 0; i < 20 && !c->init; ++i) steps(1);
    ASSERT_TRUE(c->init);
    c->CancelInvoke();
    for (size_t i = 0; i < m.states.size(); ++i) chunkBlock(c, static_cast<int>(i))->state = m.states[i];
    for (int i : m.hidden) chunkBlock(c, i)->sp->setEnabled(false);
    c->rebuildColliders();
    EXPECT_EQ(chunkColliders(c), m.colliders);
    ASSERT_FALSE(c->cl.empty());
    EXPECT_EQ(c->cl[0]->size(), m.firstSize);
    EXPECT_EQ(c->cl[0]->offset(), m.firstOffset);

    // A grid of cells in the same states merges into the same rectangles.
    world::breakBloc* g = grid(m.columns, m.rows, m.states);
    steps(1);
    EXPECT_EQ(gridColliders(g), m.colliders);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChunkMerge,
    testing::Values(
        // One block: its sprite's size, at its own place.
        MergeCase{"single", 1, 1, {}, {}, {{0}}, {1.f, 1.f}, {0.f, 0.f}},
        // All free: the first block walks down the whole first column, every column is taken.
        MergeCase{"allFree", 3, 3, {}, {}, {{0, 1, 2, 3, 4, 5, 6, 7, 8}}, {3.f, 3.f}, {0.f, 0.f}},
        // A broken block in the first column stops the walk down; a column holding one is refused.
        MergeCase{"brokenInFirstColumn", 3, 3, {F, F, F, D, F, F, F, F, F}, {}, {{0, 1, 2}, {4, 5, 7, 8}, {6}},
                  {3.f, 1.f}, {0.f, 1.f}},
        // A hidden block is covered but adds no size and no weight.
        MergeCase{"hiddenBlock", 2, 1, {}, {0}, {{0, 1}}, {1.f, 1.f}, {0.5f, 0.f}},
        // No visible block: nothing wide, at the plain mean of the covered blocks.
        MergeCase{"noVisibleBlock", 3, 1, {F, F, D}, {0, 1}, {{0, 1}}, {0.f, 0.f}, {-0.5f, 0.f}}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

// The impact sound: loud enough, from the right thing, with the chunk moving or held.
struct SoundCase {
    const char* name;
    float energy;    // squared contact speed
    float speedSq;   // the chunk's stored squared speed
    bool held;
    bool clips;      // the clip list has a clip
    bool sounds;
};
std::ostream& operator<<(std::ostream& out, const SoundCase& c) { return out << c.name; }

class ChunkSound : public ChunkTest, public testing::WithParamInterface<SoundCase> {
protected:
    void SetUp() override {
        ChunkTest::SetUp();
        eng::audio::install(*engine, true);
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        sounds = go->AddComponent<core::SoundManager>();
        sounds->sfxSource = go->AddComponent<eng::AudioSource>();
    }
    core::SoundManager* sounds = nullptr;
};

TEST_P(ChunkSound, AContactSoundsAbove300FromAFighterWhenTheChunkMovesOrIsHeld) {
    const SoundCase& s = GetParam();
    world::buildingPart* c = readyChunk();
    auto clips = std::make_shared<core::soundReceip>();
    if (s.clips)
        clips->sounds.push_back(eng::AudioClip::FromFloat("thud", std::vector<float>(static_cast<size_t>(eng::AudioClip::kDefaultFrequency), 0.2f)));
    c->punchSound = clips;
    c->hitEffect = body::hitEffector::create("push");
    c->building = true;  // no push, so only the impact sound can play
    if (s.held) c->addOwner(eng::GameObject::Create("holder")->AddComponent<testing_support::StubFighter>());
    steps(1);
    eng::GameObject* fighter = other(std::string(FighterPartTag), core::PhysicsLayers::Building);
    touchChunk(c, fighter, {5.f, 5.f}, withSquare(s.speedSq), withSquare(s.energy));
    EXPECT_EQ(sounds->sfxSource->oneShotsPlaying(), s.sounds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChunkSound,
                         testing::Values(SoundCase{"energy300", 300.f, 400.f, false, true, false},
                                         SoundCase{"energyAbove300", 302.f, 400.f, false, true, true},
                                         SoundCase{"slowChunk", 400.f, 99.f, false, true, false},
                                         SoundCase{"slowButHeld", 400.f, 0.f, true, true, true},
                                         SoundCase{"noClips", 400.f, 400.f, false, false, false}),
                         [](const testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

// The push: a fighter or a striking thing rammed by a chunk that is held, fast or fallen.
struct PushCase {
    const char* name;
    std::string_view tag;
    int layer;
    float speedSq;
    bool building;
    bool held;
    bool pushes;
};
std::ostream& operator<<(std::ostream& out, const PushCase& c) { return out << c.name; }

class ChunkPush : public ChunkTest, public testing::WithParamInterface<PushCase> {};

TEST_P(ChunkPush, AChunkPushesWhatItRamsWhenHeldFastOrFallen) {
    const PushCase& p = GetParam();
    world::buildingPart* c = readyChunk({.building = p.building});
    body::hitEffector* effector = body::hitEffector::create("push");
    c->hitEffect = effector;
    if (p.held) c->addOwner(eng::GameObject::Create("holder")->AddComponent<testing_support::StubFighter>());
    steps(1);
    eng::GameObject* with = other(std::string(p.tag), p.layer);
    touchChunk(c, with, {1.f, -1.f}, withSquare(p.speedSq), {1.f, 0.f});
    EXPECT_EQ(effector->gameObject().activeSelf(), p.pushes);
    if (p.pushes) {
        EXPECT_NEAR((effector->transform().position() - eng::Vec2(1.f, -1.f)).magnitude(), 0.f, 1e-4f);
    }
}

constexpr int kFighterLayer = 6;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChunkPush,
    testing::Values(PushCase{"standingAt230", FighterPartTag, kFighterLayer, 230.f, true, false, false},
                    PushCase{"standingAbove230", FighterPartTag, kFighterLayer, 231.f, true, false, true},
                    PushCase{"standingHeld", FighterPartTag, kFighterLayer, 0.f, true, true, true},
                    PushCase{"fallenAtRest", DamageTag, kFighterLayer, 0.f, false, false, true},
                    PushCase{"fighterOnBuildingLayer", FighterPartTag, core::PhysicsLayers::Building, 400.f, false, false, false},
                    PushCase{"ground", GroundTag, 0, 400.f, false, false, false}),
    [](const testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST_F(BuildingChunk, EveryContactTakes200FromTheNearestBlockAndNoneForAHundredthOfASecondAfterABreak) {
    world::buildingPart* c = readyChunk();
    eng::GameObject* ground = other(std::string(GroundTag), 0, false);
    // A slow touch: 200 all the same, so the bottom-right block breaks at once.
    touchChunk(c, ground, {1.2f, -1.2f}, {}, {0.1f, 0.f});
    EXPECT_EQ(chunkBlock(c, 8)->hp, 25 - 200);
    EXPECT_EQ(chunkBlock(c, 8)->state, CellState::destroyed);
    EXPECT_TRUE(c->collided);
    engine->frame(0.005f);
    touchChunk(c, ground, {-1.2f, -1.2f}, {}, {0.1f, 0.f});
    EXPECT_EQ(chunkBlock(c, 6)->hp, 25) << "within 0.01 s of a break";
    engine->frame(0.01f);
    touchChunk(c, ground, {-1.2f, -1.2f}, {}, {0.1f, 0.f});
    EXPECT_EQ(chunkBlock(c, 6)->state, CellState::destroyed);

    // Once the match is over nothing breaks.
    engine->frame(0.02f);
    endMatch();
    touchChunk(c, ground, {-1.2f, 1.2f}, {}, {0.1f, 0.f});
    EXPECT_EQ(chunkBlock(c, 0)->hp, 25);
}

TEST_F(BuildingChunk, ABrokenBlockFallsAwayAsDebrisAndTheRestMergesAfreshWithoutTheChunkSpeedingUp) {
    auto report = std::make_shared<eng::RunReport>();
    engine->setService(report);
    world::buildingPart* c = readyChunk();
    eng::RigidBody2D* body = c->rb.get();
    body->setVelocity({2.f, 0.f});
    steps(1);
    EXPECT_EQ(c->vel, eng::Vec2(2.f, 0.f));
    eng::GameObject* fighter = other(std::string(FighterPartTag), kFighterLayer);
    const eng::Vec2 corner = chunkBlock(c, 8)->transform().position();
    touchChunk(c, fighter, corner, {2.f, 0.f}, {4.f, 0.f});
    world::appartement* lost = chunkBlock(c, 8);
    ASSERT_EQ(lost->state, CellState::destroyed);
    ASSERT_TRUE(lost->debrisBody);
    EXPECT_EQ(lost->transform().parent(), nullptr);
    EXPECT_EQ(lost->gameObject().tag(), GroundTag);
    // 0.75 x the chunk's stored velocity plus its carrier's.
    EXPECT_NEAR(lost->debrisBody->velocity().x, 0.75f * 2.f + 2.f, 1e-4f);
    EXPECT_EQ(report->fields().back(), (std::pair<std::string, std::string>{"blocks_broken", "1"}));
    EXPECT_TRUE(c->RE_UPDATE_COLLIDER);
    EXPECT_TRUE(c->cl.empty()) << "the one merged collider went with the block";

    steps(1);
    EXPECT_FALSE(c->RE_UPDATE_COLLIDER);
    EXPECT_EQ(chunkColliders(c), (std::vector<std::vector<int>>{{0, 1, 3, 4, 6, 7}, {2, 5}}));
    EXPECT_NEAR(body->velocity().x, 2.f, 1e-3f) << "the rebuild keeps the chunk's speed";
    EXPECT_EQ(c->bloc.size(), 9u);
}

TEST_F(BuildingChunk, AChunkLyingOnTheGroundKeepsItsBlocksAndOneDroppedOnItLosesOneAtTheLanding) {
    eng::GameObject* floor = eng::GameObject::Create("floor");
    floor->setTag(std::string(GroundTag));
    floor->transform().setPosition({0.f, -0.5f});
    floor->AddComponent<eng::BoxCollider2D>()->setSize({40.f, 1.f});
    // One lies on the floor from the start, one falls from a unit above it.
    world::buildingPart* lying = chunk({.columns = 3, .rows = 2, .pixelsHigh = 40, .at = {-5.f, 1.f}, .gravity = 1.f});
    world::buildingPart* dropped = chunk({.columns = 3, .rows = 2, .pixelsHigh = 40, .at = {5.f, 2.f}, .gravity = 1.f});
    engine->runSeconds(3.f, 0.02f);
    int lyingLost = 0, droppedLost = 0;
    for (const auto& b : lying->bloc) lyingLost += b->state == CellState::destroyed;
    for (const auto& b : dropped->bloc) droppedLost += b->state == CellState::destroyed;
    EXPECT_EQ(lyingLost, 0);
    EXPECT_EQ(droppedLost, 1) << "the colliders merged after the landing are no new hit";
    EXPECT_LT(std::fabs(dropped->rb->velocity().y), 0.05f);
}

TEST_F(BuildingChunk, HeldThroughTheGrabServiceItIsLightAndBackOnTheBuildingLayerAfterRelease) {
    testing_support::GrabTestFighter* a = testing_support::buildGrabTestFighter({.at = {0.f, 0.f}, .layer = 6}, "a");
    world::buildingPart* c = readyChunk({.columns = 2, .rows = 1, .pixelsWide = 40, .pixelsHigh = 20, .at = {2.8f, 0.5f}});
    a->grab->CancelInvoke(std::string(body::BodySettings::CallGrabProbe));
    a->dir = {1.f, 0.f};
    a->grab->traceLaser(a->grab->transform().position(), {1.f, 0.f}, a->grab->distGrab);
    ASSERT_TRUE(a->grab->grabbed);
    EXPECT_EQ(a->grab->grabBuilding.get(), c);
    EXPECT_TRUE(c->hasOwner());
    EXPECT_EQ(c->gameObject().layer(), 10);
    EXPECT_FLOAT_EQ(c->rb->mass(), world::buildingPart::LooseMass);

    a->dir = {0.f, 1.f};
    a->dirMemo = {0.f, 1.f};
    steps(3);
    a->dir = {};
    steps(1);
    ASSERT_FALSE(a->grab->grabbed);
    EXPECT_FALSE(c->hasOwner());
    steps(6);
    EXPECT_EQ(c->gameObject().layer(), 8);
    EXPECT_FLOAT_EQ(c->rb->mass(), world::buildingPart::StandingMass);
    EXPECT_TRUE(c->canBeDestroyed);

    // Let go of by every holder, it is back on the building layer; a holder keeps it.
    c->setLayer(11);
    c->addOwner(eng::GameObject::Create("holder")->AddComponent<testing_support::StubFighter>());
    c->removeOwnerBuilding();
    EXPECT_EQ(c->gameObject().layer(), 11);
    c->owner.clear();
    c->removeOwnerBuilding();
    EXPECT_EQ(c->gameObject().layer(), 8);
}

TEST_F(BuildingChunk, WhileInvisibleEveryContactIsIgnoredForATenthOfASecond) {
    world::buildingPart* c = readyChunk();
    eng::GameObject* ground = other(std::string(GroundTag), 0, false);
    c->invisible();
    touchChunk(c, ground, {1.2f, -1.2f}, {}, {});
    EXPECT_EQ(chunkBlock(c, 8)->hp, 25);
    EXPECT_FLOAT_EQ(c->solRes, 0.f) << "not even the resistances count";
    steps(6);
    touchChunk(c, ground, {1.2f, -1.2f}, {}, {});
    EXPECT_EQ(chunkBlock(c, 8)->state, CellState::destroyed);
    EXPECT_FLOAT_EQ(c->solRes, 0.01f);
}

}  // namespace
}  // namespace buildingtest

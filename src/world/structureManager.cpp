/*
 * Cuts a building's picture into a grid of blocks, groups them into rigid pieces and settles what
 * a contact does to them. Start runs the cutting over several frames; InitBuilding then collects
 * the blocks and schedules the first split, the colliders and readiness. In play, pieces report
 * contacts to onColl, which may push, make sparks and break one block. A lost block only raises
 * RE_UPDATE_COLLIDER, and the next FixedUpdate regroups the blocks and rebuilds the merged
 * colliders. `bloc` is shared by all these steps, and a block's index in it is its cell in the
 * grid.
 */
#include "world/structureManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "body/BodySettings.h"
#include "body/MatchRules.h"
#include "body/hitEffector.h"
#include "core/SoundManager.h"
#include "core/particleManager.h"
#include "core/soundReceip.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BlockCutter.h"
#include "world/MergedBox.h"
#include "world/WorldSettings.h"
#include "world/appartement.h"
#include "world/structure.h"

namespace world {

namespace {


bool isWeaponLayer(int layer) {
    return layer >= structureManager::FirstWeaponLayer && layer <= structureManager::LastWeaponLayer;
}

}  // namespace

// ---- Start and cutting ---------------------------------------------------------------------------

void structureManager::Start() {
    if (auto* report = engine().service<eng::RunReport>()) report->add(std::string(WorldSettings::ReportBlocksBroken), 0);
    eng::Assets::LoadInto(punchSoundAddress, this, punchSound, std::string(WorldSettings::LogSoundsOwner), "sounds");
    StartRoutine(sliceSprite());
}

// The piece is appended to `structures`, and its index there is the group number that
// splitDetachedBlocks uses to find it. Without structData the defaults of structureData apply.
structure* structureManager::makePiece(const std::string& name, eng::Transform& parent) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    go->setLayer(gameObject().layer());
    go->setTag(gameObject().tag());
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(structData ? structData->rbMass : structureData{}.rbMass);
    body->setGravityScale(structData ? structData->gravity : 1.f);
    const structureData& data = structData ? *structData : structureData{};
    body->setDrag(data.linearDrag);
    body->setAngularDrag(data.angularDrag);
    auto* piece = go->AddComponent<structure>();
    piece->mainStruct = this;
    piece->rb = body;
    structures.emplace_back(piece);
    return piece;
}

eng::Routine structureManager::sliceSprite() {
    // 1. Wait for the picture.
    while (!baseSp || !baseSp->sprite()) co_await eng::NextFrame{};
    eng::render::SpriteRenderer* base = baseSp.get();
    // The blocks take over the drawing. The renderer is only disabled, because baseColour still
    // reads its colour.
    base->setEnabled(false);
    // A side of fewer than one cell counts as one, so the index arithmetic holds.
    xLenght = std::max(xLenght, 1);
    yLenght = std::max(yLenght, 1);
    const BlockCutter cutter(*base, xLenght, yLenght);

    // 2. The first piece, still out of the simulation.
    eng::Transform& holder = base->transform();
    structure* first = makePiece(std::string(WorldSettings::PieceName), holder);
    first->transform().setLocalPosition({});
    first->transform().setLocalRotation(0.f);
    first->transform().setLocalScale({1.f, 1.f});
    // Physics must not move the piece while blocks are still being added to it over several
    // frames.
    if (eng::RigidBody2D* body = first->rb.get()) body->setSimulated(false);
    const eng::Ref<structure> firstRef(first);

    // 3. One block a cell, five a frame.
    for (int k = 0; k < cutter.count(); ++k) {
        structure* piece = firstRef.get();
        // The piece can be destroyed between two frames, so it is fetched again through the
        // reference for each block. If it is gone the cutting ends and InitBuilding is not called
        // from here.
        if (!piece) co_return;
        eng::GameObject* go = cutter.makeObject(k, piece->transform(), gameObject().layer());
        const auto px = cutter.pixels(k);
        // Too small to cut: an empty entry keeps the cell's place in the grid.
        appartement* block = px ? cutter.makeBlock(*go, *px) : go->AddComponent<appartement>();
        if (!px) block->state = CellState::empty;
        block->strucParent = piece;
        block->partParent = this;
        block->setHost(this);
        // With 12 cells the routine pauses after cells 4 and 9 and finishes the last two in the
        // third frame.
        if ((k + 1) % BlocksPerFrame == 0) co_await eng::NextFrame{};
    }
    if (structure* piece = firstRef.get())
        if (eng::RigidBody2D* body = piece->rb.get()) body->setSimulated(true);
    InitBuilding();
}

void structureManager::InitBuilding() {
    if (init) return;
    bloc.clear();
    // The order found here becomes the grid order: the split and merge rules take an index and the
    // number of columns. Later code may leave an entry's reference empty but must not erase or
    // reorder entries.
    for (appartement* b : gameObject().GetComponentsInChildren<appartement>(true)) bloc.emplace_back(b);
    // Room for the most colliders and pieces the blocks can make, so splitting and rebuilding
    // in a fight allocates nothing.
    cl.reserve(bloc.size());
    structures.reserve(bloc.size() + 1);
    states_.reserve(bloc.size());
    groups_.reserve(bloc.size());
    queue_.reserve(bloc.size());
    spans_.reserve(bloc.size());
    init = true;
    // These calls wait for their own delays. The split must have given the blocks their pieces and
    // group numbers before the rebuild puts colliders on those pieces.
    Invoke(WorldSettings::CallSplit, SplitDelay, [this] { splitDetachedBlocks(); });
    Invoke(WorldSettings::CallRebuild, RebuildDelay, [this] { rebuildColliders(); });
    Invoke(WorldSettings::CallShareCollider, ShareColliderDelay, [this] { shareFirstCollider(); });
    Invoke(WorldSettings::CallRefreshColours, RefreshColoursDelay, [this] { refreshCellColors(); });
    Invoke(WorldSettings::CallSetReady, ReadyDelay, [this] { setReady(); });
}

void structureManager::shareFirstCollider() {
    eng::BoxCollider2D* first = cl.empty() ? nullptr : cl.front().get();
    if (!first) return;
    // Only blocks that no merged collider covers take the first one: a covered block keeps its
    // own, so that its loss removes the collider it really lies under.
    for (const eng::Ref<appartement>& b : bloc)
        if (appartement* p = b.get(); p && !p->bc) p->bc = first;
}

void structureManager::refreshCellColors() {
    for (const eng::Ref<appartement>& b : bloc)
        if (appartement* p = b.get()) p->stateUpdate();
}

// False as well for a building with no piece or with more than one, even if each of them is held.
bool structureManager::heldWhole() const {
    const structure* first = structures.size() == 1 ? structures.front().get() : nullptr;
    return first && first->hasOwner();
}

void structureManager::invisible() {
    // While this is set onColl returns at its first test, so a contact brings no push, sparks or
    // damage. The drawing is not touched.
    invincib = true;
    Invoke(WorldSettings::CallEndInvisible, InvisibleTime, [this] { invincib = false; });
}

// ---- What the blocks need ------------------------------------------------------------------------

bool structureManager::blocksReady(const appartement& block) const {
    const structure* piece = block.strucParent.get();
    const structureManager* owner = piece ? piece->mainStruct.get() : nullptr;
    // The building that owns the block's piece decides; this one answers only when the block has
    // no piece or its piece has no building.
    return (owner ? owner : this)->ready;
}

void structureManager::dropMergedCollider(eng::BoxCollider2D& collider) {
    eng::BoxCollider2D* c = &collider;
    // The entry leaves the list even when the collider is already being destroyed. One merged
    // collider can lie under several blocks, so a second request for it has to end quietly at the
    // next test.
    std::erase_if(cl, [c](const eng::Ref<eng::BoxCollider2D>& r) { return r.get() == c; });
    if (c->isDestroying()) return;
    // Out of the simulation at once, not at the next flush: the colliders rebuilt in this step
    // must not meet it.
    c->setEnabled(false);
    eng::Destroy(c);
}

void structureManager::blockBrokeOff() {
    // Only a flag is set, so several blocks lost before the next physics step cost one split and
    // one rebuild.
    RE_UPDATE_COLLIDER = true;
    blockLost.invoke();
}

const eng::RigidBody2D* structureManager::carrierOf(const appartement& block) const {
    const structure* piece = block.strucParent.get();
    return piece ? piece->rb.get() : nullptr;
}

eng::Color structureManager::baseColour() const {
    const eng::render::SpriteRenderer* base = baseSp.get();
    return base ? base->color() : eng::Color::white();
}

// ---- Physics step: split and rebuild -------------------------------------------------------------

void structureManager::FixedUpdate() {
    if (!RE_UPDATE_COLLIDER) return;
    // The order matters: blocks whose collider has gone become free, the split then gives each
    // block its piece, and the rebuild covers the free blocks piece by piece.
    dropMissingColliders();
    splitDetachedBlocks();
    rebuildColliders();
    RE_UPDATE_COLLIDER = false;
}

void structureManager::dropMissingColliders() {
    for (const eng::Ref<appartement>& b : bloc) {
        appartement* p = b.get();
        // `taken` means that a merged collider covers the block. Without a live collider it has to
        // be free again, or the rebuild would pass it over and leave it without one.
        if (p && p->state == CellState::taken && (!p->bc || p->bc->isDestroying())) p->state = CellState::free;
    }
}

void structureManager::splitDetachedBlocks() {
    const int nx = columns();
    // The grid rules work on this copy of the states. A missing block counts as an empty cell, so
    // it joins no neighbours together.
    states_.assign(bloc.size(), CellState::empty);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (const appartement* p = bloc[i].get()) states_[i] = p->state;
    const int groups = body::BlockGrid::splitGroups(states_, nx, groups_, queue_);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (appartement* p = bloc[i].get(); p && groups_[i] >= 0) p->structNum = groups_[i];

    structure* first = structures.empty() ? nullptr : structures.front().get();
    // Pieces are only added: with one piece and three groups the loop makes pieces 1 and 2. When
    // there are fewer groups than pieces nothing is removed, and the surplus pieces stay in the
    // list.
    for (int g = static_cast<int>(structures.size()); g < groups; ++g) {
        structure* piece = makePiece(std::string(WorldSettings::PieceName) + std::to_string(g), transform());
        if (first) {
            piece->transform().setLocalPosition(first->transform().localPosition());
            piece->transform().setLocalRotation(first->transform().localRotation());
        }
    }

    for (size_t i = 0; i < bloc.size(); ++i) {
        appartement* p = bloc[i].get();
        // A negative group number marks a cell that belongs to no group; it keeps its parent and
        // its piece.
        if (!p || groups_[i] < 0) continue;
        structure* target = static_cast<size_t>(p->structNum) < structures.size() ? structures[static_cast<size_t>(p->structNum)].get() : nullptr;
        if (target && p->transform().parent() != &target->transform()) p->transform().SetParent(&target->transform(), true);
        if (target) p->strucParent = target;
        // An old merged collider may span blocks that now belong to different pieces. Grouped
        // blocks therefore give theirs up and become free, ready for the rebuild.
        if (p->bc) {
            p->state = CellState::free;
            p->removeCollider();
        }
    }
}

void structureManager::rebuildColliders() {
    // This forgets the references only and destroys no collider; giving up the old ones is the
    // work of splitDetachedBlocks, which has to come first.
    cl.clear();
    const int nx = columns();
    states_.assign(bloc.size(), CellState::empty);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (const appartement* p = bloc[i].get()) states_[i] = p->state;
    // The merge marks the cells it has covered as taken in `states_` and lists the rectangles in
    // `spans_`. The loop below copies that mark back to the blocks that were free.
    body::BlockGrid::mergeFree(states_, nx, spans_);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (appartement* p = bloc[i].get(); p && p->state == CellState::free && states_[i] == CellState::taken)
            p->state = CellState::taken;
    for (const body::BlockGrid::Span& s : spans_) {
        appartement* a = bloc[static_cast<size_t>(s.first)].get();
        // The first cell's piece stands for the whole rectangle, so the collider goes onto the
        // body that carries those blocks.
        if (structure* piece = a ? a->strucParent.get() : nullptr) addMergedCollider(s.first, s.width, s.height, *piece);
    }
}

void structureManager::addMergedCollider(int a, int w, int h, structure& piece) {
    auto* collider = piece.gameObject().AddComponent<eng::BoxCollider2D>();
    cl.emplace_back(collider);
    // A rectangle is given by its first cell, its width and its height in cells: width 3 and
    // height 2 put six blocks under one collider.
    const body::BlockGrid::Span span{a, w, h};
    MergedBox::cover(bloc, columns(), span, collider);
    const MergedBox box = MergedBox::over(bloc, columns(), span, transform().lossyScale());
    collider->setSize(box.size);
    collider->setOffset(box.offset);
}

// ---- Hit rule --------------------------------------------------------------------------------------

appartement* structureManager::nearestTakenBlock(const structure& piece, eng::Vec2 point) const {
    // Only taken blocks of the struck piece compete, so a nearer block of another piece is never
    // chosen. The result is null when the piece has none.
    const int i = body::BlockGrid::nearestIndex(
        static_cast<int>(bloc.size()), point, [&](int k) { return bloc[static_cast<size_t>(k)]->transform().position(); },
        [&](int k) {
            const appartement* b = bloc[static_cast<size_t>(k)].get();
            return b && b->state == CellState::taken && b->strucParent.get() == &piece;
        });
    return i < 0 ? nullptr : bloc[static_cast<size_t>(i)].get();
}

void structureManager::playPunch(float volume) {
    const core::soundReceip* sounds = punchSound.get();
    eng::AudioSource* source = core::SoundManager::effects();
    if (!sounds || !source) return;
    if (auto clip = sounds->pick()) source->PlayOneShot(clip, eng::Mathf::Clamp(volume, 0.f, MaxPushVolume));
}

void structureManager::push(eng::Vec2 at, float volumeEnergy) {
    if (body::hitEffector* effector = hitEffect.get()) {
        // The caller must have checked structData, as onColl does at its start; it is read here
        // without a test.
        const structureData& d = *structData;
        effector->fire(at, transform().rotation(), d.forcePushKnockback, gameObject().layer(), d.rangeKnockback);
    }
    playPunch(volumeEnergy / PushVolumeScale);
}

void structureManager::sparks(eng::Vec2 at, float strength) {
    if (core::particleManager* effects = core::particleManager::instance.get()) effects->hitpsActivateAtPos(at.x, at.y, strength);
}

void structureManager::onColl(const eng::Collision2D& collision, structure& piece, eng::Vec2 vel) {
    // 1. Ignored altogether.
    if (!piece.canBeDestroyed || !ready || invincib || !structData) return;
    // A contact without a point has nowhere to push or to break.
    if (collision.contactCount() == 0 || !collision.gameObject) return;
    const structureData& d = *structData;
    // Squared speed, without the mass: a piece at speed 6 gives 36 and passes the default
    // speedToPush of 30, while speed 5 gives 25 and pushes only if held.
    const float e = vel.sqrMagnitude();
    const eng::Vec2 rv = collision.relativeVelocity;
    const float rv2 = rv.sqrMagnitude();
    const eng::Vec2 p = collision.GetContact(0).point;
    const eng::GameObject& otherCollider = *collision.gameObject;
    // The struck object and the body that carries it can differ in tag and layer. The push test
    // looks at both, while the damage below goes by the body's tag.
    const eng::GameObject& otherBody = collision.rigidbody ? collision.rigidbody->gameObject() : otherCollider;
    const bool held = piece.hasOwner();

    // 2. A faster piece pushes fighters, weapons and other buildings' pieces.
    bool pushed = false;
    const bool pushable = otherCollider.tag() == body::BodySettings::FighterPartTag ||
                          isWeaponLayer(otherCollider.layer()) || otherBody.layer() == structure::FreeLayer;
    body::hitEffector* effector = hitEffect.get();
    // Following a body that moves the same way at 2, a piece at speed 6 has e 36 against rv2 16
    // and may push. Head on, the relative speed is 8 and rv2 64, so it does not.
    if (pushable && e > rv2 && effector && effector->active && (e > d.speedToPush || held)) {
        push(p, e);
        pushed = true;
    }

    // 3. Damage by what the other body is.
    const std::string& tag = otherBody.tag();
    float damage = 0.f;
    if (body::BodySettings::isGroundTag(tag)) {
        sparks(p, rv2 / ParticleDivisor);
        // With the default solRes of 0 this stays 0, so ground contacts make sparks but break
        // nothing.
        damage = e * d.solRes;
    } else if ((tag == body::BodySettings::FighterPartTag || tag == body::BodySettings::DamageTag) &&
               otherBody.layer() != structure::FreeLayer) {
        damage = e;
        if (tag == body::BodySettings::DamageTag) damage += eng::Random::Range(0.f, RandomDamage);
        if ((held || e > d.speedToPush || piece.easyKnockback) && e > rv2) {
            // One push and one sound a contact, though both tests may ask for it.
            if (!pushed) push(p, damage);
            sparks(p, rv2 / ParticleDivisor);
        }
    } else if (tag == body::BodySettings::FlareTag) {
        damage = e + eng::Random::Range(0.f, RandomDamage);
        if (gameObject().tag() != body::BodySettings::FlareTag) damage *= d.damageRes + DeflectorFactor;
    }

    // 4 - 8. The nearest taken block of this piece loses hit points and breaks at 0.
    if (damage < d.forceToBreak || collided) return;
    appartement* block = nearestTakenBlock(piece, p);
    if (!block || body::MatchRules::matchOver()) return;
    // The subtraction is done in int and held at the lowest int16_t value before narrowing, so hit
    // points cannot wrap round to a large positive number.
    block->hp = static_cast<int16_t>(std::max<int>(block->hp - HitDamage, INT16_MIN));
    block->colorUpdate();
    if (block->hp > 0) return;
    block->destroyPart(rv, nullptr);
    // Until CollidedTime has passed no further block of the whole building can be damaged,
    // whichever piece is struck.
    collided = true;
    Invoke(WorldSettings::CallClearCollided, CollidedTime, [this] { collided = false; });
}

}  // namespace world

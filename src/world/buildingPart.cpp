/*
 * Turns a picture into a grid of blocks under merged box colliders, then lets contacts wear those
 * blocks away. Start runs the cutting as a routine over several frames, after which InitBuilding
 * collects the blocks and times the first merge, which lets the body into the simulation. From
 * then on a contact takes hit points from the nearest taken block. When a block reports that it
 * broke off, RE_UPDATE_COLLIDER is set, and the next FixedUpdate frees the blocks whose collider
 * is gone before it merges again. The block states and the pool's record of lent colliders tie
 * these steps together.
 */
#include "world/buildingPart.h"

#include <algorithm>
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
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BlockCutter.h"
#include "world/MergedBox.h"
#include "world/WorldSettings.h"
#include "world/appartement.h"

namespace world {

namespace {
bool isWeaponLayer(int layer) { return layer >= buildingPart::FirstWeaponLayer && layer <= buildingPart::LastWeaponLayer; }
}  // namespace

// ---- Start and cutting ---------------------------------------------------------------------------

void buildingPart::Awake() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    if (!sp) sp = GetComponent<eng::render::SpriteRenderer>();
}

void buildingPart::Start() {
    if (auto* report = engine().service<eng::RunReport>()) report->add(std::string(WorldSettings::ReportBlocksBroken), 0);
    eng::Assets::LoadInto(punchSoundAddress, this, punchSound, std::string(WorldSettings::LogSoundsOwner), "sounds");
    StartRoutine(sliceSprite());
}

// The source picture is hidden first because the blocks take its place. InitBuilding comes after
// the last block, so blocksReady stays false while the cutting is spread over frames.
eng::Routine buildingPart::sliceSprite() {
    eng::render::SpriteRenderer* base = sp.get();
    if (base) base->setEnabled(false);
    // Without a picture the routine ends here: the body's simulation is left as it was and init
    // stays false.
    if (!base || !base->sprite() || !base->sprite()->texture()) {
        eng::Log::Error(WorldSettings::LogChunkNoPicture, gameObject().name());
        co_return;
    }
    // The grid has at least one column and one row; a size of 0 or less becomes 1.
    xLenght = std::max(xLenght, 1);
    yLenght = std::max(yLenght, 1);
    // Out of the simulation until its blocks have colliders.
    if (eng::RigidBody2D* body = rb.get()) body->setSimulated(false);
    const BlockCutter cutter(*base, xLenght, yLenght);
    for (int k = 0; k < cutter.count(); ++k) {
        const auto px = cutter.pixels(k);
        if (!px) continue;
        eng::GameObject* go = cutter.makeObject(k, transform(), gameObject().layer());
        cutter.makeBlock(*go, *px)->setHost(this);
        if (k % BlocksPerFrame == 0) co_await eng::NextFrame{};
    }
    InitBuilding();
}

// Runs once, as init turns later calls away. The blocks that are children at this moment make up
// the grid, so the cutting has to be finished before.
void buildingPart::InitBuilding() {
    if (init) return;
    bloc.clear();
    for (appartement* b : gameObject().GetComponentsInChildren<appartement>(false)) bloc.emplace_back(b);
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    sm = core::SoundManager::Instance;
    init = true;
    // Room for the most colliders a merge can make: one a block.
    pool_.reserve(gameObject(), static_cast<int>(bloc.size()));
    cl.reserve(bloc.size());
    states_.reserve(bloc.size());
    spans_.reserve(bloc.size());
    // The delays keep an order: the merge at 0.04 s fills the collider list, the sharing at 0.05 s
    // takes its first entry, and the colours at 0.06 s follow the states the merge has set.
    Invoke(WorldSettings::CallRebuild, RebuildDelay, [this] { rebuildColliders(); });
    Invoke(WorldSettings::CallShareCollider, ShareColliderDelay, [this] { shareFirstCollider(); });
    Invoke(WorldSettings::CallRefreshColours, RefreshColoursDelay, [this] { refreshCellColors(); });
}

// ---- Merge -----------------------------------------------------------------------------------------

uint64_t buildingPart::stepNow() const { return engine().clock().fixedStepCount; }

// Works on a copy of the block states, in which a block that no longer exists counts as empty and
// so gets no collider. Cells that the merge turns from free to taken are copied back to their
// blocks, then each span gets one collider.
void buildingPart::rebuildColliders() {
    cl.clear();
    states_.assign(bloc.size(), CellState::empty);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (const appartement* p = bloc[i].get()) states_[i] = p->state;
    body::BlockGrid::mergeFree(states_, xLenght, spans_);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (appartement* p = bloc[i].get(); p && p->state == CellState::free && states_[i] == CellState::taken)
            p->state = CellState::taken;
    for (const body::BlockGrid::Span& s : spans_) addMergedCollider(s.first, s.width, s.height);
    ++numTime;
    // Average number of colliders a merge has made: 4 from the first and 2 from the second give 6
    // / 2 = 3.
    averageColl = static_cast<float>(totalColl) / static_cast<float>(numTime);
    // Only the first merge switches the simulation on; later ones leave that setting alone.
    if (!released_) {
        released_ = true;
        if (eng::RigidBody2D* body = rb.get()) body->setSimulated(true);
    }
}

// Covers a rectangle of blocks with one collider. In a grid 4 wide, start 5 with w 2 and h 3 means
// blocks 5, 6, 9, 10, 13 and 14. The pool is told the current step so that onContact can recognise
// a collider made in the same step.
void buildingPart::addMergedCollider(int start, int w, int h) {
    eng::BoxCollider2D* collider = pool_.take(gameObject(), stepNow());
    cl.emplace_back(collider);
    ++totalColl;
    const body::BlockGrid::Span span{start, w, h};
    MergedBox::cover(bloc, xLenght, span, collider);
    const MergedBox box = MergedBox::over(bloc, xLenght, span, transform().lossyScale());
    collider->setSize(box.size);
    collider->setOffset(box.offset);
}

// Has to run before the merge, which only picks up free blocks: a block still marked taken after
// its collider went back to the pool would be left without cover.
void buildingPart::dropMissingColliders() {
    for (const eng::Ref<appartement>& b : bloc)
        if (appartement* p = b.get(); p && p->state == CellState::taken && !pool_.lent(p->bc.get())) p->state = CellState::free;
}

void buildingPart::shareFirstCollider() {
    eng::BoxCollider2D* first = cl.empty() ? nullptr : cl.front().get();
    if (!first) return;
    for (const eng::Ref<appartement>& b : bloc)
        if (appartement* p = b.get()) p->bc = first;
}

void buildingPart::refreshCellColors() {
    for (const eng::Ref<appartement>& b : bloc)
        if (appartement* p = b.get()) p->stateUpdate();
}

// Takes the collider off the list before the pool gets it back, so the list does not keep one that
// may be lent again. The new merge is asked for separately, through blockBrokeOff.
void buildingPart::dropMergedCollider(eng::BoxCollider2D& collider) {
    eng::BoxCollider2D* c = &collider;
    std::erase_if(cl, [c](const eng::Ref<eng::BoxCollider2D>& r) { return r.get() == c; });
    pool_.give(c);
}

eng::Color buildingPart::baseColour() const {
    const eng::render::SpriteRenderer* base = sp.get();
    return base ? base->color() : eng::Color::white();
}

// Merging here rather than at the moment of a break means that several blocks lost between two
// steps cost a single merge.
void buildingPart::FixedUpdate() {
    if (RE_UPDATE_COLLIDER) {
        dropMissingColliders();
        rebuildColliders();
        RE_UPDATE_COLLIDER = false;
        // The body keeps its velocity across the change of colliders.
        return;
    }
    if (const eng::RigidBody2D* body = rb.get()) vel = body->velocity();
}

// ---- Holder side -------------------------------------------------------------------------------------

void buildingPart::setLayer(int layer) {
    gameObject().setLayer(layer);
    if (eng::RigidBody2D* body = rb.get()) body->setMass(layer == BuildingLayer ? StandingMass : LooseMass);
}

void buildingPart::scheduleRestore(float delay) {
    Invoke(WorldSettings::CallResetLayer, delay, [this] { resetLayer(); });
}

void buildingPart::resetLayer() {
    canBeDestroyed = true;
    setLayer(BuildingLayer);
}

// Unlike resetLayer this leaves canBeDestroyed as it is, and it changes nothing while the chunk
// has an owner.
void buildingPart::removeOwnerBuilding() {
    if (!hasOwner()) setLayer(BuildingLayer);
}

void buildingPart::invisible() {
    invincible = true;
    Invoke(WorldSettings::CallEndInvisible, InvisibleTime, [this] { invincible = false; });
}

// ---- Contacts ------------------------------------------------------------------------------------------

appartement* buildingPart::nearestTakenBlock(eng::Vec2 point) const {
    // The second function admits only blocks that exist and are taken; a negative index means that
    // none qualified.
    const int i = body::BlockGrid::nearestIndex(
        static_cast<int>(bloc.size()), point, [&](int k) { return bloc[static_cast<size_t>(k)]->transform().position(); },
        [&](int k) {
            const appartement* b = bloc[static_cast<size_t>(k)].get();
            return b && b->state == CellState::taken;
        });
    return i < 0 ? nullptr : bloc[static_cast<size_t>(i)].get();
}

// Stays silent when the sound set, the manager, its source or the picked clip is absent. The
// volume is capped here, so callers may pass more than MaxSoundVolume.
void buildingPart::playPunch(float volume) const {
    const core::soundReceip* sounds = punchSound.get();
    const core::SoundManager* manager = sm ? sm.get() : core::SoundManager::Instance.get();
    eng::AudioSource* source = manager ? manager->sfxSource.get() : nullptr;
    if (!sounds || !source) return;
    if (auto clip = sounds->pick()) source->PlayOneShot(clip, eng::Mathf::Clamp(volume, 0.f, MaxSoundVolume));
}

void buildingPart::sparks(eng::Vec2 at, float strength) const {
    if (core::particleManager* effects = core::particleManager::instance.get()) effects->hitpsActivateAtPos(at.x, at.y, strength);
}

void buildingPart::OnCollisionEnter2D(const eng::Collision2D& collision) { onContact(collision); }

void buildingPart::onContact(const eng::Collision2D& collision) {
    if (invincible) return;
    // A contact without a point has nowhere to sound, push or break.
    if (collision.contactCount() == 0 || !collision.gameObject) return;
    // A collider the merge has just put in place meets what already lay against the one before
    // it: that is no new hit.
    if (collision.ownCollider && pool_.madeAt(collision.ownCollider, stepNow())) return;
    const float e = collision.relativeVelocity.sqrMagnitude();
    const eng::Vec2 p = collision.GetContact(0).point;
    const eng::GameObject& otherCollider = *collision.gameObject;
    // A collider may sit on a child of the body's object, so the two can differ in tag and layer.
    // A collider without a body stands for both.
    const eng::GameObject& otherBody = collision.rigidbody ? collision.rigidbody->gameObject() : otherCollider;
    const bool held = hasOwner();
    body::hitEffector* effector = hitEffect.get();

    // 1. Impact sound.
    const bool loud = otherCollider.tag() == body::BodySettings::FighterPartTag || isWeaponLayer(otherCollider.layer()) ||
                      otherBody.layer() == BuildingLayer;
    // The speed test is on squares, so 100 means faster than 10 units a second. An energy of 600
    // gives volume 0.3; 1500 gives 0.75, which playPunch cuts to 0.5.
    if (e > SoundEnergy && loud && effector && effector->active && (vel.sqrMagnitude() > SoundSpeedSq || held))
        playPunch(e / SoundVolumeScale * MaxSoundVolume);

    // 2. Resistances.
    damageRes += damageResLower;
    solRes += solResLower;
    mechaRes += mechaResLower;

    // 3. Dust, or a push of what it rams.
    const std::string& tag = otherBody.tag();
    // Ground only raises dust. A fighter part or damage-tagged body off the building layer is
    // pushed if the chunk is held, is no longer part of a building, or moves faster than about
    // 15.2 (the root of 230).
    if (body::BodySettings::isGroundTag(tag)) {
        sparks(p, e / ParticleDivisor);
    } else if ((tag == body::BodySettings::FighterPartTag || tag == body::BodySettings::DamageTag) &&
               otherBody.layer() != BuildingLayer && (held || vel.sqrMagnitude() > PushSpeedSq || !building)) {
        if (effector) effector->fire(p, transform().rotation(), pushForce, gameObject().layer(), PushSize);
        playPunch(PushVolume);
        sparks(p, e / ParticleDivisor);
    }

    // 4. The nearest intact block loses its hit points.
    if (collided) return;
    appartement* block = nearestTakenBlock(p);
    // Once the match is over, contacts still sound, push and raise dust, but blocks lose no more
    // hit points.
    if (!block || body::MatchRules::matchOver()) return;
    // Subtracts as int and stops at the int16_t minimum, so the value cannot wrap round to a large
    // positive one. A block with 500 goes to 300, 100 and then -100, breaking on the third hit.
    block->hp = static_cast<int16_t>(std::max<int>(block->hp - HitDamage, INT16_MIN));
    block->colorUpdate();
    if (block->hp >= 1) return;
    block->destroyPart(vel, nullptr);
    // Set only after a break: for CollidedTime further contacts leave the blocks alone, so one
    // impact with many contacts does not break a block for each.
    collided = true;
    Invoke(WorldSettings::CallClearCollided, CollidedTime, [this] { collided = false; });
}

}  // namespace world

/*
 * Cuts a body part's sprite into a grid of breakable blocks, covers them with merged box colliders
 * and turns contacts into lost blocks. Start launches generateBlocks, which ends in init; init
 * collects the blocks, reports their count to the controller, starts connectBlocks and schedules
 * the repaint, collider and facing steps. After that a contact lowers the nearest covered block
 * and may break it, and FixedUpdate rebuilds the colliders when RE_UPDATE_COLLIDER is set. A
 * block's index in bloc is its place in the grid, so that order must not change.
 */
#include "body/partRobot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/BlockGrid.h"
#include "body/BodySettings.h"
#include "body/MatchRules.h"
#include "body/grabAbility.h"
#include "body/parts.h"
#include "core/GroundImpactParticles.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "core/particleManager.h"
#include "core/soundReceip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace body {

namespace {


// The hit points a contact of energy e costs: e / 50, truncated, computed wide so a huge
// energy cannot overflow.
int32_t lossOf(float e) {
    // An energy of 120 gives 2.4 and so 2 points; anything under 50 costs none. The negated test
    // also turns a NaN into 0, and the cap keeps the cast within the integer's range.
    const float points = std::floor(e / partRobot::EnergyPerHitPoint);
    if (!(points > 0.f)) return 0;
    return points >= 1.0e6f ? 1000000 : static_cast<int32_t>(points);
}

// A joint's anchors for a facing: x of the anchor and of the connected anchor, y kept.
void mirrorJoint(eng::Joint2D& joint, float anchorX, float connectedX) {
    const eng::Vec2 a = joint.anchor();
    // Written only on a change, because changeDir comes here on each physics step in which the
    // stick is held sideways.
    if (a.x != anchorX) joint.setAnchor({anchorX, a.y});
    const eng::Vec2 c = joint.connectedAnchor();
    if (c.x != connectedX || joint.autoConfigureConnectedAnchor()) joint.setConnectedAnchor({connectedX, c.y});
}

}  // namespace

// ---- Start ---------------------------------------------------------------------------------------

void partRobot::Awake() { rb = GetComponent<eng::RigidBody2D>(); }

void partRobot::Start() {
    // Awake already took the object's own body; a reference pointed at another object since then
    // is logged and replaced.
    if (rb && &rb->gameObject() != &gameObject()) {
        eng::Log::Error(BodySettings::LogForeignBody, gameObject().name());
        rb = GetComponent<eng::RigidBody2D>();
    }
    if (!rb) {
        eng::Log::Error(BodySettings::LogNoBody, gameObject().name());
        // Returning here leaves everything below unscheduled: no blocks are cut and armContacts is
        // not called.
        setEnabled(false);
        return;
    }
    if (!J2d) J2d = GetComponent<eng::Joint2D>();
    blocActive = StartBlocActive;
    if (!spPiece) spPiece = GetComponent<eng::render::SpriteRenderer>();
    StartRoutine(generateBlocks());
    Invoke(BodySettings::CallArmContacts, ArmContactsDelay, [this] { armContacts(); });
    // The blocks set their own hit points at their start, the frame after they are made; the
    // invincible ones are raised after that. A grid still being cut at this time gets them
    // once it is initialised.
    Invoke(BodySettings::CallInvincibleParts, InvinciblePartsDelay, [this] {
        if (initialised_) applyInvincibleParts();
        else invincibleDue_ = true;
    });
}

eng::Routine partRobot::generateBlocks() {
    co_await eng::NextFrame{};
    eng::render::SpriteRenderer* piece = spPiece.get();
    eng::render::SpritePtr sprite = piece ? piece->sprite() : nullptr;
    // Hidden before the checks, since the blocks draw in its place; a part whose sprite has no
    // texture therefore ends up hidden and without blocks.
    if (piece) piece->setEnabled(false);
    if (!sprite || !sprite->texture()) {
        eng::Log::Error(BodySettings::LogNoTexture, gameObject().name());
        co_return;
    }
    const eng::render::TexturePtr texture = sprite->texture();
    const float ppu = sprite->pixelsPerUnit();
    const eng::render::Rect rect = sprite->rect();
    const eng::Vec2 size = sprite->size();
    // Cells are laid out around the centre: a sprite of 4 × 2 units has its origin at (-2, -1).
    const eng::Vec2 origin = size * -0.5f;

    // A grid side of 0 (or less) is one cell; a size list that names another count of cells
    // than the grid decides the grid, so index = row × xLenght + column stays true.
    xLenght = std::max(xLenght, 1);
    yLenght = std::max(yLenght, 1);
    const std::vector<float> widths = BlockGrid::splitSizes(spXSize, size.x, xLenght);
    const std::vector<float> heights = BlockGrid::splitSizes(spYSize, size.y, yLenght);
    // If xLenght is 3 and the size list yields 4 widths, xLenght becomes 4. This has to be settled
    // before any block is made, because linking, merging and the row lookups all step through bloc
    // by xLenght.
    if (static_cast<int>(widths.size()) != xLenght || static_cast<int>(heights.size()) != yLenght) {
        eng::Log::Warn(BodySettings::LogGridMismatch, gameObject().name());
        xLenght = static_cast<int>(widths.size());
        yLenght = static_cast<int>(heights.size());
    }
    const std::vector<BlockGrid::Cell> cells = BlockGrid::layoutCells(widths, heights, origin);

    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // Read again on each pass: the loop sleeps between frames and the renderer may be gone by
        // then, in which case the blocks are made without its look.
        piece = spPiece.get();
        eng::GameObject* go = eng::GameObject::Create(BodySettings::blockName(i), &transform());
        const auto px = BlockGrid::cellPixels(rect, ppu, origin, cells[static_cast<size_t>(i)], texture->width(),
                                              texture->height());
        if (!px) {
            // Too small to cut: a placeholder keeps the cell's place in the grid.
            go->AddComponent<parts>()->state = BlockState::empty;
            continue;
        }
        // Uses the whole sprite's pixels per unit, so each block is drawn at the scale it had in
        // the uncut picture.
        auto cut = eng::render::Sprite::Create(
            texture, eng::render::Rect{static_cast<float>(px->x), static_cast<float>(px->y),
                                       static_cast<float>(px->width), static_cast<float>(px->height)},
            {0.5f, 0.5f}, ppu, sprite->border());
        const eng::Vec2 at = BlockGrid::blockPosition(rect, ppu, *px);
        go->transform().setLocalPosition(at);
        go->setTag(std::string(BodySettings::BlockTag));
        auto* r = go->AddComponent<eng::render::SpriteRenderer>(cut);
        if (piece) {
            r->setMaterial(piece->material());
            r->setColor(piece->color());
            r->setFlipX(piece->flipX());
            r->setFlipY(piece->flipY());
            r->setSortingLayerName(piece->sortingLayerName());
            r->setSortingOrder(piece->sortingOrder());
        }
        auto* block = go->AddComponent<parts>();
        block->sp = r;
        // The right-facing position. changeDir mirrors from it and buildCollider averages it, so
        // it must stay unmirrored whichever way the part faces.
        block->localPos = at;
        // Sleeps a frame after block 0 and after each further index divisible by BlocksPerFrame; a
        // placeholder at such an index passes without a wait.
        if (i % BlocksPerFrame == 0) co_await eng::NextFrame{};
    }
    init();
}

void partRobot::init() {
    core::ROBOTCONT_CLASS* controller = rc.get();
    // Leaving here means initialised_ is not set and neither links nor colliders are made,
    // although the blocks are already cut and visible.
    if (!controller) {
        eng::Log::Error(BodySettings::LogNoController, gameObject().name());
        return;
    }
    bloc.clear();
    // Inactive children are included, and blocks owned by another part are left out. The index
    // arithmetic relies on the blocks arriving in the order they were created, placeholders
    // included.
    for (parts* b : gameObject().GetComponentsInChildren<parts>(true))
        if (b->ownerPart.get() == this) bloc.emplace_back(b);
    // Room for the most colliders the blocks can be merged into, so rebuilding them in a fight
    // allocates nothing.
    cl.reserve(bloc.size());
    clOffset.reserve(bloc.size());
    statesScratch_.reserve(bloc.size());
    spansScratch_.reserve(bloc.size());
    // Placeholders do not count, so this can be lower than bloc.size(); loops over the grid must
    // use the vector's size instead.
    const int count = blockCount();
    blocActive = count;
    controller->addPartRobot(count);
    // From here the invincibility timer may act at once; before this it only leaves invincibleDue_
    // for the facing step.
    initialised_ = true;
    StartRoutine(connectBlocks());
    sm = core::SoundManager::Instance;
    Invoke(BodySettings::CallRepaintStates, RepaintDelay, [this] { repaintStates(); });
    Invoke(BodySettings::CallBuildColliders, BuildCollidersDelay, [this] { rebuildColliders(); });
    Invoke(BodySettings::CallPointColliders, PointCollidersDelay, [this] { pointCollidersAtFirst(); });
    Invoke(BodySettings::CallApplyFacing, ApplyFacingDelay, [this] {
        changeDir();
        if (invincibleDue_) applyInvincibleParts();
    });
    // Dropped for good on a part without a human, so a later change of getHuman does not bring it
    // back.
    if (!controller->getHuman()) invincible = false;
}

eng::Routine partRobot::connectBlocks() {
    const int columns = std::max(xLenght, 1);
    const int count = static_cast<int>(bloc.size());
    // Supports inside the grid, one block a frame.
    for (int i = 0; i < count; ++i) {
        // Fetched through the reference on each pass, because a block can be destroyed while the
        // routine sleeps.
        parts* b = bloc[static_cast<size_t>(i)].get();
        if (!b || b->isPlaceholder()) continue;
        const std::vector<int> supports = BlockGrid::supportsOf(i, columns, count, connectBot);
        if (supports.empty()) continue;
        for (int j : supports)
            if (parts* s = bloc[static_cast<size_t>(j)].get(); s && !s->isPlaceholder()) b->connectedPart.emplace_back(s);
        co_await eng::NextFrame{};
    }
    // The other part fills its own bloc in its own routine. If it is still empty after this pause,
    // the row below is empty too and no link between the parts is made.
    co_await eng::WaitForSeconds{EdgeLinkPause};
    // The edge row hangs on (or stands on) the connected part's facing row.
    if (partRobot* other = isConnectToPart ? connectedPart.get() : nullptr) {
        const int otherCount = static_cast<int>(other->bloc.size());
        // Capped by the block count, so the row loops stay inside the vector when the other part
        // has fewer blocks than columns, or none.
        const int otherColumns = std::min(std::max(other->xLenght, 1), otherCount);
        std::vector<eng::Ref<parts>> row;
        std::vector<int> edge;
        if (conectToLow) {
            // With 12 blocks in 4 columns this takes 11 down to 8, the last row, and this part's
            // first row is tied to it.
            for (int k = otherCount - 1; k >= otherCount - otherColumns; --k) row.push_back(other->bloc[static_cast<size_t>(k)]);
            for (int i = 0; i < std::min(columns, count); ++i) edge.push_back(i);
        } else {
            for (int k = 0; k < otherColumns; ++k) row.push_back(other->bloc[static_cast<size_t>(k)]);
            // The last row starts at columns × (yLenght - 1): 4 columns and 3 rows give 8.
            for (int i = std::max(columns * (yLenght - 1), 0); i < count; ++i) edge.push_back(i);
        }
        for (int i : edge) {
            parts* b = bloc[static_cast<size_t>(i)].get();
            if (!b || b->isPlaceholder()) continue;
            // Each edge block gets the whole facing row as supports, not just the nearest block,
            // so losing one block of that row leaves it the others.
            for (const eng::Ref<parts>& s : row)
                if (s && !s->isPlaceholder()) b->connectedPart.push_back(s);
            co_await eng::NextFrame{};
        }
    }
    for (const eng::Ref<parts>& b : bloc)
        if (parts* p = b.get()) p->addColl();
    // Blocks lost while the links were made stay lost.
    blocActive = liveBlockCount();
}

// ---- Timed steps ---------------------------------------------------------------------------------

void partRobot::applyInvincibleParts() {
    invincibleDue_ = false;
    // A human's fighter gets the raised blocks at any difficulty, the others only when the
    // difficulty is 2.
    if (!human() && MatchRules::difficulty() != 2) return;
    for (int index : invincibleParts) {
        if (index < 0 || index >= static_cast<int>(bloc.size())) continue;
        if (parts* b = bloc[static_cast<size_t>(index)].get(); b && b->connected && !b->isPlaceholder())
            b->hp = static_cast<int16_t>(InvincibleHitPoints);
    }
}

void partRobot::repaintStates() {
    for (const eng::Ref<parts>& b : bloc)
        if (parts* p = b.get()) p->stateUpdate();
}

void partRobot::pointCollidersAtFirst() {
    // Only blocks that no merged collider covers take the first one: a covered block keeps its
    // own, so that its loss removes the collider it really lies under.
    eng::BoxCollider2D* first = nullptr;
    // The list can still hold references to colliders that are gone, so the first live one is
    // searched for.
    for (const eng::Ref<eng::BoxCollider2D>& c : cl)
        if ((first = c.get())) break;
    if (!first) return;
    for (const eng::Ref<parts>& b : bloc)
        if (parts* p = b.get(); p && p->connected && !p->isPlaceholder() && !p->bc) p->bc = first;
}

// ---- Merged colliders ----------------------------------------------------------------------------

void partRobot::rebuildColliders() {
    // Works in stages: blocks without a live collider become free, dead colliders leave the list,
    // and the free blocks are merged into new boxes. Blocks that stay taken keep the box they
    // have, so a rebuild makes colliders only where cover is lacking.
    const int columns = std::max(xLenght, 1);
    // Blocks whose collider went with a lost block are free again.
    for (const eng::Ref<parts>& b : bloc) {
        parts* p = b.get();
        // A collider already marked for destruction counts as lost, even though the reference to
        // it still answers.
        if (p && p->state == BlockState::taken && (!p->bc || p->bc->isDestroying())) p->state = BlockState::free;
    }
    // The colliders that still cover blocks stay, with their offsets; the lost ones leave (in
    // place: this runs in the physics step when blocks break).
    const size_t offsetsKnown = clOffset.size();
    clOffset.resize(cl.size());
    size_t keep = 0;
    for (size_t k = 0; k < cl.size(); ++k) {
        if (eng::BoxCollider2D* c = cl[k].get(); c && !c->isDestroying()) {
            const eng::Vec2 offset = k < offsetsKnown ? clOffset[k] : c->offset();
            // keep never runs ahead of k, so no entry is overwritten before it is read. If entry 1
            // of four is lost, entry 2 moves to 1 and entry 3 to 2.
            if (keep != k) cl[keep] = cl[k];
            clOffset[keep] = offset;
            ++keep;
        }
    }
    cl.resize(keep);
    clOffset.resize(keep);

    std::vector<BlockState>& states = statesScratch_;
    // Starts as empty everywhere, so an index whose block is gone is not offered for merging.
    states.assign(bloc.size(), BlockState::empty);
    for (size_t i = 0; i < bloc.size(); ++i)
        if (parts* p = bloc[i].get()) states[i] = p->state;
    // The tint is put on again at each rebuild, only on blocks still connected; indices outside
    // the grid are skipped.
    for (int index : uncoloredPart) {
        if (index < 0 || index >= static_cast<int>(bloc.size())) continue;
        parts* p = bloc[static_cast<size_t>(index)].get();
        if (p && p->connected && !p->isPlaceholder())
            if (eng::render::SpriteRenderer* r = p->sp.get()) r->setColor(unCol.toColor());
    }
    std::vector<BlockGrid::Span>& spans = spansScratch_;
    BlockGrid::mergeFree(states, columns, spans);
    // mergeFree works on the copied states, so the cells it has covered are carried back to the
    // blocks here. Without this the next rebuild would find them free and lay a second box over
    // them.
    for (size_t i = 0; i < bloc.size(); ++i)
        if (parts* p = bloc[i].get(); p && p->state == BlockState::free && states[i] == BlockState::taken)
            p->state = BlockState::taken;
    for (const BlockGrid::Span& s : spans) buildCollider(s.first, s.width, s.height);
    // These totals run over all rebuilds: 6 new boxes and then 2 give an average of 4.
    ++numTime;
    totalColl += static_cast<int>(spans.size());
    averageColl = static_cast<float>(totalColl) / static_cast<float>(numTime);
}

void partRobot::buildCollider(int first, int width, int height) {
    const int columns = std::max(xLenght, 1);
    auto blockAt = [&](int r, int c) -> parts* {
        // Rows of the span are a full grid row apart: with 5 columns and first 7, row 1 and column
        // 2 give 7 + 5 + 2 = 14. An index outside the grid gives null, which the callers treat as
        // a gap.
        const int i = first + r * columns + c;
        return i >= 0 && i < static_cast<int>(bloc.size()) ? bloc[static_cast<size_t>(i)].get() : nullptr;
    };
    // A block's sprite size in world units.
    auto worldSize = [](const parts* p) -> eng::Vec2 {
        const eng::render::SpriteRenderer* r = p ? p->sp.get() : nullptr;
        if (!r || !r->sprite()) return {};
        const eng::Vec2 s = r->sprite()->size();
        const eng::Vec2 scale = p->transform().lossyScale();
        return {s.x * std::fabs(scale.x), s.y * std::fabs(scale.y)};
    };
    float w = 0.f, h = 0.f;
    for (int c = 0; c < width; ++c) {
        // Each column adds its widest block, so a gap, which measures 0, does not narrow the box
        // while another block in that column has a size. Heights are summed by row in the same
        // way.
        float widest = 0.f;
        for (int r = 0; r < height; ++r) widest = std::max(widest, worldSize(blockAt(r, c)).x);
        w += widest;
    }
    for (int r = 0; r < height; ++r) {
        float tallest = 0.f;
        for (int c = 0; c < width; ++c) tallest = std::max(tallest, worldSize(blockAt(r, c)).y);
        h += tallest;
    }
    // The sizes were measured in world units but a collider's size is local: a span 2 units wide
    // on a part scaled by 2 gives 1. A scale of 0 skips the division.
    const eng::Vec2 partScale = transform().lossyScale();
    if (std::fabs(partScale.x) > 0.f) w /= std::fabs(partScale.x);
    if (std::fabs(partScale.y) > 0.f) h /= std::fabs(partScale.y);

    eng::Vec2 weighted{}, plain{};
    float area = 0.f;
    int n = 0;
    auto* collider = gameObject().AddComponent<eng::BoxCollider2D>();
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            parts* p = blockAt(r, c);
            if (!p) continue;
            // All blocks of the span share this box; rebuildColliders reads the link to tell
            // whether a block has lost its cover.
            p->bc = collider;
            const eng::render::SpriteRenderer* sr = p->sp.get();
            const eng::Vec2 s = sr && sr->sprite() ? sr->sprite()->size() : eng::Vec2{};
            weighted += p->localPos * (s.x * s.y);
            area += s.x * s.y;
            plain += p->localPos;
            ++n;
        }
    }
    // The centre is weighted by sprite area: a block of area 3 at x 0 and one of area 1 at x 2
    // give 0.5. Without any area the plain average is used, and without blocks zero.
    const eng::Vec2 offset = area > 0.f ? weighted / area : (n > 0 ? plain / static_cast<float>(n) : eng::Vec2{});
    collider->setSize({w, h});
    // Built facing the way the part faces now; the stored offset is the right-facing one.
    collider->setOffset(dirVal < -0.5f ? eng::Vec2{-offset.x, offset.y} : offset);
    cl.emplace_back(collider);
    clOffset.push_back(offset);
}

// ---- Physics step ------------------------------------------------------------------------------

void partRobot::FixedUpdate() {
    // One rebuild answers all breaks since the last step. The stick is left out in that step, and
    // the flag is cleared only after the rebuild has finished.
    if (RE_UPDATE_COLLIDER) {
        rebuildColliders();
        RE_UPDATE_COLLIDER = false;
        if (!hasBlocksLeft()) afterEmptied();
    } else {
        applyStick();
    }
    eng::RigidBody2D* body = rb.get();
    // Contact handling reads these stored speeds and not the bodies' current ones, which the
    // collision may already have changed. vel scales ground energy and goes along to a broken
    // block; vel2 decides whether dust is raised.
    vel = body ? body->velocity() : eng::Vec2{};
    eng::RigidBody2D* pelvis = rc ? rc->getBassin() : nullptr;
    vel2 = pelvis ? pelvis->velocity() : eng::Vec2{};
    time += eng::Time::deltaTime();
}

bool partRobot::hasBlocksLeft() const {
    for (eng::Transform* child : transform().children()) {
        const parts* p = child->gameObject().GetComponent<parts>();
        // A child without a parts component also counts as something left, so a part with such an
        // object attached is not treated as empty.
        if (!(p && p->isPlaceholder())) return true;
    }
    return false;
}

void partRobot::afterEmptied() {
    eng::RigidBody2D* body = rb.get();
    // A part without a joint stays in the simulation and only has its mass changed. The others
    // have joint, body and this component switched off but not destroyed.
    if (noJoint) {
        if (body) body->setMass(EmptyPartMass);
        return;
    }
    if (eng::Joint2D* joint = J2d.get()) joint->setEnabled(false);
    if (body) body->setSimulated(false);
    setEnabled(false);
}

void partRobot::applyStick() {
    core::ROBOTCONT_CLASS* controller = rc.get();
    if (!controller) return;
    const float x = controller->getDirPower().x;
    if (rotType == PartRotationMode::DirX) {
        // Inside the dead zone dirVal keeps its value, so a released stick leaves the part facing
        // the way it last turned.
        if (x > FacingDeadZone) {
            dirVal = 1.f;
            changeDir();
        } else if (x < -FacingDeadZone) {
            dirVal = -1.f;
            changeDir();
        }
    }
    if (hasHjDir) {
        if (eng::HingeJoint2D* hj = hjMirror.get()) {
            currentAngle = hj->jointAngle();
            // For the left the pair is negated and swapped, which keeps the lower limit first: 10
            // to 60 becomes -60 to -10.
            if (x > FacingDeadZone) hj->setLimits(hjAngleDirMin, hjAngleDir);
            else if (x < -FacingDeadZone) hj->setLimits(-hjAngleDir, -hjAngleDirMin);
        }
    }
}

void partRobot::changeDir() {
    const bool right = dirVal > 0.5f;
    const bool left = dirVal < -0.5f;
    // A value between the two thresholds names no side, so blocks, joints and colliders are left
    // as they are.
    if (!right && !left) return;
    for (const eng::Ref<parts>& b : bloc) {
        parts* p = b.get();
        if (!p || p->isPlaceholder() || p->state == BlockState::destroyed) continue;
        eng::render::SpriteRenderer* r = p->sp.get();
        if (!r) continue;
        // The flip state records which way a block faces now, so repeated calls leave blocks that
        // are already turned alone.
        if (right && r->flipX()) {
            r->setFlipX(false);
            p->transform().setLocalPosition(p->localPos);
        } else if (left && !r->flipX()) {
            r->setFlipX(true);
            p->transform().setLocalPosition({-p->localPos.x, p->localPos.y});
        }
    }
    const float side = right ? 1.f : -1.f;
    // The hinge goes first; the fixed joint is mirrored only when there is no live hinge to
    // mirror.
    if (eng::HingeJoint2D* hj = hasHjMirror ? hjMirror.get() : nullptr)
        mirrorJoint(*hj, side * mirrorAnchPosX, side * mirrorPosX);
    else if (eng::FixedJoint2D* fj = hasFjMirror ? fjMirror.get() : nullptr)
        mirrorJoint(*fj, side * mirrorAnchPosX, side * mirrorPosX);
    // Set from the stored right-facing offset, not by negating the current one, so repeated calls
    // give the same result.
    for (size_t k = 0; k < cl.size() && k < clOffset.size(); ++k)
        if (eng::BoxCollider2D* c = cl[k].get())
            c->setOffset(right ? clOffset[k] : eng::Vec2{-clOffset[k].x, clOffset[k].y});
}

// ---- Damage --------------------------------------------------------------------------------------

bool partRobot::human() const {
    core::ROBOTCONT_CLASS* controller = rc.get();
    return controller && controller->getHuman();
}

// Includes blocks that have come off but still exist; liveBlockCount leaves those out.
int partRobot::blockCount() const {
    int n = 0;
    for (const eng::Ref<parts>& b : bloc)
        if (const parts* p = b.get(); p && !p->isPlaceholder()) ++n;
    return n;
}

int partRobot::liveBlockCount() const {
    int n = 0;
    for (const eng::Ref<parts>& b : bloc)
        if (const parts* p = b.get(); p && !p->isPlaceholder() && p->connected) ++n;
    return n;
}

// Only connected blocks marked taken are candidates, and the lower index wins a tie. Comparing
// squared distances gives the same order without the root. Callers treat null as no hit.
parts* partRobot::nearestTakenBlock(eng::Vec2 worldPoint) const {
    parts* best = nullptr;
    float bestDistance = 0.f;
    for (const eng::Ref<parts>& b : bloc) {
        parts* p = b.get();
        if (!p || p->state != BlockState::taken || !p->connected) continue;
        const float d = (p->transform().position() - worldPoint).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

void partRobot::playOneShot(const std::shared_ptr<const core::soundReceip>& sounds, float volume) {
    // Silent while sm, which init fills, is empty.
    core::SoundManager* manager = sm.get();
    eng::AudioSource* source = manager ? manager->sfxSource.get() : nullptr;
    if (!sounds || !source) return;
    if (auto clip = sounds->pick()) source->PlayOneShot(clip, volume);
}

void partRobot::playSound(const std::shared_ptr<const core::soundReceip>& sounds, float volume) {
    core::SoundManager* manager = sm.get();
    if (!sounds || !manager) return;
    if (auto clip = sounds->pick()) manager->playSound(clip, volume);
}

// Starts from the squared relative speed, so 10 units a second give 100, and adjusts it by the tag
// of the object met; a tag not listed leaves it unchanged. Sounds and dust are set off on the way,
// so it should run once per contact.
float partRobot::contactEnergy(const eng::Collision2D& collision) {
    using eng::Mathf::Clamp;
    float e = collision.relativeVelocity.sqrMagnitude();
    static const std::string none;
    const std::string& tag = collision.gameObject ? collision.gameObject->tag() : none;
    auto punchIfLoud = [&] {
        // Called before the branches scale the energy, so this sound follows the raw impact, while
        // contactSound follows the scaled one.
        if (e > LoudHitEnergy) playOneShot(punchSound, std::min(e / SoundEnergyScale, PunchVolume));
    };
    if (BodySettings::isGroundTag(tag)) {
        // The part's own speed counts as well as the impact: a part at rest in the last step gets
        // 0 however fast the ground object came.
        e *= solRes * vel.sqrMagnitude() / GroundSpeedDivisor;
        playOneShot(contactSound, Clamp(e / SoundEnergyScale, 0.f, GroundContactVolume));
        if (vel2.sqrMagnitude() > GroundDustSpeedSq && collision.contactCount() > 0)
            if (core::particleManager* effects = core::particleManager::instance.get()) {
                const eng::Vec2 p = collision.GetContact(0).point;
                // Strength comes from the raw relative speed, since e has already been scaled for
                // damage.
                effects->hitpsActivateAtPos(p.x, p.y, collision.relativeVelocity.sqrMagnitude() / HitStrengthDivisor);
            }
    } else if (tag == BodySettings::FighterPartTag) {
        punchIfLoud();
        e *= mechaRes;
        playOneShot(contactSound, Clamp(e / SoundEnergyScale, 0.f, FighterContactVolume));
    } else if (tag == BodySettings::DamageTag) {
        punchIfLoud();
        e *= damageRes;
        // A part that is itself tagged as damaging takes its bonus whatever the other body does;
        // for the rest, the bonus is added only if the striking body is moving, so a resting one
        // adds nothing.
        if (gameObject().tag() == BodySettings::DamageTag) {
            e += SelfDamageBonus;
            playOneShot(punchSound, Clamp(e / SoundEnergyScale, 0.f, PunchVolume));
        } else if (collision.rigidbody && collision.rigidbody->velocity().sqrMagnitude() > MovingSpeedSq) {
            e += MovingDamageBonus;
        }
    } else if (tag == BodySettings::FlareTag) {
        punchIfLoud();
        e += FlareBonus;
    }
    return e;
}

void partRobot::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!contactArmed) return;
    // Only the part's own colliders count: a collider on a child object that joined this body
    // (a hand of a one-body fighter, say) is not a block of this part.
    if (collision.ownCollider && &collision.ownCollider->gameObject() != &gameObject()) return;
    // Listeners and impact particles get contacts that cost no hit points too, since the damage
    // tests come after them.
    onCollEnter.invoke(collision);
    core::GroundImpactParticles::Emit(collision);
    // Leaves before contactEnergy, so the fighter's own debris and held weapon cause neither
    // damage nor contact sounds.
    if (isOwnDebris(collision) || isHeldByOwnHand(collision)) return;
    const float e = contactEnergy(collision);
    // The negated comparison rejects a NaN as well. While collided is set, contacts are still
    // heard but take nothing off.
    if (!(e > DamageThreshold) || (invincible && human()) || collided) return;
    if (collision.contactCount() == 0) return;
    parts* block = nearestTakenBlock(collision.GetContact(0).point);
    if (!block || MatchRules::matchOver()) return;
    const int strikerLayer = collision.gameObject ? collision.gameObject->layer() : -1;
    // If an energy of 120 passes the threshold, a block with 5 hit points goes to 3. The
    // subtraction is done in 32 bits, where a loss of up to a million fits.
    if (damage(*block, static_cast<int32_t>(block->hp) - lossOf(e))) {
        MatchRules::blockBroken(strikerLayer, gameObject().layer());
        playSound(explodeSound, eng::Mathf::Clamp(e / SoundEnergyScale, MinExplodeVolume, MaxExplodeVolume));
        // Only a break starts this pause; a hit that merely lowers the hit points lets the next
        // contact count at once.
        collided = true;
        Invoke(BodySettings::CallCollidedOff, CollidedTime, [this] { collided = false; });
    }
}

bool partRobot::isOwnDebris(const eng::Collision2D& collision) const {
    const core::ROBOTCONT_CLASS* own = rc.get();
    if (!own || !collision.gameObject) return false;
    // The debris collider hangs on the broken block; a block that fell in a cascade hangs on the
    // block that broke first, which belonged to the same fighter.
    const eng::Transform* holder = collision.gameObject->transform().parent();
    const parts* block = holder ? holder->gameObject().GetComponent<parts>() : nullptr;
    // When the parent is no block, the object struck may be the block itself.
    if (!block) block = collision.gameObject->GetComponent<parts>();
    if (!block || block->connected) return false;
    const partRobot* from = block->ownerPart.get();
    // Compares controllers, not parts, so debris from another limb of the same fighter is left out
    // too.
    return from && from->rc.get() == own;
}

bool partRobot::isHeldByOwnHand(const eng::Collision2D& collision) const {
    core::ROBOTCONT_CLASS* own = rc.get();
    if (!own || !collision.gameObject) return false;
    const eng::Transform& other = collision.gameObject->transform();
    for (int hand = 0; hand < 2; ++hand) {
        const grabAbility* g = own->getGrab(hand);
        // Only a weapon grab exempts the contact; what a hand holds in another way can still do
        // damage.
        if (!g || !g->grabbed || g->grabType != grabAbility::WeaponGrab) continue;
        if (const eng::GameObject* held = g->grabbedColl.get(); held && other.IsChildOf(&held->transform())) return true;
    }
    return false;
}

// The pause after a break and contactArmed apply to collisions, not to triggers, so several
// triggers in a row can each cost hit points.
void partRobot::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || other->isDestroying()) return;
    const std::string& tag = other->gameObject().tag();
    const bool flare = tag == BodySettings::FlareTag;
    const bool fire = !flare && tag == BodySettings::FireTag;
    if ((!flare && !fire) || (invincible && human())) return;
    // A trigger brings no contact point, so the spot on its collider nearest to the part's
    // position stands in for one.
    parts* block = nearestTakenBlock(other->ClosestPoint(transform().position()));
    if (!block || MatchRules::matchOver()) return;
    // The flare result is truncated: with a share of 0.5 and a loss of 1, 9 hit points give 3.5
    // and so 3. Fire draws a whole number, and the + 1 brings FireLossMax itself into the range.
    const int32_t next = flare ? static_cast<int32_t>(static_cast<float>(block->hp) * FlareKeepShare - FlareLoss)
                               : static_cast<int32_t>(block->hp) - eng::Random::Range(FireLossMin, FireLossMax + 1);
    const int strikerLayer = other->gameObject().layer();
    if (damage(*block, next)) {
        MatchRules::blockBroken(strikerLayer, gameObject().layer());
        playSound(explodeSound, eng::Random::Range(TriggerExplodeVolumeMin, TriggerExplodeVolumeMax));
    }
}

bool partRobot::damage(parts& block, int32_t newHitPoints) {
    block.setHitPoints(newHitPoints);
    block.colorUpdate();
    // Reads hp back, so the value setHitPoints stored decides and not the one asked for. A true
    // result tells the caller to score the break and play its sound.
    if (block.hp > 0) return false;
    block.destroyPart(vel, nullptr);
    return true;
}

}  // namespace body

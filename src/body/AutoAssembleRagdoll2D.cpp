/*
 * Assembles a fighter in passes that share a few collections. Build first has collect walk the
 * hierarchy into pieces_, and the later steps read parents from that snapshot, so joints can be
 * made before the pieces are re-parented. registerPiece then files a record for each body piece in
 * allParts_, partsByType_ and partByKey_, and the wiring methods near the end find bodies, hinges
 * and block parts there by kind and list position. The order of the passes matters, because each
 * uses what earlier ones left: joints need bodies, block set-up needs joints, and limb behaviours
 * need block parts and the knock-back effector. attached_ and instanced_ outlive a build, so a
 * repeated one finds its earlier components and objects.
 */
#include "body/AutoAssembleRagdoll2D.h"

#include <algorithm>
#include <cmath>

#include "body/AssemblySettings.h"
#include "body/BodyPartTag.h"
#include "body/BodySettings.h"
#include "body/AbsVisual.h"
#include "body/MegaPunch.h"
#include "body/RagdollPartInfo.h"
#include "body/absBalance.h"
#include "body/absFootMove.h"
#include "body/absPartConnect.h"
#include "body/abstHandMove.h"
#include "body/abstPunch.h"
#include "body/abstWalk.h"
#include "body/abstractLife.h"
#include "body/applyForceHelp.h"
#include "body/biteAttack.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "body/robotCont.h"
#include "body/tankColl.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace body {

namespace {

// The piece's sprite renderer, when it shows a sprite.
eng::render::SpriteRenderer* spriteOf(const eng::GameObject& go) {
    // A renderer without a sprite counts as no renderer, so such an object is not collected as a
    // piece and cannot supply bounds for an anchor or a size.
    eng::render::SpriteRenderer* sr = go.GetComponent<eng::render::SpriteRenderer>();
    return sr && sr->sprite() ? sr : nullptr;
}

// Gives the point of the box nearest to p, and p itself when it lies inside. std::clamp requires
// min <= max on both axes.
eng::Vec2 clampToBox(eng::Vec2 p, const eng::render::Bounds& box) {
    return {std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
}

}  // namespace

// Undefined has no record here, so untagged pieces fall back to defaultMinAngle and
// defaultMaxAngle. The values also choose the joint: Tip's 0 to 0 makes joinToParent weld it with
// a fixed joint, while uneven limits such as JawBot's -30 to 5 make fineTuneJoint record a
// direction.
std::vector<BodyPartSettings> AutoAssembleRagdoll2D::builtInPartSettings() {
    using T = BodyPartType;
    return {
        BodyPartSettings::limits(T::Head, -30.f, 30.f),   BodyPartSettings::limits(T::Neck, -40.f, 40.f),
        BodyPartSettings::limits(T::Body, -20.f, 20.f),   BodyPartSettings::limits(T::Ventre, -25.f, 25.f),
        BodyPartSettings::limits(T::Bassin, -15.f, 15.f), BodyPartSettings::limits(T::Leg, -60.f, 60.f),
        BodyPartSettings::limits(T::Foot, -30.f, 30.f),   BodyPartSettings::limits(T::Tip, 0.f, 0.f),
        BodyPartSettings::limits(T::Arm, -90.f, 90.f),    BodyPartSettings::limits(T::Hand, -45.f, 45.f),
        BodyPartSettings::limits(T::JawTop, -10.f, 10.f), BodyPartSettings::limits(T::JawBot, -30.f, 5.f),
        BodyPartSettings::limits(T::Tail, -60.f, 60.f),   BodyPartSettings::limits(T::Wings, -90.f, 90.f),
    };
}

// Overwrites all three resistances, so it has to run before any single override; setUpPiece
// applies the record's own values after it.
void AutoAssembleRagdoll2D::assignDefenceVal(partRobot& part, const DEF_SETTING* defence) {
    const DEF_SETTING values = defence ? *defence : DEF_SETTING{};
    part.damageRes = values.damageRes;
    part.mechaRes = values.mechaRes;
    part.solRes = values.solRes;
}

// Both boxes are in world space. Boxes (0,0)-(2,2) and (1,1)-(3,3) share (1,1)-(2,2), which gives
// (1.5, 1.5).
eng::Vec2 AutoAssembleRagdoll2D::meetingPoint(const eng::render::Bounds& a, const eng::render::Bounds& b) {
    // The comparisons include equality, so boxes that share just an edge take the overlap branch
    // and the result lies on that edge.
    const bool overlapX = a.min.x <= b.max.x && b.min.x <= a.max.x;
    const bool overlapY = a.min.y <= b.max.y && b.min.y <= a.max.y;
    if (overlapX && overlapY)
        return {(std::max(a.min.x, b.min.x) + std::min(a.max.x, b.max.x)) * 0.5f,
                (std::max(a.min.y, b.min.y) + std::min(a.max.y, b.max.y)) * 0.5f};
    // Example with a gap: for a = (0,0)-(2,2) and b = (4,0)-(6,2), b's centre (5,1) clamps to
    // (2,1) on a, a's centre (1,1) clamps to (4,1) on b, and the midpoint is (3,1).
    const eng::Vec2 onA = clampToBox(b.center(), a);
    const eng::Vec2 onB = clampToBox(a.center(), b);
    return (onA + onB) * 0.5f;
}

// i is a position in the list sorted by partIndex, not the tag's index itself: with legs tagged 1
// and 2, part(Leg, 0) is the one tagged 1. A negative or too large i gives null, which lets the
// wiring code ask for pieces that may not exist.
RagdollPartInfo* AutoAssembleRagdoll2D::part(BodyPartType type, int i) const {
    auto it = partsByType_.find(type);
    if (it == partsByType_.end() || i < 0 || i >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<size_t>(i)].get();
}

int AutoAssembleRagdoll2D::partCount(BodyPartType type) const {
    auto it = partsByType_.find(type);
    return it == partsByType_.end() ? 0 : static_cast<int>(it->second.size());
}

// With two records of one kind the earlier one wins. The pointer leads into partSettings, so it
// must not be kept across a change to that vector.
const BodyPartSettings* AutoAssembleRagdoll2D::settingsFor(BodyPartType type) const {
    for (const BodyPartSettings& s : partSettings)
        if (s.partType == type) return &s;
    return nullptr;
}

void AutoAssembleRagdoll2D::Start() {
    if (!buildOnStart) return;
    StartRoutine(buildAfterFrames(waitFrames));
}

// With frames at zero or below, the loop awaits nothing and Build runs as soon as the routine
// does.
eng::Routine AutoAssembleRagdoll2D::buildAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await eng::NextFrame{};
    Build();
}

// The common home for loose pieces, spawned objects and fighter-wide behaviours. Without a final
// parent this component's own object takes that role.
eng::GameObject& AutoAssembleRagdoll2D::holder() {
    if (eng::GameObject* go = finalParent.get()) return *go;
    return gameObject();
}

template <class T>
T* AutoAssembleRagdoll2D::attachOnce(eng::GameObject& go, const std::string& key, bool* made) {
    // The slot is looked up by object id and key, not by type, so one object can carry several
    // components of the same type under different keys, as the two walkers on the holder do. A
    // component that was put on the object by other means is not found here.
    auto& slot = attached_[{go.id(), key}];
    // A slot that is empty, holds another type or holds a component being destroyed counts as
    // free, and the new component replaces its entry.
    if (T* existing = dynamic_cast<T*>(slot.get()); existing && !existing->isDestroying()) {
        if (made) *made = false;
        return existing;
    }
    T* c = go.AddComponent<T>();
    slot = eng::Ref<eng::Component>(c);
    if (made) *made = true;
    return c;
}

// Same bookkeeping as attachOnce for types known just by name. The stored component's type is not
// checked, so the key has to identify the type; callers build it from the type name.
eng::Component* AutoAssembleRagdoll2D::attachOnceByName(eng::GameObject& go, const std::string& typeName,
                                                       const std::string& key) {
    auto& slot = attached_[{go.id(), key}];
    if (eng::Component* existing = slot.get(); existing && !existing->isDestroying()) return existing;
    eng::Component* c = go.AddComponentByName(typeName);
    slot = eng::Ref<eng::Component>(c);
    return c;
}

// The key alone decides reuse: once an object exists under it, a different template name, parent
// or position passed later has no effect.
eng::GameObject* AutoAssembleRagdoll2D::instanceOnce(const std::string& templateName, const std::string& key,
                                                     eng::Transform* parent, eng::Vec2 at) {
    auto& slot = instanced_[key];
    if (eng::GameObject* existing = slot.get(); existing && !existing->isDestroying()) return existing;
    // An empty name is reported like an unknown one. The slot stays empty, so a later build tries
    // again, and callers must cope with null.
    if (templateName.empty() || !engine().templates().has(templateName)) {
        eng::Log::Warn(AssemblySettings::LogMissingTemplate, gameObject().name(), " (", key, ": '", templateName, "')");
        return nullptr;
    }
    eng::GameObject* go = engine().instantiate(templateName, at, 0.f, parent);
    slot = go;
    return go;
}

// ---- Build ----------------------------------------------------------------------------------------

void AutoAssembleRagdoll2D::Build() {
    // 1. Fresh collections; the pieces with their present parents.
    pieces_.clear();
    // attached_ and instanced_ are deliberately not cleared with these, since they are how this
    // call recognises what an earlier one made.
    allParts_.clear();
    partsByType_.clear();
    partByKey_.clear();
    collect(transform());
    if (!finalParent) eng::Log::Warn(AssemblySettings::LogNoFinalParent, gameObject().name());

    // 2. Bodies.
    for (const Piece& p : pieces_) {
        if (!p.body || !p.object) continue;
        eng::GameObject& go = *p.object;
        eng::RigidBody2D* rb = go.GetComponent<eng::RigidBody2D>();
        if (!rb) rb = go.AddComponent<eng::RigidBody2D>();
        // A starting value: setUpPiece replaces it when the record or the sprite's area gives a
        // positive mass. A repeated build passes through here again, so the mass is reset first
        // and then derived anew.
        rb->setMass(defaultMass);
        rb->setAngularDrag(defaultAngularDrag);
        rb->setFreezeRotation(freezeRotationAtStart);
    }

    // 3. Records.
    for (const Piece& p : pieces_)
        if (p.body && p.object) registerPiece(*p.object);

    // 4. Decorative pieces.
    for (const Piece& p : pieces_)
        if (p.object) setUpDecoration(*p.object);

    // 5. Joints to the parent piece; pieces directly under the root stay free.
    for (const Piece& p : pieces_) {
        if (!p.body || !p.object) continue;
        eng::GameObject* parent = p.parent.get();
        // Pieces that an earlier build moved directly under this object are skipped here as well
        // and keep the joints they already have.
        if (!parent || parent == &gameObject()) continue;
        joinToParent(*p.object, *parent);
    }

    // 6. Loose pieces under the final parent.
    if (removeParentingAfterBuild) {
        // Re-parenting has to follow the joints, which from here on carry the connection between
        // pieces. The test against the target's own transform covers a final parent that is itself
        // a piece, which would otherwise become its own parent.
        eng::Transform& into = holder().transform();
        for (const Piece& p : pieces_)
            if (p.body && p.object && &p.object->transform() != &into) p.object->transform().SetParent(&into, true);
    }

    // 7. Controller, appearance and the knock-back effector.
    linkFighter();

    // 8. Per-piece set-up.
    for (const eng::Ref<RagdollPartInfo>& info : allParts_)
        if (info) setUpPiece(*info);

    // 9. Each block part's parent part.
    if (addPartRobotScript) linkParentParts();

    // 10 and 11. Colours and the limbs' behaviours.
    finishFighter();
    // Set whenever the passes have run through, even if limb counts were logged as errors or block
    // parts were switched off.
    built_ = true;
}

// Depth-first walk in which a piece is stored before its children.
void AutoAssembleRagdoll2D::collect(eng::Transform& node) {
    for (eng::Transform* child : node.children()) {
        eng::GameObject& go = child->gameObject();
        // Skipping here drops the whole branch: active children of an object being destroyed are
        // not visited either.
        if (!go.activeInHierarchy() || go.isDestroying()) continue;
        const bool onBodyLayer = go.layer() == BodyLayer;
        // Sprites on other layers are stored too, with body false, so that setUpDecoration can see
        // them; they get no rigid body or record.
        if (spriteOf(go)) pieces_.push_back(Piece{&go, &node.gameObject(), onBodyLayer});
        // The descent continues through body-layer objects even when they show no sprite, but
        // stops at other layers. A decoration directly under a body piece is therefore found,
        // while one nested under another decoration is not.
        if (onBodyLayer) collect(*child);
    }
}

// Reuses the record component if the piece has one, so the joint references stored in it survive a
// repeated build.
void AutoAssembleRagdoll2D::registerPiece(eng::GameObject& go) {
    RagdollPartInfo* info = go.GetComponent<RagdollPartInfo>();
    if (!info) info = go.AddComponent<RagdollPartInfo>();
    const BodyPartTag* tag = go.GetComponent<BodyPartTag>();
    // An untagged piece is still a full member: it is filed as Undefined with index 0. Several
    // untagged pieces therefore share one key and trigger the duplicate warning below.
    info->partType = tag ? tag->partType : BodyPartType::Undefined;
    info->partIndex = tag ? tag->partIndex : 0;
    info->rb = go.GetComponent<eng::RigidBody2D>();
    info->sp = spriteOf(go);
    allParts_.emplace_back(info);

    auto& list = partsByType_[info->partType];
    list.emplace_back(info);
    // Sorting after each insertion keeps list positions in step with the tags whatever the
    // hierarchy order: tags collected as 3, 1, 2 end up as 1, 2, 3. Equal indices stay in
    // collection order.
    std::stable_sort(list.begin(), list.end(), [](const eng::Ref<RagdollPartInfo>& a, const eng::Ref<RagdollPartInfo>& b) {
        return a->partIndex < b->partIndex;
    });

    const BodyPartKey key{info->partType, info->partIndex};
    // emplace does not overwrite, so the first piece keeps the key. The duplicate is still in
    // allParts_ and in its kind's list, and is set up like the others.
    if (!partByKey_.emplace(key, eng::Ref<RagdollPartInfo>(info)).second)
        eng::Log::Warn(AssemblySettings::LogDuplicateKey, key.toString(), " (", go.name(), ")");
}

// Chooses one world point for the joint, then the limits, then the joint type. Nothing is made
// when either side lacks a rigid body, for instance when the parent is a body-layer object without
// a sprite and has none of its own.
void AutoAssembleRagdoll2D::joinToParent(eng::GameObject& piece, eng::GameObject& parent) {
    eng::RigidBody2D* rb = piece.GetComponent<eng::RigidBody2D>();
    eng::RigidBody2D* parentRb = parent.GetComponent<eng::RigidBody2D>();
    if (!rb || !parentRb) return;

    // The piece's own position is the fallback for when one of the two has no sprite to measure.
    eng::Vec2 anchor = piece.transform().position();
    const eng::render::SpriteRenderer* a = spriteOf(piece);
    const eng::render::SpriteRenderer* b = spriteOf(parent);
    if (a && b) anchor = meetingPoint(a->bounds(), b->bounds());

    // The defaults hold for untagged pieces and for kinds without a record.
    float lower = defaultMinAngle, upper = defaultMaxAngle;
    if (const BodyPartTag* tag = piece.GetComponent<BodyPartTag>())
        if (const BodyPartSettings* s = settingsFor(tag->partType)) {
            lower = s->minAngle;
            upper = s->maxAngle;
        }

    RagdollPartInfo* info = piece.GetComponent<RagdollPartInfo>();
    // Both anchors come from the same world point, each converted to its own object's local space,
    // so the joint starts out with no gap to close.
    auto place = [&](eng::Joint2D& joint) {
        joint.setConnectedBody(parentRb);
        joint.setAutoConfigureConnectedAnchor(false);
        joint.setAnchor(piece.transform().InverseTransformPoint(anchor));
        joint.setConnectedAnchor(parent.transform().InverseTransformPoint(anchor));
    };
    // Exactly zero on both sides means no rotation at all, hence a fixed joint. This applies to
    // the defaults too, if both are set to zero.
    if (lower == 0.f && upper == 0.f) {
        eng::FixedJoint2D* fixed = info && info->fixedJoint ? info->fixedJoint.get() : piece.GetComponent<eng::FixedJoint2D>();
        if (!fixed) fixed = piece.AddComponent<eng::FixedJoint2D>();
        place(*fixed);
        if (info) info->fixedJoint = fixed;
    } else {
        // The recorded joint is preferred to a component lookup because a hand later gets a second
        // hinge for gripping, and a plain lookup could return that one.
        eng::HingeJoint2D* hinge = info && info->joint ? info->joint.get() : piece.GetComponent<eng::HingeJoint2D>();
        if (!hinge) hinge = piece.AddComponent<eng::HingeJoint2D>();
        place(*hinge);
        hinge->setUseLimits(useLimits);
        hinge->setLimits(lower, upper);
        if (info) info->joint = hinge;
    }
}

// Turns a bare body into a block part. Later steps deliberately overwrite earlier ones: general
// values first, then the record's, then those fixed by kind.
void AutoAssembleRagdoll2D::setUpPiece(RagdollPartInfo& info) {
    eng::GameObject& go = info.gameObject();
    // The "script:" and "ability:" prefixes keep the two sources apart, so a type named in both
    // lists is added twice, while a repeat within one list is added once.
    for (const std::string& type : scriptsToAddToAllParts)
        if (!type.empty()) attachOnceByName(go, type, "script:" + type);
    if (!addPartRobotScript) return;

    partRobot* part = go.GetComponent<partRobot>();
    if (!part) part = go.AddComponent<partRobot>();
    part->rc = cont;
    part->explodeSound = explodeSound;
    part->contactSound = contactSound;
    part->punchSound = punchSound;
    part->noJoint = true;

    const BodyPartSettings* record = settingsFor(info.partType);
    // A kind without a record is set up with a record's defaults.
    static const BodyPartSettings noRecord{};
    const BodyPartSettings& s = record ? *record : noRecord;

    // Block grid and mass from the record, else from the sprite.
    const eng::render::SpriteRenderer* sprite = info.sp.get();
    const eng::Vec2 size = sprite ? sprite->bounds().size() : eng::Vec2{};
    // The conversion to int drops the fraction: a sprite 1.5 units wide gives 1.5 * 3 = 4.5, so 4
    // cells, and one narrower than a third of a unit gives 0. A positive size in the record
    // replaces the sprite's, separately for each axis.
    part->xLenght = static_cast<int>(record && s.dimensionX > 0.f ? s.dimensionX : size.x * BlocksPerUnit);
    part->yLenght = static_cast<int>(record && s.dimensionY > 0.f ? s.dimensionY : size.y * BlocksPerUnit);
    if (eng::RigidBody2D* rb = info.rb.get()) {
        // A 1.5 by 2 sprite weighs 1.5 * 2 * 8.8 = 26.4. Without a sprite or a mass in the record
        // the result is 0, and the body keeps defaultMass.
        const float mass = record && s.mass > 0.f ? s.mass : size.x * size.y * MassPerArea;
        if (mass > 0.f) rb->setMass(mass);
    }
    if (record) {
        if (!s.uncoloredPart.empty()) part->uncoloredPart = s.uncoloredPart;
        if (!s.ySizeChange.empty()) {
            part->spYSize = s.ySizeChange;
            // One neutral factor per column to go with the record's row sizes. The clamp to zero
            // matters because a negative count converted to size_t would become a huge length.
            part->spXSize.assign(static_cast<size_t>(std::max(part->xLenght, 0)), 1.f);
        }
    }

    fineTuneJoint(info, *part, s);

    // From the record.
    part->rotType = s.typeRot;
    for (const std::string& type : s.ability)
        if (!type.empty()) attachOnceByName(go, type, "ability:" + type);
    // -1 addresses all pieces of the kind. Other values are compared with the tag's partIndex, not
    // with the position in the sorted list.
    if (s.targetAbPart == -1 || s.targetAbPart == info.partIndex)
        for (size_t i = 0; i < s.obj.size(); ++i)
            if (!s.obj[i].empty())
                instanceOnce(s.obj[i], std::to_string(go.id()) + ":obj:" + std::to_string(i), &go.transform(),
                             go.transform().position());
    if (record && !s.DefData) eng::Log::Debug(AssemblySettings::LogNoDefence, bodyPartTypeName(info.partType));
    // Must come before the three overrides below, as it writes all the resistances. A negative
    // override means "not set", while 0 is a real value and replaces the one from the defence
    // data.
    assignDefenceVal(*part, s.DefData.get());
    if (s.damagePart) go.setTag(std::string(BodySettings::DamageTag));
    if (s.invinciblePart) part->invincible = true;
    if (s.groundRes >= 0.f) part->solRes = s.groundRes;
    if (s.mechaRes >= 0.f) part->mechaRes = s.mechaRes;
    if (s.damageRes >= 0.f) part->damageRes = s.damageRes;

    // By kind.
    eng::RigidBody2D* rb = info.rb.get();
    // Comes last so that these constraints replace the freezeRotationAtStart setting from Build.
    // Body and Ventre lose just their rotation, while Bassin is pinned completely, in position as
    // well.
    switch (info.partType) {
        case BodyPartType::Body:
            part->blocToDestroy = deathCorps;
            if (rb) rb->setFreezeRotation(true);
            break;
        case BodyPartType::Ventre:
            part->blocToDestroy = deathVentre;
            if (rb) rb->setFreezeRotation(true);
            break;
        case BodyPartType::Bassin:
            part->blocToDestroy = deathBassin;
            if (rb) rb->setConstraints(eng::Constraints2D::FreezeAll);
            break;
        case BodyPartType::Hand:
            go.setTag(std::string(BodySettings::DamageTag));
            break;
        default:
            break;
    }
    registerWithFighter(info, *part);
}

// Works on the joint that joinToParent recorded, with a hinge taking precedence over a fixed
// joint. A piece without either, such as one directly under the root, is marked through the
// connect flags and left at that.
void AutoAssembleRagdoll2D::fineTuneJoint(RagdollPartInfo& info, partRobot& part, const BodyPartSettings& s) {
    eng::HingeJoint2D* hinge = info.joint.get();
    eng::FixedJoint2D* fixed = hinge ? nullptr : info.fixedJoint.get();
    eng::Joint2D* joint = hinge ? static_cast<eng::Joint2D*>(hinge) : fixed;
    if (!joint) {
        part.connectBot = true;
        part.conectToLow = false;
        return;
    }
    part.J2d = joint;
    eng::Vec2 anchor = joint->anchor();
    eng::Vec2 connected = joint->connectedAnchor();
    // Offsets are in the local units of each anchor's own object and shift just the y axis. The
    // tests below use the shifted values.
    anchor.y += s.anchorOffsetY;
    connected.y += s.connectAnchorOffsetY;
    joint->setAnchor(anchor);
    joint->setConnectedAnchor(connected);
    if (connected.y > 0.f) {
        part.connectBot = true;
        part.conectToLow = false;
    }
    if (hinge) {
        const eng::JointAngleLimits2D l = hinge->limits();
        // Limits that are not symmetric about zero depend on which way the piece faces, so both
        // ends are kept. JawBot's -30 to 5 qualifies; Head's -30 to 30 does not.
        if (std::fabs(l.max) != std::fabs(l.min)) {
            part.hasHjDir = true;
            part.hjMirror = hinge;
            part.hjAngleDir = l.max;
            part.hjAngleDirMin = l.min;
        }
    }
    // Both x tests below may call this for the same joint; it writes the same values each time, so
    // the repeat changes nothing.
    auto mirror = [&] {
        if (hinge) {
            part.hasHjMirror = true;
            part.hjMirror = hinge;
        } else {
            part.hasFjMirror = true;
            part.fjMirror = fixed;
        }
    };
    // The comparison is strict and ignores the sign: 0.05 still counts as centred, while -0.06 is
    // stored for mirroring. The connected anchor and the piece's own anchor are judged separately.
    if (std::fabs(connected.x) > MirrorAnchorMin) {
        mirror();
        part.mirrorPosX = connected.x;
    }
    if (std::fabs(anchor.x) > MirrorAnchorMin) {
        mirror();
        part.mirrorAnchPosX = anchor.x;
    }
}

// Runs as a pass of its own after setUpPiece has given the pieces their block parts. The parent is
// read from the joint's connected body, because the hierarchy no longer shows it once the pieces
// are loose.
void AutoAssembleRagdoll2D::linkParentParts() {
    for (const eng::Ref<RagdollPartInfo>& ref : allParts_) {
        RagdollPartInfo* info = ref.get();
        partRobot* part = info ? info->GetComponent<partRobot>() : nullptr;
        if (!part) continue;
        eng::Joint2D* joint = info->joint ? static_cast<eng::Joint2D*>(info->joint.get()) : info->fixedJoint.get();
        eng::RigidBody2D* parent = joint ? joint->connectedBody() : nullptr;
        partRobot* parentPart = parent ? parent->gameObject().GetComponent<partRobot>() : nullptr;
        part->connectedPart = parentPart;
        // A parent body without a block part holds no edge row either.
        if (!parentPart) part->isConnectToPart = false;
    }
}

// ---- The fighter's side --------------------------------------------------------------------------

namespace {

using SpriteList = std::vector<eng::Ref<eng::render::SpriteRenderer>>;

// Appends a sprite once (a second build finds it there already).
void addSprite(SpriteList& list, eng::render::SpriteRenderer* sprite) {
    if (!sprite) return;
    for (const auto& s : list)
        if (s.get() == sprite) return;
    list.emplace_back(sprite);
}

}  // namespace

// Called for body pieces as well, which drop out at the layer test unless a visual layer is set to
// theirs. If both visual layers have the same number, the first one wins.
void AutoAssembleRagdoll2D::setUpDecoration(eng::GameObject& go) {
    const bool visual = go.layer() == visualLayer;
    const bool facing = go.layer() == dirVisualLayer;
    if (!visual && !facing) return;
    const BodyPartTag* tag = go.GetComponent<BodyPartTag>();
    if (!tag) {
        eng::Log::Warn(AssemblySettings::LogUntaggedDecoration, go.name());
        return;
    }
    if (visual) attachOnce<AbsVisual>(go, "AbsVisual");
    else attachOnce<absPartConnect>(go, "absPartConnect");
    if (abstractLife* l = life.get()) {
        // Here an Undefined tag is a meaningful choice, unlike a missing tag: it sends the sprite
        // to the visor list.
        if (tag->partType == BodyPartType::Undefined) addSprite(l->visor, spriteOf(go));
        if (tag->partType == BodyPartType::Head) addSprite(l->Tete, spriteOf(go));
    }
}

// Has to precede finishFighter, whose rams, bite and punches copy pushEff. A missing controller or
// appearance object produces one warning, and the half that is present is still set up.
void AutoAssembleRagdoll2D::linkFighter() {
    robotCont* c = cont.get();
    abstractLife* l = life.get();
    if (!c || !l) eng::Log::Warn(AssemblySettings::LogNoController, gameObject().name());
    if (c && l) {
        l->rc = c;
        c->rl = l;
    }
    if (l) l->setEnabled(true);
    if (c) {
        c->setEnabled(true);
        c->Pilot = pilot;
        c->offsetHand = handOffset;
    }
    eng::GameObject& into = holder();
    if (eng::GameObject* fx = instanceOnce(pushEffPrefab, "pushEff", &into.transform(), into.transform().position()))
        pushEff = fx->GetComponentInChildren<hitEffector>(true);
    if (l) {
        // pe and allSp are emptied and refilled, whereas the lists by region grow through
        // addSprite, which skips sprites already there.
        l->pe.clear();
        if (hitEffector* he = pushEff.get()) l->pe.emplace_back(he->eff);
        l->allSp.clear();
        for (eng::render::SpriteRenderer* sr : gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>(true))
            l->allSp.emplace_back(sr);
    }
}

// Called once per block part in collection order. If several pieces share a trunk kind or Head,
// the last one becomes the controller's body for it, while the sprites of all of them are listed.
void AutoAssembleRagdoll2D::registerWithFighter(RagdollPartInfo& info, partRobot&) {
    robotCont* c = cont.get();
    abstractLife* l = life.get();
    eng::RigidBody2D* rb = info.rb.get();
    eng::render::SpriteRenderer* sp = info.sp.get();
    auto list = [&](SpriteList abstractLife::*field) {
        if (l) addSprite(l->*field, sp);
    };
    switch (info.partType) {
        case BodyPartType::Head:
            if (c) c->tete = rb;
            list(&abstractLife::Tete);
            break;
        case BodyPartType::Neck: list(&abstractLife::cou); break;
        case BodyPartType::Body:
            if (c) c->corps = rb;
            list(&abstractLife::corps);
            break;
        case BodyPartType::Ventre:
            if (c) c->ventre = rb;
            list(&abstractLife::ventre);
            break;
        case BodyPartType::Bassin:
            if (c) c->bassin = rb;
            list(&abstractLife::bassin);
            break;
        case BodyPartType::Leg: list(&abstractLife::jambe); break;
        case BodyPartType::Foot: list(&abstractLife::pied); break;
        case BodyPartType::Arm: list(&abstractLife::avantBras); break;
        case BodyPartType::Hand: list(&abstractLife::main); break;
        case BodyPartType::JawTop: list(&abstractLife::jawTop); break;
        case BodyPartType::JawBot: list(&abstractLife::jawBot); break;
        case BodyPartType::Tail: list(&abstractLife::tail); break;
        case BodyPartType::Wings: list(&abstractLife::wing); break;
        case BodyPartType::Tip: list(&abstractLife::tip); break;
        case BodyPartType::Undefined: break;
    }
}

void AutoAssembleRagdoll2D::finishFighter() {
    // Without block parts the pieces stay bare bodies: no colours, no limbs' behaviours.
    if (!addPartRobotScript) return;
    // Recolouring waits until registerWithFighter has listed the sprites of all the pieces.
    if (abstractLife* l = life.get()) l->reDoColor();
    wireLegsAndFeet();
    wireJaws();
    wireArms();
    wireBalanceAndWalk();
    wireAssists();
    // Tail push: the last tail rams like a foot.
    if (const int tails = partCount(BodyPartType::Tail); tails > 0)
        if (RagdollPartInfo* tail = part(BodyPartType::Tail, tails - 1)) addRam(*tail, "tailRam");
}

eng::RigidBody2D* AutoAssembleRagdoll2D::bodyOf(BodyPartType type, int i) const {
    RagdollPartInfo* p = part(type, i);
    return p ? p->rb.get() : nullptr;
}

eng::HingeJoint2D* AutoAssembleRagdoll2D::hingeOf(BodyPartType type, int i) const {
    RagdollPartInfo* p = part(type, i);
    return p ? p->joint.get() : nullptr;
}

partRobot* AutoAssembleRagdoll2D::blockPartOf(BodyPartType type, int i) const {
    RagdollPartInfo* p = part(type, i);
    return p ? p->GetComponent<partRobot>() : nullptr;
}

void AutoAssembleRagdoll2D::addFootDrive(RagdollPartInfo& piece) {
    auto* drive = attachOnce<absFootMove>(piece.gameObject(), "absFootMove");
    drive->rc = cont;
    drive->SD = speedData;
}

void AutoAssembleRagdoll2D::addRam(RagdollPartInfo& piece, const std::string& key) {
    auto* ram = attachOnce<tankColl>(piece.gameObject(), key);
    ram->pr = piece.GetComponent<partRobot>();
    ram->hitEffect = pushEff;
    ram->force = pushForce;
    ram->impactToPush = forceToPush;
    ram->invincibRot = invincibleRot;
    ram->invincibSpeed = invincibleSpeed;
    ram->hasFullPush = hasFullPush;
    ram->strenghtFullPush = strenghtFullPush;
    ram->refUpAngle = refUpAngle;
}

// Checks each kind separately: an odd number of legs is logged but does not stop the feet, and an
// odd number of tips skips their drive without a message.
void AutoAssembleRagdoll2D::wireLegsAndFeet() {
    robotCont* c = cont.get();
    const int legs = partCount(BodyPartType::Leg);
    if (legs % 2 != 0) {
        eng::Log::Error(AssemblySettings::LogLegCount, gameObject().name(), " (", legs, ")");
    } else if (c) {
        // Zero legs also pass the even test; bodyOf then returns null and the controller's two
        // fields are cleared.
        c->jambe1 = bodyOf(BodyPartType::Leg, 0);
        c->jambe2 = bodyOf(BodyPartType::Leg, 1);
    }

    if (partCount(BodyPartType::Tip) % 2 == 0)
        for (const auto& tip : partsByType_[BodyPartType::Tip])
            if (tip) addFootDrive(*tip);

    const int feet = partCount(BodyPartType::Foot);
    if (feet % 2 != 0) {
        eng::Log::Error(AssemblySettings::LogFootCount, gameObject().name(), " (", feet, ")");
        return;
    }
    for (const auto& foot : partsByType_[BodyPartType::Foot])
        if (foot) addFootDrive(*foot);
    if (c) {
        // With four feet, all of them get a drive and a ram, but the controller knows just the
        // first two of the sorted list.
        c->pied1 = bodyOf(BodyPartType::Foot, 0);
        c->pied2 = bodyOf(BodyPartType::Foot, 1);
    }
    for (const auto& foot : partsByType_[BodyPartType::Foot])
        if (foot) addRam(*foot, "footRam");
}

void AutoAssembleRagdoll2D::wireJaws() {
    if (!biteData || partCount(BodyPartType::JawBot) < 1 || partCount(BodyPartType::JawTop) < 1) return;
    auto* bite = attachOnce<biteAttack>(holder(), "biteAttack");
    bite->rc = cont;
    // All three arrays use the same order, lower jaw first, and must keep it so that an index
    // means the same jaw in each. A jaw held by a fixed joint leaves a null hinge in its place.
    bite->rbJaws = {bodyOf(BodyPartType::JawBot, 0), bodyOf(BodyPartType::JawTop, 0)};
    bite->hjJaws = {hingeOf(BodyPartType::JawBot, 0), hingeOf(BodyPartType::JawTop, 0)};
    bite->prJaws = {blockPartOf(BodyPartType::JawBot, 0), blockPartOf(BodyPartType::JawTop, 0)};
    bite->hitEff = pushEff;
    bite->biteDATA = biteData;
}

// The counts are tested in stages. With three arms and two hands the controller still gets its
// bodies, but the pair test then fails, and aiming, grabbing and punching are left out.
void AutoAssembleRagdoll2D::wireArms() {
    robotCont* c = cont.get();
    const int arms = partCount(BodyPartType::Arm);
    const int hands = partCount(BodyPartType::Hand);
    if (arms >= 2) {
        if (c) {
            c->epaule1 = bodyOf(BodyPartType::Arm, 0);
            c->epaule2 = bodyOf(BodyPartType::Arm, 1);
        }
    } else {
        eng::Log::Error(AssemblySettings::LogArmCount, gameObject().name(), " (", arms, " arms)");
    }
    if (hands == 2) {
        if (c) {
            // Names shift between the two targets: the controller's bras1 and bras2 take the Hand
            // bodies, while hjBras1 and hjBras2 below take the Arm hinges.
            c->bras1 = bodyOf(BodyPartType::Hand, 0);
            c->bras2 = bodyOf(BodyPartType::Hand, 1);
        }
    } else {
        eng::Log::Error(AssemblySettings::LogArmCount, gameObject().name(), " (", hands, " hands)");
    }
    if (hands != 2 || arms != 2) {
        eng::Log::Error(AssemblySettings::LogLimbPair, gameObject().name(), " (", arms, " arms, ", hands, " hands)");
        return;
    }

    auto* aim = attachOnce<abstHandMove>(holder(), "abstHandMove");
    aim->rc = cont;
    aim->HD = handMoveData;
    aim->hjBras1 = hingeOf(BodyPartType::Arm, 0);
    aim->hjBras2 = hingeOf(BodyPartType::Arm, 1);
    aim->hjMain1 = hingeOf(BodyPartType::Hand, 0);
    aim->hjMain2 = hingeOf(BodyPartType::Hand, 1);

    partRobot* handParts[2] = {blockPartOf(BodyPartType::Hand, 0), blockPartOf(BodyPartType::Hand, 1)};
    if (c) c->handPart = {handParts[0], handParts[1]};
    if (handParts[0]) handParts[0]->invincible = true;

    partRobot* chestPart = nullptr;
    if (c)
        if (eng::RigidBody2D* chest = c->getCorps()) chestPart = chest->gameObject().GetComponent<partRobot>();
    for (int i = 0; i < 2; ++i) {
        RagdollPartInfo* handInfo = part(BodyPartType::Hand, i);
        if (!handInfo) continue;
        eng::GameObject& hand = handInfo->gameObject();
        bool made = false;
        auto* grab = attachOnce<grabAbility>(hand, "grabAbility", &made);
        // The flag limits this block to the first build. On later ones grab still refers to its
        // hinge, and adding another would leave the hand with two gripping hinges.
        if (made) {
            // The holding hinge, switched off until the hand grips; it switches itself off when
            // it breaks.
            auto* hold = hand.AddComponent<eng::HingeJoint2D>();
            hold->setBreakForce(GrabJointBreakForce);
            hold->setBreakAction(eng::JointBreakAction2D::Disable);
            hold->setUseLimits(true);
            // Equal limits leave no play, so an engaged grip holds its angle.
            hold->setLimits(0.f, 0.f);
            hold->setEnabled(false);
            grab->hjColl = hold;
        }
        if (eng::GameObject* line = instanceOnce(linePrefab, std::string(AssemblySettings::GrabLineName) + std::to_string(i),
                                                 &holder().transform(), hand.transform().position()))
            grab->grabLine = line->GetComponentInChildren<eng::render::LineRenderer>(true);
        grab->rc = cont;
        grab->spFinger = {};
        grab->spHand = handInfo->sp;
        grab->layerGrab = grabMask;
        grab->main1 = i == 0;
        if (c) c->grab[static_cast<size_t>(i)] = grab;

        auto* blow = attachOnce<MegaPunch>(hand, "MegaPunch");
        blow->rc = cont;
        blow->pr = chestPart;
        blow->hitEffect = pushEff;
        blow->force = pushForce;
        blow->main1 = i == 0;
    }

    if (punchData) {
        auto* punch = attachOnce<abstPunch>(holder(), "abstPunch");
        punch->rc = cont;
        punch->partPunch = partPunch;
        punch->PUNCH_DATA = punchData;
        if (c) c->PUNCH_DATA = punchData;
    }
}

// The balance behaviour is added whatever the limb counts are; the tests below concern walking
// alone.
void AutoAssembleRagdoll2D::wireBalanceAndWalk() {
    auto* balance = attachOnce<absBalance>(holder(), "absBalance");
    balance->rc = cont;
    balance->ED = equilData;

    const int feet = partCount(BodyPartType::Foot);
    const int legs = partCount(BodyPartType::Leg);
    // Legless or footless fighters are a valid case and leave without an error.
    if (feet == 0 || legs == 0) return;
    // Accepted are two feet with exactly two legs, and four feet with two or more legs. Three
    // feet, or two feet on four legs, are logged and get no walker.
    if ((feet != 2 && feet != 4) || (feet == 2 && legs != 2) || (feet == 4 && legs < 2)) {
        eng::Log::Error(AssemblySettings::LogLimbPair, gameObject().name(), " (", legs, " legs, ", feet, " feet)");
        return;
    }
    // Wires one pair of legs, taking positions first and first + 1 from both the Leg and the Foot
    // lists. Mind the names: jambe and rbJambe receive Foot pieces here, whereas the controller's
    // jambe1 is a Leg body.
    auto walker = [&](const std::string& key, const std::shared_ptr<const WALK_DATA>& data, int first) {
        auto* walk = attachOnce<abstWalk>(holder(), key);
        walk->rc = cont;
        walk->WD = data;
        walk->cuisse = hingeOf(BodyPartType::Leg, first);
        walk->cuisseBack = hingeOf(BodyPartType::Leg, first + 1);
        walk->jambe = hingeOf(BodyPartType::Foot, first);
        walk->jambeBack = hingeOf(BodyPartType::Foot, first + 1);
        walk->rbCuisse = bodyOf(BodyPartType::Leg, first);
        walk->rbCuisseBack = bodyOf(BodyPartType::Leg, first + 1);
        walk->rbJambe = bodyOf(BodyPartType::Foot, first);
        walk->rbJambeBack = bodyOf(BodyPartType::Foot, first + 1);
        return walk;
    };
    abstWalk* front = walker("abstWalk", walkData, 0);
    if (feet == 4 && legs == 2) {
        // Four feet on two legs: the lower pair are the toes of the upper.
        front->rbTip = bodyOf(BodyPartType::Foot, 2);
        front->rbTipBack = bodyOf(BodyPartType::Foot, 3);
    }
    // Four legs and four feet get a second walker with its own data, driving positions 2 and 3.
    // The separate key is needed because both walkers sit on the same holder.
    if (feet == 4 && legs >= 4) walker("abstWalk2", walkData2, 2);
}

void AutoAssembleRagdoll2D::wireAssists() {
    for (size_t a = 0; a < movementAssists.size(); ++a) {
        const MovementAssist& m = movementAssists[a];
        auto it = partsByType_.find(m.part);
        if (it == partsByType_.end()) continue;
        for (int i = 0; i < static_cast<int>(it->second.size()); ++i) {
            // A negative target means every piece of the kind. Otherwise it is a position in the
            // sorted list, so 0 picks the lowest partIndex even when the tags start at 1.
            if (m.targetOnePart >= 0 && i != m.targetOnePart) continue;
            RagdollPartInfo* piece = it->second[static_cast<size_t>(i)].get();
            if (!piece) continue;
            // The assist's position is part of the key, so two assists aimed at one piece give it
            // two components, and a repeated build updates each from the entry at the same
            // position.
            auto* help = attachOnce<applyForceHelp>(piece->gameObject(), "applyForceHelp" + std::to_string(a));
            help->rc = cont;
            help->pr = piece->GetComponent<partRobot>();
            help->force = m.maxSpeed;
            help->rotForce = m.rotationStrength;
            help->rotTorque = m.torqueStrength;
        }
    }
}

}  // namespace body

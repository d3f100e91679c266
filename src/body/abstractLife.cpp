/*
 * Keeps a fighter's sprites, bodies and effectors in lists and applies a colour set, a sorting
 * shift and a team's layers to them. Painting runs from the stored index through getRobotColor to
 * paintRegions, while the physics side waits for the delayed postSpawnSetup, which fills rb. The
 * sorting shift and the mass scaling build on present values, so a second call to initColor or
 * postSpawnSetup adds up; reDoColor can be repeated freely.
 */
#include "body/abstractLife.h"

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace body {

namespace {

void paint(const abstractLife::SpriteList& list, const eng::Color& colour) {
    for (const auto& r : list)
        if (eng::render::SpriteRenderer* s = r.get()) s->setColor(colour);
}

void paint(const abstractLife::SpriteList& list, eng::Color32 colour) { paint(list, colour.toColor()); }

}  // namespace

void abstractLife::Start() {
    Invoke(BodySettings::CallPostSpawnSetup, PostSpawnDelay, [this] { postSpawnSetup(); });
}

std::vector<eng::RigidBody2D*> abstractLife::getAllRb() {
    std::vector<eng::RigidBody2D*> out;
    getAllRbInto(out);
    return out;
}

// The caller's vector is emptied first, so it can be reused. Bodies that no longer exist are
// skipped, so positions need not match those in rb.
void abstractLife::getAllRbInto(std::vector<eng::RigidBody2D*>& out) {
    out.clear();
    for (const auto& r : rb)
        if (eng::RigidBody2D* b = r.get()) out.push_back(b);
}

void abstractLife::setRobotColor(int index) {
    const int checked = core::ROBOT_COLOR::checkedIndex(index, colSets.size());
    if (checked != index) eng::Log::Warn(BodySettings::LogColourSet, index, " of ", colSets.size());
    rb_Col = checked;
}

// The index is checked again here because it starts at -1 and colSets may be empty; callers must
// expect null.
const core::ROBOT_COLOR* abstractLife::getRobotColor() {
    return rb_Col >= 0 && rb_Col < static_cast<int>(colSets.size()) ? &colSets[static_cast<size_t>(rb_Col)] : nullptr;
}

void abstractLife::initColor(int slot, int step) {
    const core::ROBOT_COLOR* c = getRobotColor();
    if (c) paint(visor, c->Visor);
    // The shift is added to the present order: slot 2 with step 100 moves a sprite from 5 to 205.
    // It happens even when no colour set is chosen.
    for (const auto& r : allSp)
        if (eng::render::SpriteRenderer* s = r.get()) s->setSortingOrder(s->sortingOrder() + slot * step);
    for (const auto& r : allPs)
        if (eng::render::ParticleSystem* p = r.get()) p->setSortingOrder(p->sortingOrder() + slot * step);
    // Comes after the shift, so that the controller receives the shifted orders of boots listed in
    // allSp.
    if (pied.size() >= 2 && pied[0] && pied[1])
        if (core::ROBOTCONT_CLASS* controller = rc.get())
            controller->increaseBootsSpLayer(pied[0]->sortingOrder(), pied[1]->sortingOrder());
    if (c) paintRegions(*c);
}

void abstractLife::reDoColor() {
    const core::ROBOT_COLOR* c = getRobotColor();
    if (!c) return;
    paint(visor, c->Visor);
    paintRegions(*c);
}

void abstractLife::paintRegions(const core::ROBOT_COLOR& c) {
    paint(Tete, c.Tete);
    paint(cou, c.cou);
    paint(corps, c.corps);
    paint(ventre, c.ventre);
    paint(bassin, c.bassin);
    paint(jambe, c.jambe);
    paint(pied, c.pied);
    paint(avantBras, c.bras);  // the arms take the set's arm colour
    paint(main, c.main);
    paint(tail, c.tail);
    paint(jawTop, c.jawTop);
    paint(jawBot, c.jawBot);
    paint(wing, c.wing);
    paint(tip, c.tip);
}

void abstractLife::fillBulletPool() {
    for (auto& slot : bullet) {
        eng::GameObject* go = eng::Instantiate(bulletPrefab, transform().position(), 0.f);
        PooledBullet* b = go ? go->GetComponentInChildren<PooledBullet>(true) : nullptr;
        // An object without a bullet is destroyed again and its slot stays as it was, so users of
        // the pool must expect empty slots.
        if (!b) {
            eng::Log::Warn(BodySettings::LogNoPooledBullet, "'", bulletPrefab, "' (", gameObject().name(), ")");
            if (go) eng::Destroy(go);
            continue;
        }
        slot = b;
        b->initBullet(BulletColour, PooledBullet::ExplosionElement);
        // Idle until it is fired.
        go->SetActive(false);
    }
}

void abstractLife::postSpawnSetup() {
    rb.clear();
    // Collected before the pool is filled, so the bodies of the new bullets stay out of rb and get
    // no mass scaling.
    for (eng::RigidBody2D* b : gameObject().GetComponentsInChildren<eng::RigidBody2D>(false)) rb.emplace_back(b);
    fillBulletPool();
    const int layer = gameObject().layer();
    const float scaleX = transform().localScale().x;
    for (const auto& r : rb) {
        eng::RigidBody2D* b = r.get();
        if (!b) continue;
        // A negative x scale leaves the mass alone; at 1.5 a mass of 2 becomes 3.
        if (scaleX > 0.f && scaleX != 1.f) b->setMass(b->mass() * scaleX);
        b->gameObject().setLayer(layer);
    }
    if (!core::PhysicsLayers::isFighterLayer(layer)) return;
    const int own = core::PhysicsLayers::teamOf(layer);
    for (int team = 0; team < 4; ++team)
        if (team != own) addTeamLayersToEffectors(team);
    const int weapons = core::PhysicsLayers::weaponLayerOf(layer);
    // Must follow the loop over rb, which has just put the weapon bodies on the fighter's own
    // layer.
    for (const auto& r : rbWeap)
        if (eng::RigidBody2D* b = r.get()) b->gameObject().setLayer(weapons);
    for (const auto& r : bullet)
        if (PooledBullet* b = r.get()) b->gameObject().setLayer(weapons);
}

void abstractLife::addTeamLayersToEffectors(int team) {
    // Keeps the team inside the layer tables indexed below.
    if (team < 0 || team > 3) return;
    // One bit per layer: layers 8 and 12 would give 0x1100. Combining by OR keeps the layers a
    // mask already had.
    const uint32_t pair = (1u << core::PhysicsLayers::TeamFighter[team]) | (1u << core::PhysicsLayers::TeamWeapon[team]);
    for (const auto& e : pe)
        if (eng::PointEffector2D* p = e.get()) p->setColliderMask(p->colliderMask() | pair);
    for (const auto& e : footPropulse)
        if (eng::AreaEffector2D* a = e.get()) a->setColliderMask(a->colliderMask() | pair);
}

}  // namespace body

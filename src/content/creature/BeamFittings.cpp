/*
 * Creates the visible pieces of a creature's beam and sets its push strength and layer mask. The
 * line, flash and indicator are each made as a child of the fighter's root, switched off, and
 * stored in the beam, which can then turn them on. Each add function also returns what it made, so
 * the caller can adjust it further.
 */
#include "content/creature/BeamFittings.h"

#include "characters/common/CreatureBeam.h"
#include "content/creature/SpriteChild.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace content::creature {

eng::render::LineRenderer* addBeamLine(characters::CreatureBeam& beam, eng::GameObject& root, int positions, eng::Color start,
                                       eng::Color end, int order) {
    eng::GameObject* line = eng::GameObject::Create("laserLine", &root.transform());
    auto* lr = line->AddComponent<eng::render::LineRenderer>();
    lr->setPositionCount(positions);
    // World space keeps the line's points independent of the root's own position and turn.
    lr->setUseWorldSpace(true);
    lr->setColors(start, end);
    lr->setSortingOrder(order);
    lr->setEnabled(false);
    beam.laserLine = lr;
    return lr;
}

eng::GameObject* addBeamFlash(characters::CreatureBeam& beam, eng::GameObject& root, const char* name,
                              const eng::render::SpritePtr& picture, int order, float radius, float scale,
                              eng::render::SpriteRenderer** out) {
    eng::GameObject* flash = spriteChild(&root.transform(), name, {}, picture, order, out);
    auto* area = flash->AddComponent<eng::CircleCollider2D>();
    area->setRadius(radius);
    // As a trigger the circle detects overlaps without physically blocking bodies.
    area->setIsTrigger(true);
    flash->transform().setLocalScale({scale, scale});
    flash->SetActive(false);
    beam.explosion = flash;
    return flash;
}

eng::GameObject* addBeamIndicator(characters::CreatureBeam& beam, eng::GameObject& root, const eng::render::SpritePtr& picture,
                                  int order) {
    eng::GameObject* indic = spriteChild(&root.transform(), "laserIndic", {}, picture, order);
    indic->SetActive(false);
    beam.laserIndic = indic;
    return indic;
}

void setBeamPush(characters::CreatureBeam& beam, float push, float recoil) {
    beam.pushforceMax = push;
    beam.knockback = recoil;
    // Strength over the beam's course: it climbs to full by 0.08, holds until 0.85 and falls to
    // zero at 1. With the straight segments set below, it is at half strength at 0.04 and again at
    // 0.925.
    beam.forceGraf = eng::render::AnimationCurve({{0.f, 0.f}, {0.08f, 1.f}, {0.85f, 1.f}, {1.f, 0.f}});
    beam.forceGraf.SetLinearTangents();
}

uint32_t beamLayers() {
    uint32_t all = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::DroppedWeapon) |
                   eng::LayerMask::Bit(core::PhysicsLayers::Building);
    // Adds two layers for each of the four sides, so the fighter's own side is in the mask too.
    for (int t = 0; t < 4; ++t)
        all |= eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[t]) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[t]);
    return all;
}

}  // namespace content::creature

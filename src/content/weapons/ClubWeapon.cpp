#include "content/weapons/ClubWeapon.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/swordLaunch.h"
#include "weapons/weaponBaseCont.h"

namespace content::ClubWeapon {

namespace {

// The stand-in's look: a plain wooden club with a grey band.
const WeaponArt::ClubColors kStandInColors{{0.62f, 0.42f, 0.24f}, {0.5f, 0.33f, 0.18f}, {0.7f, 0.7f, 0.72f}};

// Takes edges, not a centre: the head from -0.3 to -0.95 becomes a box 0.65 high centred at y
// -0.625. top must be above bottom, or the height turns negative.
void addBox(eng::GameObject& go, float top, float bottom, float width) {
    auto* box = go.AddComponent<eng::BoxCollider2D>();
    box->setSize({width, top - bottom});
    box->setOffset({0.f, (top + bottom) / 2.f});
}

}  // namespace

eng::GameObject* build(const Options& options) {
    // The id is used as an index, so it must have an entry in WeaponIdNames.
    const std::string name(core::WeaponIdNames[static_cast<size_t>(options.kind)]);
    eng::GameObject* go = weaponRoot(options.kind, Mass, Striking::Yes);
    auto* body = go->GetComponent<eng::RigidBody2D>();
    // The handle reaches down to -0.35 and the head starts at -0.3, so the two boxes overlap by
    // 0.05 and leave no gap.
    addBox(*go, HandleTop, HandleBottom, HandleWidth);
    addBox(*go, HeadTop, HeadBottom, HeadWidth);
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(WeaponArt::club(options.colors));
    sprite->setSortingOrder(SortingOrder);

    auto* weapon = go->AddComponent<weapons::weaponBaseCont>();
    weapon->WeapType = options.kind;
    weapon->rb = body;
    weapon->sp = sprite;
    weapon->limMin = SwingMin;
    weapon->limMax = SwingMax;
    weapon->hitEffect = body::hitEffector::create("hit " + name);

    // Comes last because swordLaunch needs the finished weapon component.
    if (options.launch) go->AddComponent<weapons::swordLaunch>()->weapCont = weapon;
    return go;
}

eng::GameObject* buildStandIn(core::WeaponId kind) { return build({kind, kStandInColors, false}); }

eng::render::SpritePtr standInPicture() { return WeaponArt::club(kStandInColors); }

}  // namespace content::ClubWeapon

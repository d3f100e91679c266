/*
 * Builds a walled arena in code and offers it under the first map address. buildPlainMap hangs
 * three solid blocks and the debris pool under one root that carries the map settings, so the map
 * can be handled as one object. registerPlainMap only stores a builder; a new map is made each
 * time the template's build is called.
 */
#include "content/match/PlainMap.h"

#include <memory>
#include <string>

#include "body/BodySettings.h"
#include "content/ContentAddresses.h"
#include "core/mapSettings.h"
#include "world/prefabManag.h"
#include "engine/assets/AssetModule.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

// The ground spans y -2 to 0, so its top is at height 0. The walls stand from y -2 to 42 with
// inner faces at x -22 and 22, and the item area, x -15 to 15 and y 2 to 18, stays between them.
// Move one and check the rest.
constexpr eng::Vec2 kGroundAt{0.f, -1.f};
constexpr eng::Vec2 kGroundSize{60.f, 2.f};
constexpr float kWallX = 23.f;
constexpr eng::Vec2 kWallSize{2.f, 44.f};
constexpr float kWallY = 20.f;
constexpr eng::Vec2 kGravity{0.f, -9.81f};
constexpr eng::Vec2 kItemMin{-15.f, 2.f};
constexpr eng::Vec2 kItemMax{15.f, 18.f};
// Loose debris objects ready for broken blocks.
constexpr int kDebrisSlots = 60;
const eng::Color kGroundColour = eng::Color::FromBytes(86, 98, 112);
const eng::Color kWallColour = eng::Color::FromBytes(64, 72, 84);

void addBlock(eng::GameObject& root, const char* name, eng::Vec2 at, eng::Vec2 size, const eng::render::SpritePtr& sprite,
              const eng::Color& colour) {
    eng::GameObject* block = eng::GameObject::Create(name, &root.transform());
    block->setTag(std::string(body::BodySettings::GroundTag));
    block->transform().setLocalPosition(at);
    block->AddComponent<eng::BoxCollider2D>()->setSize(size);
    // The picture is a child because it is scaled to the block's size. Scaling the block itself
    // would also scale the collider, which already has that size.
    eng::GameObject* picture = eng::GameObject::Create("picture", &block->transform());
    picture->transform().setLocalScale(size);
    auto* r = picture->AddComponent<eng::render::SpriteRenderer>(sprite);
    r->setColor(colour);
    r->setSortingOrder(-10);
}

}  // namespace

eng::GameObject* buildPlainMap() {
    eng::render::ShapePainter painter(4, 4, eng::Color::white());
    // Four pixels at 4 pixels per unit make a sprite of 1 by 1 units, so a picture's scale equals
    // its size in units.
    auto sprite = painter.toSprite(4.f);
    eng::GameObject* root = eng::GameObject::Create("plainMap");
    auto* settings = root->AddComponent<core::mapSettings>();
    settings->gravity = kGravity;
    settings->minAreaItem = kItemMin;
    settings->maxAreaItem = kItemMax;
    addBlock(*root, "ground", kGroundAt, kGroundSize, sprite, kGroundColour);
    addBlock(*root, "wallLeft", {-kWallX, kWallY}, kWallSize, sprite, kWallColour);
    addBlock(*root, "wallRight", {kWallX, kWallY}, kWallSize, sprite, kWallColour);
    auto* pool = eng::GameObject::Create("debrisPool", &root->transform())->AddComponent<world::prefabManag>();
    pool->prefabDebris = {ContentAddresses::kDebrisBlock};
    pool->debris.resize(kDebrisSlots);
    return root;
}

void registerPlainMap(eng::Engine& engine) {
    const char* address = ContentAddresses::kMaps[0];
    eng::assets::install(engine).registry().registerAsset<eng::TemplateAsset>(address, [address] {
        auto t = std::make_shared<eng::TemplateAsset>();
        t->name = address;
        t->build = [] { return buildPlainMap(); };
        return t;
    });
}

}  // namespace content

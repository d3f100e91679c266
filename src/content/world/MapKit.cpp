/*
 * Builds the pieces shared by the map templates and hangs them under one root object. The
 * constructor makes that root with the map's settings and bounds, and the other methods add
 * children to it, so callers such as buildPlainMap create the kit first and return its root last.
 * Boxes share one white sprite that is tinted and stretched for each of them, while sky and bands
 * are small meshes with coloured corners. The kit only points at the root, so it can be a local
 * that ends before the map does.
 */
#include "content/world/MapKit.h"

#include <memory>

#include "body/BodySettings.h"
#include "content/ContentAddresses.h"
#include "core/PhysicsLayers.h"
#include "core/mapBounds.h"
#include "core/mapSettings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SplineShape2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/prefabManag.h"

namespace content {

namespace {
// Used both as the sprite's side in pixels and as its pixels per unit, so 4 / 4 gives a picture
// exactly one unit wide.
constexpr int kWhitePixels = 4;
}

// The values go into the two components here, and a copy stays in the kit because sky() needs the
// kill rectangle later.
MapKit::MapKit(const std::string& name, const MapValues& values) : values_(values) {
    eng::render::ShapePainter painter(kWhitePixels, kWhitePixels, eng::Color::white());
    white_ = painter.toSprite(static_cast<float>(kWhitePixels));
    root_ = eng::GameObject::Create(name);
    auto* settings = root_->AddComponent<core::mapSettings>();
    settings->gravity = values.gravity;
    settings->minAreaItem = values.itemMin;
    settings->maxAreaItem = values.itemMax;
    settings->waterWorld = values.waterWorld;
    auto* bounds = root_->AddComponent<core::mapBounds>();
    bounds->killMin = values.killMin;
    bounds->killMax = values.killMax;
    bounds->ceilingY = values.ceilingY;
    bounds->ceilingPull = values.ceilingPull;
}

// The body behind both ground() and wall(), which differ in name only.
eng::GameObject* MapKit::solid(const std::string& name, eng::Vec2 center, eng::Vec2 size, const eng::Color& colour) {
    eng::GameObject* block = eng::GameObject::Create(name, &root_->transform());
    block->setTag(std::string(body::BodySettings::GroundTag));
    block->transform().setLocalPosition(center);
    block->AddComponent<eng::BoxCollider2D>()->setSize(size);
    eng::GameObject* picture = eng::GameObject::Create("picture", &block->transform());
    // The scale sits on a child, not on the block: scaling the block as well as sizing its
    // collider would apply the size twice. The unit sprite scaled by {48, 2} covers just the 48 by
    // 2 box.
    picture->transform().setLocalScale(size);
    auto* r = picture->AddComponent<eng::render::SpriteRenderer>(white_);
    r->setColor(colour);
    r->setSortingOrder(GroundOrder);
    return block;
}

eng::GameObject* MapKit::ground(const std::string& name, eng::Vec2 center, eng::Vec2 size, const eng::Color& colour) {
    return solid(name, center, size, colour);
}

eng::GameObject* MapKit::wall(const std::string& name, eng::Vec2 center, eng::Vec2 size, const eng::Color& colour) {
    return solid(name, center, size, colour);
}

// Gets neither a renderer nor the ground tag; the layer alone sets it apart from a solid box.
eng::GameObject* MapKit::guide(const std::string& name, eng::Vec2 center, eng::Vec2 size, bool field) {
    eng::GameObject* marker = eng::GameObject::Create(name, &root_->transform());
    marker->setLayer(field ? core::PhysicsLayers::CraftField : core::PhysicsLayers::CraftGuide);
    marker->transform().setLocalPosition(center);
    marker->AddComponent<eng::BoxCollider2D>()->setSize(size);
    return marker;
}

eng::render::SplineShape2D* MapKit::terrain(const std::string& name, eng::Vec2 at, std::vector<eng::Vec2> outline,
                                            const eng::Color& fill, const eng::Color& edge, float edgeWidth) {
    eng::GameObject* piece = eng::GameObject::Create(name, &root_->transform());
    piece->setTag(std::string(body::BodySettings::GroundTag));
    // Outline points are relative to this position, so a caller holding map coordinates must
    // subtract `at` first, as the ruins' piece() does.
    piece->transform().setLocalPosition(at);
    auto* shape = piece->AddComponent<eng::render::SplineShape2D>();
    shape->setFillColor(fill);
    shape->setEdgeColor(edge);
    shape->setEdgeWidth(edgeWidth);
    shape->setSortingOrder(TerrainOrder);
    shape->setPoints(std::move(outline));
    return shape;
}

eng::GameObject* MapKit::sky(const eng::Color& top, const eng::Color& bottom) {
    const eng::Vec2 margin{SkyMargin, SkyMargin};
    // With kill corners {-30, -12} and {30, 60}, the 40 unit margin makes a band from {-70, -52}
    // to {70, 100}.
    return band("sky", values_.killMin - margin, values_.killMax + margin, top, bottom, SkyOrder);
}

eng::GameObject* MapKit::band(const std::string& name, eng::Vec2 lo, eng::Vec2 hi, const eng::Color& top,
                              const eng::Color& bottom, int order) {
    return band(root_->transform(), name, lo, hi, top, bottom, order);
}

eng::GameObject* MapKit::band(eng::Transform& parent, const std::string& name, eng::Vec2 lo, eng::Vec2 hi,
                              const eng::Color& top, const eng::Color& bottom, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    auto mesh = std::make_shared<eng::render::Mesh>();
    // Corners run anticlockwise from the lower left. The colours below follow the same order, two
    // bottom then two top, and both triangles share the diagonal from corner 0 to corner 2.
    mesh->vertices = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    const eng::Color32 t = eng::Color32::From(top), b = eng::Color32::From(bottom);
    mesh->colors = {b, b, t, t};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    auto* r = go->AddComponent<eng::render::MeshRenderer>();
    r->setMesh(std::move(mesh));
    r->setSortingOrder(order);
    return go;
}

world::prefabManag* MapKit::debrisPool(int slots) {
    auto* pool = eng::GameObject::Create("debrisPool", &root_->transform())->AddComponent<world::prefabManag>();
    pool->prefabDebris = {ContentAddresses::kDebrisBlock};
    // A negative count would become a huge size_t, so it is turned into zero before the cast.
    pool->debris.resize(static_cast<size_t>(slots > 0 ? slots : 0));
    // The pool makes one debris object a step once the match runs: they are built now, with the
    // map, and handed out then.
    if (eng::Engine* engine = eng::Engine::currentOrNull()) engine->stockTemplate(ContentAddresses::kDebrisBlock, slots);
    return pool;
}

}  // namespace content

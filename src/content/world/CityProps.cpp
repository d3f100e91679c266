/*
 * Places the city's props and gives each one the pictures, speed and settings its behaviour
 * component works with. The tables at the top say what goes where; buildCityProps walks them and
 * calls a small builder for each kind, and these go through the prop template for the object, its
 * sprite, its trigger area and its component. Roof props need the roof list that the caller
 * collects while placing the buildings, so the buildings come first. buildPlanterGrass is a
 * separate step that shares the tree positions, and it needs the same street height for the grass
 * to sit in the planters.
 */
#include "content/world/CityProps.h"

#include <iterator>
#include <string>
#include <type_traits>

#include "content/world/AmbientLife.h"
#include "content/world/CityPropPictures.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldSettings.h"
#include "world/carsObj.h"
#include "world/cityElement.h"
#include "world/helicopterObj.h"
#include "world/stickObj.h"
#include "world/treeObj.h"

namespace content {

namespace {

using eng::Vec2;
using Pictures = CityPropPictures;

// In front of the buildings and the loose chunks, behind the fighters.
constexpr int kPropOrder = -3;
// Trees go behind the other props. Their planters are drawn one step nearer, at -4, so the box
// hides the trunk's foot.
constexpr int kTreeOrder = -5;
// What the props stand on: the ground and the buildings.
constexpr uint32_t kStandOn = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building);
constexpr float kProbe = 0.15f;
// Over the roofs' top.
constexpr float kOnRoof = 0.02f;

// Cars on the road (x, speed), parked ones on roofs (roof index).
constexpr float kCarsOnRoad[][2] = {{-7.f, 1.6f}, {-2.5f, 1.2f}, {3.f, 1.8f}, {7.5f, 1.4f}};
// Indices follow the order in which the caller adds roofs. The city map adds its eight on the left
// first, then the eight on the right, each side from the middle outward, so 3 is the fourth
// building on the left and 9 the second on the right. Reordering those building tables moves these
// cars.
constexpr int kCarsOnRoofs[] = {3, 9, 12};
// Helicopters (x, height, speed).
constexpr float kHelicopters[][3] = {{-32.f, 30.f, 1.5f}, {4.f, 34.f, 1.2f}, {36.f, 28.f, 1.8f}};
// Stick people on the pavements (x, speed) and on roofs (roof index, speed).
constexpr float kSticksOnPavement[][2] = {{-11.f, 0.6f}, {11.2f, 0.5f}, {-21.f, 0.8f}, {24.f, 0.7f}, {-40.f, 0.5f}, {44.f, 0.6f}};
// The roof index sits in a float beside the speed and is cast back to int on use, so keep it a
// whole number.
constexpr float kSticksOnRoofs[][2] = {{0.f, 0.25f}, {5.f, 0.3f}, {10.f, 0.2f}, {14.f, 0.25f}};
// Trees in planters in front of the buildings.
constexpr float kTrees[] = {-20.f, -35.f, -49.f, 21.f, 33.f, 47.f};
// The grass tufts in each planter, on its soil.
constexpr float kPlanterGrass[] = {-0.42f, -0.2f, 0.22f, 0.44f};
// Inside the soil strip of the planter picture, which spans 0.3 to 0.4 units.
constexpr float kPlanterSoil = 0.36f;
constexpr float kPlanterGrassHeight = 0.32f;
// Street elements: pedestrians (speed) and the furniture.
constexpr float kPedestrians[] = {0.9f, 0.7f, 1.1f, 0.8f, 0.6f, 1.f};
constexpr int kLampPosts = 6, kBins = 4;

// A prop object standing on `foot`: its picture, on the props' layer, with a trigger area over it.
template <class T>
T* prop(eng::Transform& parent, const char* name, Vec2 foot, const eng::render::SpritePtr& picture, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    go->setLayer(core::PhysicsLayers::Prop);
    go->transform().setLocalPosition(foot);
    auto* sp = go->AddComponent<eng::render::SpriteRenderer>(picture);
    sp->setSortingOrder(order);
    const Vec2 size = picture->size();
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    area->setIsTrigger(true);
    area->setSize(size);
    const Vec2 pivot = picture->pivot();
    // Moves the area from the pivot to the picture's middle. For a car of 2.2 by 1 units with its
    // pivot at (0.5, 0) the offset is (0, 0.5); without it the lower half of the area would lie
    // under the ground.
    area->setOffset({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
    T* p = go->AddComponent<T>();
    // Decided at compile time, so a component type that lacks these fields can still go through
    // this template.
    if constexpr (std::is_base_of_v<world::CITY_CLASS, T>) {
        p->sp = sp;
        p->layerCheck = kStandOn;
        p->dist = kProbe;
    }
    return p;
}

void car(eng::Transform& parent, Vec2 foot, float speed, int look) {
    auto* c = prop<world::carsObj>(parent, "car", foot, Pictures::car(look), kPropOrder);
    // look picks only the starting picture. The component gets the whole set, in order, so entry i
    // is look i.
    for (int i = 0; i < Pictures::CarLooks; ++i) c->apparence.push_back(Pictures::car(i));
    c->vel = {speed, 0.f};
}

void helicopter(eng::Transform& parent, Vec2 foot, float speed, int look) {
    auto* h = prop<world::helicopterObj>(parent, "helicopter", foot, Pictures::helicopter(look), kPropOrder);
    h->apparence = {Pictures::helicopter(0), Pictures::helicopter(1)};
    h->vel = {speed, 0.f};
    // Black smoke from the engine once it is knocked out of the sky.
    eng::GameObject* smoke = eng::GameObject::Create("smoke", &h->transform());
    // Measured from the helicopter's foot: 4 pixels right and 14 up, which is the upper rear of
    // the painted hull.
    smoke->transform().setLocalPosition({0.2f, 0.7f});
    auto* ps = smoke->AddComponent<eng::render::ParticleSystem>();
    ps->main.startLifetime = eng::render::MinMaxCurve(0.6f, 1.2f);
    ps->main.startSpeed = eng::render::MinMaxCurve(0.5f, 1.2f);
    ps->main.startSize = eng::render::MinMaxCurve(0.3f, 0.6f);
    ps->main.startColor = eng::render::MinMaxGradient(eng::Color(0.25f, 0.25f, 0.27f, 0.9f), eng::Color(0.45f, 0.45f, 0.48f, 0.7f));
    // Puffs stay where they were emitted, so a moving helicopter leaves a trail instead of
    // carrying its smoke along.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    // Leaves headroom: 14 puffs a second living at most 1.2 seconds make about 17 at once.
    ps->main.maxParticles = 30;
    ps->emission.rateOverTime = eng::render::MinMaxCurve(14.f);
    ps->shape.angle = 20.f;
    ps->shape.radius = 0.1f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = eng::render::Gradient::TwoColor(eng::Color(0.3f, 0.3f, 0.32f, 0.9f), eng::Color(0.5f, 0.5f, 0.52f, 0.f));
    ps->setSortingOrder(kPropOrder - 1);
    // The smoke starts switched off, and the component gets the object through sfxFume. Left
    // active, it would smoke from the start.
    smoke->SetActive(false);
    h->sfxFume = smoke;
}

void stick(eng::Transform& parent, Vec2 foot, float speed) {
    const auto walk = Pictures::stickWalk();
    auto* s = prop<world::stickObj>(parent, "stickPerson", foot, walk[0], kPropOrder);
    s->vel = {speed, 0.f};
    auto* animator = s->gameObject().AddComponent<eng::render::Animator>();
    animator->addParameter(std::string(world::WorldSettings::StickKnockedParameter));
    // The condition must use the same parameter name as the one added above. The walk state below
    // carries no condition.
    animator->addState({"knocked", {Pictures::stickKnocked()}, 0.f, false, {{std::string(world::WorldSettings::StickKnockedParameter), true}}});
    animator->addState({"walk", walk, 5.f, true, {}});
    s->animator = animator;
}

void tree(eng::Transform& parent, Vec2 foot, int look) {
    // The planter is plain scenery, a sibling of the tree with no collider or behaviour, so it
    // stays put when the tree moves.
    eng::GameObject* box = eng::GameObject::Create("planter", &parent);
    box->transform().setLocalPosition(foot);
    box->AddComponent<eng::render::SpriteRenderer>(Pictures::planter())->setSortingOrder(kTreeOrder + 1);
    // The trunk's foot is at 0.3, the bottom of the soil strip, so the planter in front covers its
    // lowest part.
    auto* t = prop<world::treeObj>(parent, "tree", foot + Vec2{0.f, 0.3f}, Pictures::treeTrunk(), kTreeOrder);
    // A child of the trunk, so it moves and turns with it; linkObj also gives the component direct
    // access.
    eng::GameObject* crown = eng::GameObject::Create("crown", &t->transform());
    crown->transform().setLocalPosition({0.f, 1.8f});
    crown->AddComponent<eng::render::SpriteRenderer>(Pictures::treeCrown(look))->setSortingOrder(kTreeOrder);
    t->linkObj = crown;
}

void element(eng::Transform& parent, const char* name, float street, const eng::render::SpritePtr& picture, float speed, bool human) {
    // No place along the street is chosen here: each element is created at x 0, and the street
    // height goes into ground as well as into the position.
    auto* e = prop<world::cityElement>(parent, name, {0.f, street}, picture, kPropOrder);
    e->speed = speed;
    e->human = human;
    e->ground = street;
}

}  // namespace

void buildCityProps(eng::Transform& parent, const std::vector<RoofSpot>& roofs, float street) {
    eng::GameObject* root = eng::GameObject::Create("props", &parent);
    eng::Transform& at = root->transform();
    // One counter runs through cars, helicopters and trees, and the painters wrap it. Road cars
    // take 0 to 3, helicopters 4 to 6, trees 7 to 12 and roof cars 13 to 15, so the first roof car
    // has look 13 % 4 = 1, a blue van. An extra entry in an earlier table shifts the looks of all
    // that follow.
    int look = 0;
    for (const auto& c : kCarsOnRoad) car(at, {c[0], 0.f}, c[1], look++);
    for (const auto& h : kHelicopters) helicopter(at, {h[0], h[1]}, h[2], look++);
    for (const auto& s : kSticksOnPavement) stick(at, {s[0], street}, s[1]);
    for (float x : kTrees) tree(at, {x, street}, look++);
    // Without roofs the remainder below would divide by zero, so the roof props are left out.
    if (!roofs.empty()) {
        // An index past the end wraps round: with 5 roofs, 14 means roof 4. Several props may then
        // share a roof.
        const auto roof = [&](int i) { return roofs[static_cast<size_t>(i) % roofs.size()]; };
        for (int i : kCarsOnRoofs) car(at, {roof(i).x, roof(i).y + kOnRoof}, 0.f, look++);
        for (const auto& s : kSticksOnRoofs) {
            const RoofSpot r = roof(static_cast<int>(s[0]));
            // A quarter of the width left of the middle, where the roof cars park: on a roof 4
            // units wide, 1 unit to the left.
            stick(at, {r.x - r.width * 0.25f, r.y + kOnRoof}, s[1]);
        }
    }
    // Six pedestrians share four coats, so the last two repeat the first two.
    for (int i = 0; i < static_cast<int>(std::size(kPedestrians)); ++i)
        element(at, "pedestrian", street, Pictures::pedestrian(i), kPedestrians[i], true);
    for (int i = 0; i < kLampPosts; ++i) element(at, "lampPost", street, Pictures::lampPost(), 0.f, false);
    for (int i = 0; i < kBins; ++i) element(at, "bin", street, Pictures::bin(), 0.f, false);
}

void buildPlanterGrass(eng::Transform& parent, float street) {
    eng::GameObject* root = eng::GameObject::Create("planterGrass", &parent);
    // Grass on each planter's soil, either side of the trunk.
    for (float x : kTrees)
        for (float dx : kPlanterGrass)
            AmbientLife::grassTuft(root->transform(), {x + dx, street + kPlanterSoil}, kPlanterGrassHeight);
}

}  // namespace content

/*
 * Turns a layout, a list of boxes with colours and shapes, into a weapon that can come apart, and
 * into a single picture of the whole. build makes one child object per segment and links the
 * segments that hang on each other, while addBody puts the shared weaponPart on the weapon itself.
 * picture draws the same layout as one sprite through the same paint routine, so both views look
 * alike. Segment pictures and whole pictures are kept in WeaponArtCache, keyed by what they are
 * painted from.
 */
#include "content/weapons/WeaponSegments.h"

#include <algorithm>

#include "body/hitEffector.h"
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponArtCache.h"
#include "core/ServicesSettings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/weapComp.h"
#include "weapons/weaponPart.h"

namespace content::WeaponSegments {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
constexpr float kPpu = WeaponArt::PixelsPerUnit;
// Debris grips the ground and hardly bounces.
constexpr float kDebrisFriction = 0.7f;
constexpr float kDebrisBounce = 0.1f;

Color darker(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One segment into `r` (pixels; y grows toward the weapon's +y).
void paint(eng::render::ShapePainter& p, const Rect& r, const Segment& s) {
    const Color outline = darker(s.colour, 0.35f);
    // The shade runs across the width, from the full colour on the left to 65% of it on the right.
    const Paint shade = Paint::linear({r.x, 0.f}, {r.x + r.width, 0.f}, s.colour, darker(s.colour, 0.65f));
    const float mid = r.x + r.width / 2.f;
    // Point has its tip at the low-y edge, PointUp at the high-y edge.
    if (s.shape == Shape::Point) {
        p.fillPolygon({{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {mid, r.y}}, outline);
        // The fill stops four pixels short of the tip but only one short of the base, because the
        // slanted outlines close in on each other there.
        p.fillPolygon({{r.x + 2.f, r.y + r.height - 1.f}, {r.x + r.width - 2.f, r.y + r.height - 1.f}, {mid, r.y + 4.f}}, shade);
        return;
    }
    if (s.shape == Shape::PointUp) {
        p.fillPolygon({{r.x, r.y}, {r.x + r.width, r.y}, {mid, r.y + r.height}}, outline);
        p.fillPolygon({{r.x + 2.f, r.y + 1.f}, {r.x + r.width - 2.f, r.y + 1.f}, {mid, r.y + r.height - 4.f}}, shade);
        return;
    }
    if (s.shape == Shape::Toothed) {
        // Teeth a fifth of the width deep, about as tall as deep, on both edges.
        const float depth = r.width * 0.2f;
        // A box of 20 by 60 pixels has teeth 4 deep, so 60 / 4 = 15 of them. The inner limit keeps
        // a very narrow box from dividing by almost nothing, and the outer one gives a very short
        // box one tooth.
        const int teeth = std::max(1, static_cast<int>(r.height / std::max(depth, 1.f)));
        // The height is shared out evenly, so the teeth fill the edge with no gap: at a height of
        // 62 the 15 teeth are about 4.13 tall.
        const float step = r.height / static_cast<float>(teeth);
        for (int t = 0; t < teeth; ++t) {
            const float y0 = r.y + step * static_cast<float>(t);
            // The tooth's base lies on the core's side and its tip touches the edge of the box;
            // the next polygon mirrors it on the right.
            p.fillPolygon({{r.x + depth, y0}, {r.x + depth, y0 + step}, {r.x, y0 + step * 0.5f}}, outline);
            p.fillPolygon({{r.x + r.width - depth, y0}, {r.x + r.width - depth, y0 + step}, {r.x + r.width, y0 + step * 0.5f}},
                          outline);
        }
        const Rect core{r.x + depth, r.y, r.width - 2.f * depth, r.height};
        p.fillRoundedBox(core, core.width * 0.2f, outline);
        p.fillRoundedBox({core.x + 2.f, core.y + 2.f, core.width - 4.f, core.height - 4.f}, core.width * 0.15f, shade);
        return;
    }
    // The corners follow the shorter side: 20 by 60 pixels gives a radius of 6, and 5 for the
    // fill.
    const float radius = std::min(r.width, r.height) * 0.3f;
    p.fillRoundedBox(r, radius, outline);
    // A box under about 3.3 pixels on its shorter side has a radius below 1, and the limit keeps
    // the fill's radius from going negative.
    p.fillRoundedBox({r.x + 2.f, r.y + 2.f, r.width - 4.f, r.height - 4.f}, std::max(radius - 1.f, 0.f), shade);
}

// Takes plain values and not a Segment, because the cache's key is made of such values. Only the
// colour and shape are put back into a Segment, as paint reads nothing else from it.
eng::render::SpritePtr paintSegment(int w, int h, const Color& colour, Shape shape) {
    Segment s;
    s.colour = colour;
    s.shape = shape;
    eng::render::ShapePainter p(w, h);
    paint(p, {0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, s);
    return p.toSprite(kPpu);
}

// A white-lit picture of one segment, the size of its box (tinted by its renderer as it wears).
eng::render::SpritePtr segmentPicture(const Segment& s) {
    // A tiny box still gets four pixels a side: a width of 0.02 units would otherwise be about two
    // pixels.
    const int w = std::max(4, static_cast<int>(s.size.x * kPpu));
    const int h = std::max(4, static_cast<int>(s.size.y * kPpu));
    // Segments of equal pixel size, colour and shape share one picture, whatever their name or
    // place.
    return WeaponArtCache::get(&paintSegment, w, h, s.colour, s.shape);
}

// The whole weapon's bounds in its own space and its picture's size in pixels.
struct LayoutFrame {
    // The bounds start at zero, so the weapon's origin is inside the frame even when the segments
    // all lie to one side of it. Segments from y -1 to -0.2 give a frame from -1 to 0.
    float left = 0.f, right = 0.f, bottom = 0.f, top = 0.f;
    int width = 4, height = 4;
};

LayoutFrame frameOf(const Layout& layout) {
    LayoutFrame f;
    for (const Segment& s : layout) {
        f.left = std::min(f.left, s.centre.x - s.size.x / 2.f);
        f.right = std::max(f.right, s.centre.x + s.size.x / 2.f);
        f.bottom = std::min(f.bottom, s.centre.y - s.size.y / 2.f);
        f.top = std::max(f.top, s.centre.y + s.size.y / 2.f);
    }
    f.width = std::max(4, static_cast<int>((f.right - f.left) * kPpu));
    f.height = std::max(4, static_cast<int>((f.top - f.bottom) * kPpu));
    return f;
}

// The origin as a fraction of the frame: x from -0.2 to 0.2 and y from -1 to 0.6 give (0.5,
// 0.625). The layout needs some width and height, since both are divisors.
Vec2 pivotOf(const LayoutFrame& f) { return {-f.left / (f.right - f.left), -f.bottom / (f.top - f.bottom)}; }

// The whole weapon at its layout's size, painted the first time it is drawn or read (a weapon
// built in a fight but never shown costs no painting).
eng::render::SpritePtr paintLayout(const Layout& layout) {
    const LayoutFrame f = frameOf(layout);
    // The lambda keeps its own copies of the layout and frame, because it runs later, when the
    // caller's layout may be gone.
    return eng::render::ShapePainter::DeferredSprite(
        f.width, f.height, kPpu,
        [layout, f](eng::render::ShapePainter& p) {
            // Later segments are painted over earlier ones, so the layout's order decides what is
            // in front. Subtracting the frame's corner moves a box into pixels: with left at -0.2,
            // a box 0.2 wide centred on x 0 starts at pixel 10.
            for (const Segment& s : layout)
                paint(p, {(s.centre.x - s.size.x / 2.f - f.left) * kPpu, (s.centre.y - s.size.y / 2.f - f.bottom) * kPpu,
                          s.size.x * kPpu, s.size.y * kPpu},
                      s);
        },
        pivotOf(f));
}

// What the whole picture is painted from (boxes, colours, shapes), folded into 64 bits (FNV-1a).
uint64_t digest(const Layout& layout) {
    uint64_t h = 14695981039346656037ull;
    auto fold = [&h](const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    for (const Segment& s : layout) {
        // Only what changes the picture is folded in; names, hit points and links are left out, so
        // layouts that differ just in those share a picture. A new field that paint reads has to
        // be added here, or different looks would get the same key.
        const float v[] = {s.centre.x, s.centre.y, s.size.x, s.size.y, s.colour.r, s.colour.g, s.colour.b, s.colour.a};
        fold(v, sizeof(v));
        const int shape = static_cast<int>(s.shape);
        fold(&shape, sizeof(shape));
    }
    return h;
}

}  // namespace

// Makes the segments in layout order, so the returned list and the layout share their indices.
std::vector<weapons::weapComp*> build(eng::GameObject& weapon, const Layout& layout, int sortingOrder, std::string_view tag) {
    std::vector<weapons::weapComp*> made;
    made.reserve(layout.size());
    for (const Segment& s : layout) {
        eng::GameObject* go = eng::GameObject::Create(s.name, &weapon.transform());
        go->transform().setLocalPosition(s.centre);
        go->setTag(std::string(tag));
        go->setLayer(weapon.layer());
        go->AddComponent<eng::BoxCollider2D>()->setSize(s.size);
        go->AddComponent<eng::render::SpriteRenderer>(segmentPicture(s))->setSortingOrder(sortingOrder);
        auto* segment = go->AddComponent<weapons::weapComp>();
        segment->hp = s.hp;
        made.push_back(segment);
    }
    // Linking waits until the segments all exist, so one may hang on another that comes later in
    // the layout. With hangsOn {0, 1}, a segment is linked to the first two; an index outside the
    // list is skipped.
    for (size_t i = 0; i < layout.size(); ++i)
        for (int on : layout[i].hangsOn)
            if (on >= 0 && static_cast<size_t>(on) < made.size()) made[i]->connectedPart.emplace_back(made[static_cast<size_t>(on)]);
    return made;
}

eng::render::SpritePtr picture(const Layout& layout, float scale) {
    const uint64_t look = digest(layout);
    // One painting of a layout serves every scale: the scaled pictures share its pixels.
    WeaponArtCache::Key whole(reinterpret_cast<const void*>(&paintLayout));
    // The layout's length goes in beside the digest as a further check that two looks are the
    // same.
    whole.add(look).add(layout.size());
    WeaponArtCache::Key key(reinterpret_cast<const void*>(&frameOf));
    // The address of frameOf merely marks this as a different kind of entry from `whole`. The
    // parts are well within the key's 64 bytes, so the picture is kept.
    key.add(look).add(layout.size()).add(scale);
    return WeaponArtCache::remember(key, [&] {
        eng::render::SpritePtr painted = WeaponArtCache::remember(whole, [&] { return paintLayout(layout); });
        // Fewer pixels per unit make a larger picture: scale 2 gives 50, scale 0.5 gives 200. A
        // scale of zero or less counts as 1.
        const float ppu = kPpu / (scale > 0.f ? scale : 1.f);
        // At scale 1 the painted sprite itself is returned, and both keys then hold the same one.
        if (ppu == painted->pixelsPerUnit()) return painted;
        return eng::render::Sprite::Create(painted->texture(), painted->pivot(), ppu);
    });
}

weapons::weaponPart* addBody(eng::GameObject& weapon, body::hitEffector* effect, float damageRes, float pushForce) {
    auto* part = weapon.AddComponent<weapons::weaponPart>();
    part->damageRes = damageRes;
    part->pushForce = pushForce;
    part->hitEffect = effect;
    part->debris = eng::PhysicsMaterial2D::Make(kDebrisFriction, kDebrisBounce);
    // This stores a builder; no fire object is made until it is run.
    part->fireVfx = fireEffect();
    part->punchSoundAddress = std::string(core::ServicesSettings::ImpactSoundsAddress);
    return part;
}

// The fire is a single puff that cleans up after itself: it does not loop, emits one burst at the
// start, and its stop action destroys the object. Turning looping on would keep it from reaching
// that end.
eng::TemplateRegistry::Builder fireEffect() {
    return []() -> eng::GameObject* {
        eng::GameObject* go = eng::GameObject::Create("segmentFire");
        auto* ps = go->AddComponent<eng::render::ParticleSystem>();
        ps->main.duration = 0.4f;
        ps->main.looping = false;
        ps->main.startLifetime = eng::render::MinMaxCurve(0.3f, 0.6f);
        ps->main.startSpeed = eng::render::MinMaxCurve(0.5f, 1.5f);
        ps->main.startSize = eng::render::MinMaxCurve(0.1f, 0.25f);
        ps->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.8f, 0.25f, 0.9f), Color(0.35f, 0.3f, 0.3f, 0.7f));
        // Negative gravity makes the particles drift upward.
        ps->main.gravityModifier = -0.2f;
        ps->main.simulationSpace = eng::render::SimulationSpace::World;
        // Room for the whole burst, which is at most 12 particles.
        ps->main.maxParticles = 16;
        ps->main.stopAction = eng::render::StopAction::Destroy;
        // No steady stream: the particles come from the burst below.
        ps->emission.rateOverTime = 0.f;
        ps->emission.bursts.push_back({0.f, 8, 12, 1, 0.01f, 1.f});
        ps->shape.shapeType = eng::render::ShapeType::Circle;
        ps->shape.radius = 0.15f;
        ps->sizeOverLifetime.enabled = true;
        ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
        ps->setSortingLayerName("Effects");
        ps->setSortingOrder(30);
        return go;
    };
}

}  // namespace content::WeaponSegments

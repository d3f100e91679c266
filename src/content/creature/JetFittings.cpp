/*
 * Fits both feet of a jet creature with flames and fuel gauges. For each jet slot it picks the
 * foot, works out the jet's place in that foot's frame, hangs a gauge and a flame there, and
 * stores the bar, its back and the flame under the same index in the controller. Those three
 * arrays must therefore stay in step.
 */
#include "content/creature/JetFittings.h"

#include "characters/common/jetCreatureCont.h"
#include "content/creature/Piece.h"
#include "content/creature/SpriteChild.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace content::creature {

using eng::render::MinMaxCurve;

eng::render::ParticleSystem* jetFlame(eng::Transform* parent, eng::Vec2 at, int order, const JetFlameLook& look) {
    eng::GameObject* go = eng::GameObject::Create("jetFlame", parent);
    go->transform().setLocalPosition(at);
    // The half turn makes the emitter, and so its cone, point down the parent's frame.
    go->transform().setLocalRotation(180.f);
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.looping = true;
    ps->main.duration = 1.f;
    ps->main.startLifetime = MinMaxCurve(look.lifeMin, look.lifeMax);
    ps->main.startSpeed = MinMaxCurve(look.speedMin, look.speedMax);
    ps->main.startSize = MinMaxCurve(look.sizeMin, look.sizeMax);
    ps->main.startColor = eng::render::MinMaxGradient(look.startA, look.startB);
    // Particles already emitted stay behind in the world instead of swinging with the foot.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.clock = eng::render::SimulationClock::Fixed;
    // At 70 particles a second this cap is reached once lifetimes pass about 0.57 seconds, so a
    // longer-lived flame would thin out.
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = MinMaxCurve(70.f);
    ps->shape.shapeType = eng::render::ShapeType::Cone;
    ps->shape.angle = look.coneAngle;
    ps->shape.radius = look.coneRadius;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = eng::render::Gradient::TwoColor(look.fadeFrom, look.fadeTo);
    ps->setSortingOrder(order);
    return ps;
}

void fitJets(characters::jetCreatureCont& cont, const Piece& foot1, const Piece& foot2, eng::Vec2 footSize, const JetGaugeLook& gauges,
             const JetFlameLook& flames) {
    constexpr int perFoot = characters::jetCreatureCont::JetsPerFoot;
    for (size_t i = 0; i < static_cast<size_t>(characters::jetCreatureCont::Jets); ++i) {
        // The first foot takes the lower slots and the second foot the rest, so the order of the
        // two arguments decides which controller slots each foot gets.
        const Piece& p = i < perFoot ? foot1 : foot2;
        const int order = p.sprite->sortingOrder();
        // With three jets a foot the columns are -1, 0 and 1, so a foot 0.9 wide has its jets at
        // -0.3, 0 and 0.3.
        const float column = static_cast<float>(i % perFoot) - 1.f;
        const eng::Vec2 jet{column * footSize.x / perFoot, -footSize.y * 0.25f};
        eng::render::SpriteRenderer* back = nullptr;
        eng::GameObject* gauge = spriteChild(&p.go->transform(), "fuelBarBack", jet + eng::Vec2{0.f, gauges.lift}, gauges.back, order + 1, &back);
        eng::render::SpriteRenderer* bar = nullptr;
        // The bar is a child of its back at no offset, so it moves with the back and needs no
        // place of its own.
        spriteChild(&gauge->transform(), "fuelBar", {}, gauges.bar, order + gauges.barOrder, &bar);
        cont.fuelBarBack[i] = back;
        cont.fuelBar[i] = bar;
        cont.propulsor[i] = jetFlame(&p.go->transform(), {jet.x, -footSize.y * 0.5f}, order + 1, flames);
    }
}

}  // namespace content::creature

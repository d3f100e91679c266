// The splash particles of Water2D: the particle system on a child object, its soft round drop
// texture, the spray of a crossing and the drips after it.
#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "world/Water2D.h"
#include "world/WorldSettings.h"

namespace world {

namespace {

// The drop texture's side in pixels.
constexpr int kTextureSize = 64;
// Softness of the drop's rim from its hardness: sigma = 0.55 − 0.51 × hardness, never below this.
constexpr float kMinSoftness = 0.001f;
// Size of a particle at the colour shift, as a fraction of its start size.
constexpr float kSizeAtShift = 0.65f;
// Alpha of a start colour below this takes the surface's colour instead.
constexpr float kMinStartAlpha = 0.001f;

// q against the reference r, saturating toward 1.
float ratio(float q, float r) { return q > 0.f ? q / (q + std::max(r, 0.0001f)) : 0.f; }

}  // namespace

// Finds or builds the particle system and writes the settings to it. A repeated call reuses the
// system it holds, and switching particles off hides the child instead of destroying it.
void Water2D::setupParticles() {
    if (!enableSplashParticles) {
        if (eng::render::ParticleSystem* ps = splashSystem_.get()) ps->gameObject().SetActive(false);
        return;
    }
    if (!splashSystem_) {
        const std::string name(WorldSettings::WaterSplashObjectName);
        // A child of that name is adopted before a new one is made. If it lacks a particle system,
        // splashSystem_ stays empty and the next test creates a fresh child.
        if (eng::Transform* child = transform().Find(name))
            splashSystem_ = child->gameObject().GetComponent<eng::render::ParticleSystem>();
        if (!splashSystem_) {
            eng::GameObject* go = eng::GameObject::Create(name, &transform());
            go->transform().setLocalPosition({});
            splashSystem_ = go->AddComponent<eng::render::ParticleSystem>();
        }
    }
    eng::render::ParticleSystem& ps = *splashSystem_;
    ps.gameObject().SetActive(true);

    ps.main.looping = false;
    ps.main.playOnAwake = false;
    ps.main.maxParticles = particleBudget;
    // In world space, drops already in flight keep their path when the water object moves.
    ps.main.simulationSpace = eng::render::SimulationSpace::World;
    ps.main.startLifetime = particleLifetime;
    ps.main.startSpeed = 0.f;
    ps.main.startSize = particleSize;
    ps.main.startColor = eng::Color::white();
    ps.main.gravityModifier = particleGravity;
    ps.main.startRotation = 0.f;
    ps.reserve(particleBudget);
    // The system's own emission and shape stay off because emitParticles gives each drop its
    // position and velocity.
    ps.emission.enabled = false;
    ps.shape.enabled = false;

    const float shift = colorShiftPoint;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(
        1.f, eng::render::AnimationCurve({{0.f, 1.f}, {shift, kSizeAtShift}, {1.f, 0.f}}));

    const eng::Color s = particleStartColor.a > kMinStartAlpha ? particleStartColor : surfaceColor;
    const eng::Color e = particleEndColor;
    // The clamp keeps the middle colour key strictly between the keys at 0 and 1.
    const float t = std::clamp(shift, 0.1f, 0.95f);
    // Three quarters of the way to the end colour: a channel going from 0 to 1 is 0.75 here.
    const eng::Color mid{s.r + 0.75f * (e.r - s.r), s.g + 0.75f * (e.g - s.g), s.b + 0.75f * (e.b - s.b), 1.f};
    ps.colorOverLifetime.enabled = true;
    // Opacity comes from the end colour's alpha alone. It holds until 0.2 after the shift, at most
    // 0.85, then fades: t = 0.5 holds to 0.7, while t = 0.8 stops at 0.85 and leaves 15% of the
    // life for the fade.
    ps.colorOverLifetime.color = eng::render::Gradient(
        {{{s.r, s.g, s.b, 1.f}, 0.f}, {mid, t}, {{e.r, e.g, e.b, 1.f}, 1.f}},
        {{e.a, 0.f}, {e.a, std::min(t + 0.2f, 0.85f)}, {0.f, 1.f}});

    // An assigned material wins, then the generated round drop, then the water's own material.
    if (particleMaterial) {
        ps.setMaterial(particleMaterial);
    } else if (roundParticles) {
        makeParticleTexture();
        ps.setMaterial(roundParticleMaterial_);
    } else if (waterMaterial_) {
        ps.setMaterial(waterMaterial_);
    }
    ps.setSortingLayerName(sortingLayerName.empty() ? std::string(WorldSettings::WaterFallbackLayer) : sortingLayerName);
    ps.setSortingOrder(sortingOrder + particleSortingOffset);
}

// Texture and material are made separately, each only if absent, so a call that found no shader
// can be repeated without redrawing the pixels. particleEdgeHardness is read only while drawing.
void Water2D::makeParticleTexture() {
    if (particleTexture_ && roundParticleMaterial_) return;
    if (!particleTexture_) {
        particleTexture_ = eng::render::Texture::Create(kTextureSize, kTextureSize, eng::render::TextureFormat::RGBA32,
                                                        eng::render::FilterMode::Bilinear);
        particleTexture_->setName(std::string(WorldSettings::WaterParticleTextureName));
        particleTexture_->setWrapMode(eng::render::TextureWrapMode::Clamp);
        // Hardness 0 gives 0.55, a drop solid to 45% of its radius; hardness 1 gives 0.04, solid
        // to 96%.
        const float sigma = std::max(0.55f - 0.51f * std::clamp(particleEdgeHardness, 0.f, 1.f), kMinSoftness);
        const float half = static_cast<float>(kTextureSize) * 0.5f;
        for (int i = 0; i < kTextureSize; ++i)
            for (int j = 0; j < kTextureSize; ++j) {
                // The half pixel measures from pixel centres, keeping the drop symmetric: the
                // first gives -31.5 / 32 and the last +31.5 / 32.
                const float dx = (static_cast<float>(i) + 0.5f - half) / half;
                const float dy = (static_cast<float>(j) + 0.5f - half) / half;
                float a = std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) / sigma, 0.f, 1.f);
                // Smoothstep flattens both ends of the ramp, so the rim shows no hard ring: 0.25
                // becomes about 0.16, and 0.5 stays 0.5.
                a = a * a * (3.f - 2.f * a);
                particleTexture_->SetPixel(j, i, eng::Color32{255, 255, 255, static_cast<uint8_t>(a * 255.f)});
            }
        particleTexture_->Apply();
    }
    if (!roundParticleMaterial_) {
        // The first shader that exists is used; if none does, the material stays null.
        for (std::string_view name : WorldSettings::WaterShaders)
            if (eng::render::Shader::Find(std::string(name))) {
                roundParticleMaterial_ =
                    eng::render::Material::Create(std::string(name), std::string(WorldSettings::WaterParticleMaterialName));
                break;
            }
    }
    if (roundParticleMaterial_) roundParticleMaterial_->mainTexture = particleTexture_;
}

// ---- Sizing --------------------------------------------------------------------------------------

int Water2D::splashParticleCount(float speed, float bodyWidth) const {
    const float a = ratio(speed, referenceSpeed);
    const float b = ratio(bodyWidth, 0.5f * referenceSpeed);
    // At speed = referenceSpeed and a width of half that number both ratios are 0.5, so the count
    // is 2 × 2.5 = 5 times the base. As the ratios stay below 1, it cannot pass 12 times the base
    // even before the caps.
    const int count = static_cast<int>(std::nearbyint((1.f + 2.f * b) * ((1.f + 3.f * a) * static_cast<float>(particleCountBase))));
    if (count < 2) return 2;
    return std::min(count, std::min(particleCountMax, particleBudget));
}

float Water2D::splashParticleSize(float speed, float bodyWidth) const {
    const float a = ratio(speed, referenceSpeed);
    const float b = ratio(bodyWidth, 0.5f * referenceSpeed);
    // With both ratios at 0.5 the factor is 1 + 0.9 + 0.3 = 2.2; width weighs three times as much
    // as speed.
    return std::min((1.f + 1.8f * b + 0.6f * a) * particleSize, particleSizeMax);
}

// Speed plays no part in a drip's size. The cap applies before drippingSizeScale, so a scale above
// 1 can exceed particleSizeMax.
float Water2D::dripParticleSize(float bodyWidth) const {
    const float g = bodyWidth > 0.f ? 1.f + 1.8f * ratio(bodyWidth, 0.5f * referenceSpeed) : 1.f;
    return drippingSizeScale * std::min(g * particleSize, particleSizeMax);
}

// Turns the body's velocity into the spray's, with the vertical part always upward. With dragAlong
// 0.5 and impactRebound 0.8, (4, -10) becomes (2, 4).
eng::Vec2 Water2D::launchVelocity(eng::Vec2 velocity) const {
    const float rebound = velocity.y < 0.f ? impactRebound : 1.f;
    eng::Vec2 l{dragAlong * velocity.x, std::fabs(dragAlong * velocity.y) * rebound};
    const float s = l.magnitude();
    // Limiting the length keeps the direction. A velocity near zero has no usable direction, so it
    // is replaced by straight up at the lowest speed.
    if (s > particleSpeedMax) l = l * (particleSpeedMax / s);
    else if (s > 0.001f && s < particleSpeedMin) l = l * (particleSpeedMin / s);
    else if (s <= 0.001f) l = {0.f, particleSpeedMin};
    return l;
}

// ---- Emission ------------------------------------------------------------------------------------

void Water2D::EmitSplashParticles(float x, float y, eng::Vec2 velocity, float bodyWidth) {
    if (!enableSplashParticles || !splashSystem_) return;
    const float now = eng::Time::time();
    // One cooldown serves the whole water: a second body crossing within it gets no spray. Refused
    // calls return before the time is stored and do not extend it.
    if (now - lastParticleTime_ < particleCooldown) return;
    lastParticleTime_ = now;
    const float speed = velocity.magnitude();
    emitParticles(splashParticleCount(speed, bodyWidth), splashParticleSize(speed, bodyWidth), x, y, velocity, bodyWidth);
}

void Water2D::EmitSplashParticles(float x, float y, float speed, float bodyWidth) {
    // The speed becomes a vertical velocity, so its sign matters: a negative value counts as an
    // impact and gets the rebound and wider scatter.
    EmitSplashParticles(x, y, eng::Vec2{0.f, speed}, bodyWidth);
}

// Drips neither check nor restart the spray cooldown; their pace is set by the accumulator in
// updateTrackedBodies.
void Water2D::emitDrips(float x, float y, eng::Vec2 velocity, float bodyWidth, int count) {
    if (count <= 0 || !splashSystem_) return;
    emitParticles(count, dripParticleSize(bodyWidth), x, y, velocity, bodyWidth);
}

void Water2D::emitParticles(int n, float size, float x, float y, eng::Vec2 velocity, float bodyWidth) {
    eng::render::ParticleSystem* ps = splashSystem_.get();
    if (!ps || n <= 0) return;
    float base = GetSurfaceY(x);
    // Moves the origin from the surface toward the body: surface 0, body at -2 and amount 0.5
    // start the drops from -1.
    if (followBodyDepth) base += (y - base) * std::clamp(bodyFollowAmount, 0.f, 1.f);
    const float spreadX = std::max(0.45f * bodyWidth, 0.15f);
    const float spreadY = std::max(0.35f * bodyWidth, 0.3f);
    const bool down = velocity.y < 0.f;
    float scatter = down ? velocityScatter * impactScatterMul : velocityScatter;
    // Impacts widen the sideways push only by the root of the multiplier: 4 makes scatter four
    // times as large but the push twice.
    float lateral = down ? lateralPush * std::sqrt(impactScatterMul) : lateralPush;
    const eng::Vec2 l = launchVelocity(velocity);
    const eng::Vec2 dir = l.sqrMagnitude() <= 0.0001f ? eng::Vec2{0.f, 1.f} : l.normalized();
    const float speed = l.magnitude();
    // Both spreads scale with launch speed, so the spray keeps its shape whether it is fast or
    // slow.
    lateral *= speed;
    scatter *= speed;
    for (int k = 0; k < n; ++k) {
        float u = 2.f * eng::Random::value() - 1.f;
        // The root moves drops away from the middle while keeping their side: 0.25 becomes 0.5 and
        // -0.25 becomes -0.5.
        u = std::copysign(std::sqrt(std::fabs(u)), u);
        const float jx = eng::Random::Range(-1.f, 1.f);
        const float jy = eng::Random::Range(-1.f, 1.f);
        emitParams_.position = eng::Vec2{x + spreadX * u, base + spreadY * eng::Random::Range(0.02f, 0.55f)};
        // The push acts along (-dir.y, dir.x), the perpendicular of the launch direction. The
        // absolute value keeps jitter from sending a drop downward at the start.
        emitParams_.velocity = eng::Vec2{l.x - dir.y * lateral * u + jx * scatter,
                                         std::fabs(l.y + dir.x * lateral * u + jy * scatter)};
        emitParams_.startSize = size * eng::Random::Range(0.55f, 1.35f);
        emitParams_.startLifetime = particleLifetime * eng::Random::Range(0.6f, 1.1f);
        // Drops are emitted one at a time because emitParams_ is reused and refilled for each.
        ps->Emit(emitParams_, 1);
    }
}

}  // namespace world

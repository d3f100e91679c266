#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace eng {
struct Collision2D;
class Collider2D;
}  // namespace eng

namespace core {

// The match's dust emitter: a spray of small particles from the contact point when a body
// strikes a surface on one of the ground layers. It drives the particle system on its own
// object by hand (emission off) and never holds more than globalParticleBudget particles.
class GroundImpactParticles : public eng::Component {
public:
    // The one active emitter (empty when none).
    static eng::Ref<GroundImpactParticles> Instance;

    float minimumImpactSpeed = 2.5f;
    float referenceImpactSpeed = 14.f;
    bool useMass = true;
    float referenceMass = 10.f;
    uint32_t groundLayers = 0xFFFFFFFFu;
    int particlesPerImpactMin = 2;
    int particlesPerImpactMax = 18;
    int globalParticleBudget = 240;
    float particleSizeMin = 0.08f;
    float particleSizeMax = 0.45f;
    float referenceObjectSize = 4.f;
    float launchSpeedMin = 1.5f;
    float launchSpeedMax = 9.f;
    float spreadAngle = 32.f;
    float tangentialInheritance = 0.35f;
    float finalVelocityLimit = 12.f;
    float gravityMultiplier = 2.2f;
    float lifetimeMin = 0.25f;
    float lifetimeMax = 0.65f;
    eng::Color debrisColorA{0.3f, 0.25f, 0.2f, 0.85f};
    eng::Color debrisColorB{0.55f, 0.45f, 0.32f, 0.75f};
    // Material of the particles; when empty one is generated with a soft round texture.
    eng::render::MaterialPtr particleMaterial;
    float edgeHardness = 0.7f;
    std::string sortingLayerName;  // empty: the built-in layer
    int sortingOrder = 10;

    // What one impact emits, from its speed and the struck object's size.
    struct Plan {
        int count = 0;          // particles to emit (0: none)
        float sizeFactor = 0.f; // f
        float speedFactor = 0.f;// g
        float baseSize = 0.f;
        float launchSpeed = 0.f;// L
        float scatter = 0.f;    // r0
    };

    // Contact records from the physics: emit from the first contact point when one of the two
    // colliders is on a ground layer. Each does nothing when there is no emitter.
    static void Emit(const eng::Collision2D& collision);
    static void Emit(const eng::Collision2D& collision, const eng::Color& color);
    static void Emit(const eng::Collision2D& collision, float scale);
    static void Emit(const eng::Collision2D& collision, float scale, const eng::Color& color);

    // The emission law, for a normal impact speed a (mass and scale applied) and the struck
    // object's size S, with `room` particles left in the budget.
    Plan plan(float impactSpeed, float objectSize, int room) const;
    // Turns the contact normal toward the side the other body comes from: the unit normal
    // ((0, 1) when too short), negated when it runs with the relative velocity. The impact
    // speed is then max(0, -(v · n')).
    static eng::Vec2 facingNormal(eng::Vec2 normal, eng::Vec2 relativeVelocity);
    static float impactSpeed(eng::Vec2 facing, eng::Vec2 relativeVelocity);
    // The mass factor of a struck body: (mass / referenceMass)^¼ within 0.55..1.8.
    float massFactor(float mass) const;
    // The size of a collider's box: √max(w × h, 0.01).
    static float objectSize(float width, float height);

    // One contact, as a contact record gives it: its first point and normal, the relative
    // velocity, the struck body's mass (none: no body) and size, and the impact scale. Emits
    // nothing below minimumImpactSpeed. Returns the number of particles emitted.
    int EmitContact(eng::Vec2 point, eng::Vec2 normal, eng::Vec2 relativeVelocity, const float* mass, float objectSize,
                    float scale, const eng::Color& a, const eng::Color& b);
    // Emits one impact of speed a at point P with the facing normal n'. Returns the number of
    // particles emitted.
    int EmitAt(eng::Vec2 point, eng::Vec2 facing, eng::Vec2 relativeVelocity, float impactSpeed, float objectSize,
               const eng::Color& a, const eng::Color& b);

    // The soft round particle texture (32 × 32, white, alpha falling to the edge).
    static eng::render::TexturePtr makeParticleTexture(float edgeHardness);

    // Keeps the paired limits in order and sets the emitter up again (an editor change).
    void OnValidate();

    eng::render::ParticleSystem* particleSystem() const { return ps_; }
    const eng::render::TexturePtr& generatedTexture() const { return generatedTexture_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void setUp();
    void freeGenerated();
    void emitCollision(const eng::Collision2D& collision, float scale, const eng::Color& a, const eng::Color& b);

    eng::render::ParticleSystem* ps_ = nullptr;  // on this object
    eng::render::EmitParams params_;
    eng::render::MaterialPtr generatedMaterial_;
    eng::render::TexturePtr generatedTexture_;
    eng::RandomSource random_;
};

}  // namespace core

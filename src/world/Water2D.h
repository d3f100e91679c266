#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace eng {
class BoxCollider2D;
class Collider2D;
class GameObject;
class RigidBody2D;
namespace render {
class MeshRenderer;
}
}  // namespace eng

namespace world {

// A rectangular body of water placed in a map, centred on its object's x with its rest line at
// the object's y. Its top is a row of spring-coupled columns that splashes disturb, with slow
// ambient waves on top, drawn as a three-row mesh (foam line, surface line, bottom); a trigger box
// over the water finds the colliders that come in, whose crossings of the surface splash the
// columns, throw spray and leave drips, and whose bodies float when floating is on.
// The object is placed unrotated and unscaled; it carries a mesh renderer.
class Water2D : public eng::Component {
public:
    // ---- Surface ---------------------------------------------------------------------------------
    float width = 60.f;
    float depth = 20.f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    eng::Color surfaceColor{0.3f, 0.72f, 0.92f, 0.7f};
    eng::Color deepColor{0.04f, 0.2f, 0.45f, 0.92f};
    eng::Color foamColor{0.9f, 0.97f, 1.f, 0.9f};
    float foamThickness = 0.25f;
    float waveHeight = 0.35f;
    float waveLength = 16.f;
    float waveSpeed = 0.6f;
    float waveSharpness = 0.45f;
    float waveBreathing = 0.35f;
    float breathingPeriod = 14.f;
    float spatialDrift = 0.35f;
    int resolution = 56;
    float stiffness = 0.02f;
    float damping = 0.025f;
    float spread = 0.12f;
    float maxWaveDepth = 2.5f;
    float maxImpulse = 1.5f;
    uint32_t interactionLayers = eng::kAllLayers;
    int simulationHz = 30;
    bool sleepWhenCalm = true;

    // ---- Bodies ----------------------------------------------------------------------------------
    bool trackKinematicObjects = true;
    float splashForce = 0.12f;
    float minImpactSpeed = 0.6f;
    bool groupRagdollParts = true;
    float ragdollCooldown = 0.2f;
    bool enableFloating = false;
    uint32_t floatingLayers = eng::kAllLayers;
    float buoyancy = 12.f;
    float waterDrag = 2.f;
    float wakeStrength = 0.03f;
    bool enableDripping = true;
    float drippingDuration = 1.4f;
    float drippingRate = 22.f;
    float referenceSpeed = 10.f;

    // ---- Particles -------------------------------------------------------------------------------
    bool enableSplashParticles = true;
    eng::Color particleStartColor{0.f, 0.f, 0.f, 0.f};
    eng::Color particleEndColor{1.f, 1.f, 1.f, 1.f};
    float colorShiftPoint = 0.55f;
    float dragAlong = 0.9f;
    float velocityScatter = 0.18f;
    float lateralPush = 0.22f;
    float particleSpeedMin = 1.5f;
    float particleSpeedMax = 22.f;
    float particleGravity = 1.6f;
    float impactScatterMul = 3.f;
    float impactRebound = 0.35f;
    bool followBodyDepth = true;
    float bodyFollowAmount = 0.7f;
    bool roundParticles = true;
    float particleEdgeHardness = 0.75f;
    eng::render::MaterialPtr particleMaterial;
    int particleSortingOffset = 1;
    float drippingSizeScale = 0.65f;
    float particleSize = 0.25f;
    float particleSizeMax = 1.2f;
    int particleCountBase = 6;
    int particleCountMax = 40;
    float particleLifetime = 0.9f;
    int particleBudget = 120;
    float particleCooldown = 0.05f;

    // One record per collider inside the trigger box.
    struct TrackedBody {
        eng::Ref<eng::Collider2D> collider;
        eng::Ref<eng::RigidBody2D> body;
        float lastY = 0.f;
        float lastX = 0.f;
        float velocityY = 0.f;
        float velocityX = 0.f;
        bool submerged = false;
        float dripEndTime = 0.f;
        float dripAccumulator = 0.f;
    };

    float LeftX() const;
    float RightX() const;
    // World height of the drawn surface line at world x.
    float GetSurfaceY(float x) const;
    // Adds a velocity impulse to the columns around world x over `splashWidth` (negative pushes
    // the surface down).
    void Splash(float x, float impulse, float splashWidth);
    // (Re)makes the columns, the mesh, the material, the trigger box and the particle system.
    void Build();
    // The ambient wave height at x from the object's x, t seconds of game time.
    float ambientWaveHeight(float x, float t) const;
    // One step of the column springs.
    void stepSprings();
    void rebuildVertices();
    void uploadVertices();

    // A spray for a body at (x, y) moving with `velocity`, or with vertical speed `speed`.
    void EmitSplashParticles(float x, float y, eng::Vec2 velocity, float bodyWidth);
    void EmitSplashParticles(float x, float y, float speed, float bodyWidth);
    // Up to `count` drip particles for a body at (x, y).
    void emitDrips(float x, float y, eng::Vec2 velocity, float bodyWidth, int count);
    // Particles a spray at this speed and body width throws, and their size before the random
    // factor; the size of a drip for a body of this width; the launch velocity of particles for
    // a body moving with `velocity`, before the spread.
    int splashParticleCount(float speed, float bodyWidth) const;
    float splashParticleSize(float speed, float bodyWidth) const;
    float dripParticleSize(float bodyWidth) const;
    eng::Vec2 launchVelocity(eng::Vec2 velocity) const;

    // Buoyancy, drag and wake on one floating body.
    void applyFloating(eng::RigidBody2D& rb);
    // Drops ragdoll roots that are gone or whose last splash is long past.
    void pruneRagdollTimes();

    // The enabled waters of the current engine, in the order they were enabled.
    static const std::vector<Water2D*>& activeWaters();
    // The enabled water whose x range holds p.x and whose object lies nearest to p.y, or null.
    static Water2D* FindAt(eng::Vec2 p);

    // Read-outs of the run-time state.
    const std::vector<float>& columnHeights() const { return columnHeights_; }
    const std::vector<float>& columnVelocities() const { return columnVelocities_; }
    float columnSpacing() const { return columnSpacing_; }
    float stepAccumulator() const { return stepAccumulator_; }
    bool isCalm() const { return isCalm_; }
    bool isVisible() const { return isVisible_; }
    const std::vector<TrackedBody>& trackedBodies() const { return trackedBodies_; }
    const std::vector<eng::Ref<eng::RigidBody2D>>& floatingBodies() const { return floatingBodies_; }
    eng::render::ParticleSystem* splashSystem() const { return splashSystem_.get(); }
    const eng::render::MeshPtr& waterMesh() const { return waterMesh_; }
    const eng::render::MaterialPtr& waterMaterial() const { return waterMaterial_; }
    const eng::render::TexturePtr& particleTexture() const { return particleTexture_; }
    eng::BoxCollider2D* triggerBox() const { return triggerBox_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;
    void OnBecameVisible() override { isVisible_ = true; }
    void OnBecameInvisible() override { isVisible_ = false; }

private:
    // The overlap scan runs this often (physics time).
    static constexpr float ScanInterval = 0.05f;
    // Ragdoll splash times are pruned this often, of entries this old.
    static constexpr float PruneInterval = 5.f;
    static constexpr float PruneAge = 10.f;
    // A body is in the water's area up to this far above the rest line.
    static constexpr float AreaAbove = 3.f;
    // Most drips leaving in one step.
    static constexpr int MaxDripsPerStep = 6;
    // A zero physics step is read as this for the velocity estimate.
    static constexpr float MinStep = 0.0001f;

    float worldX() const;
    float worldY() const;
    // Column spacing from the width, never 0.
    float safeWidth() const;

    void setupParticles();
    void makeParticleTexture();
    void emitParticles(int n, float size, float x, float y, eng::Vec2 velocity, float bodyWidth);

    void trackCollider(eng::Collider2D& c);
    TrackedBody* findTracked(const eng::Collider2D* c);
    void removeFloating(eng::RigidBody2D* rb);
    void scanOverlaps();
    void updateTrackedBodies(float dt);
    bool ragdollSplashAllowed(eng::GameObject& go);
    void clearTracking();

    // Surface.
    std::vector<float> columnHeights_;
    std::vector<float> columnVelocities_;
    std::vector<float> leftDeltas_;
    std::vector<float> rightDeltas_;
    float columnSpacing_ = 0.f;
    float stepAccumulator_ = 0.f;
    bool isVisible_ = true;
    bool isCalm_ = false;
    std::vector<eng::Vec2> meshVertices_;
    std::vector<eng::Color32> meshColors_;
    std::vector<int> meshTriangles_;
    eng::render::MeshPtr waterMesh_;
    eng::render::MeshRenderer* meshRenderer_ = nullptr;
    eng::render::MaterialPtr waterMaterial_;
    eng::Ref<eng::BoxCollider2D> triggerBox_;
    eng::ContactFilter2D overlapFilter_{};

    // Bodies.
    std::vector<TrackedBody> trackedBodies_;
    std::vector<eng::Ref<eng::RigidBody2D>> floatingBodies_;
    std::vector<std::pair<eng::Ref<eng::GameObject>, float>> ragdollSplashTimes_;
    float scanTimer_ = 0.f;
    float pruneTimer_ = 0.f;

    // Particles.
    eng::Ref<eng::render::ParticleSystem> splashSystem_;
    eng::render::EmitParams emitParams_{};
    eng::render::MaterialPtr roundParticleMaterial_;
    eng::render::TexturePtr particleTexture_;
    float lastParticleTime_ = -99.f;
};

}  // namespace world

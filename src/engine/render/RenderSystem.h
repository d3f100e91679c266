#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/EngineModule.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

namespace eng {
class Engine;
}

namespace eng::render {

class Camera;
class Renderer;
class ParticleSystem;

// The drawing module: every enabled renderer in one pass a frame, sorted by sorting layer,
// then order, then submission; then screen-space overlays (the UI) and the debug view. It also
// steps the particle systems in the clock each one asks for and keeps the global particle budget.
class RenderSystem final : public EngineModule {
public:
    static constexpr size_t kParticleSystemsReserved = 256;
    RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend, RenderOptions options);
    ~RenderSystem() override;

    RenderBackend& backend() { return *backend_; }
    const RenderOptions& options() const { return options_; }
    SortingLayers& sortingLayers() { return layers_; }
    TextCache& textCache() { return text_; }
    DebugDraw& debug() { return debug_; }
    PixelSize viewportSize() const;
    Camera* mainCamera() const;

    // Screen-space drawing after the world, in rising `order`; the callback adds triangles in
    // device pixels (origin top-left, y down). Returns an id for removeOverlay.
    using Overlay = std::function<void(DrawList&, PixelSize)>;
    int addOverlay(int order, Overlay overlay);
    void removeOverlay(int id);
    // The physics debug view (bodies, joints, contacts) over the scene; on with --debug-physics.
    bool debugPhysics() const { return options_.debugPhysics; }
    void setDebugPhysics(bool on) { options_.debugPhysics = on; }
    // What fills the debug view while debugPhysics is on (the physics world by default).
    void setDebugSource(std::function<void(DebugDraw&)> source) { debugSource_ = std::move(source); }

    // Particle budget over all systems.
    int particleBudget() const { return options_.particleBudget; }
    void setParticleBudget(int n) { options_.particleBudget = n < 0 ? 0 : n; }
    int liveParticles() const { return liveParticles_; }
    Vec2 particleGravity() const { return particleGravity_; }
    void setParticleGravity(Vec2 g) { particleGravity_ = g; }

    // Draws one frame now (onRender calls it).
    void renderFrame();
    // The pixels of the last frame (kept when a screenshot is asked for, or drawn now when
    // frames are only gathered).
    const Image& lastFrame();
    // Writes the last kept frame to the screenshot path; also done when the module goes away.
    bool writeScreenshot();
    bool writeScreenshot(const std::string& path);
    int itemsLastFrame() const { return itemsLastFrame_; }
    bool closeRequested() const { return backend_->closeRequested(); }
    // Every frame gathered is turned into pixels now (a window, or off screen frame by frame);
    // false when frames are only recorded or only the last one is looked at.
    bool drawsEveryFrame() const { return options_.draw && options_.rasterizeEveryFrame && backend_->drawsPixels(); }

    // Engine hooks.
    void onPhysicsStep(float dt) override;
    void onRender() override;

    // Registration (renderers, cameras and particle systems call these).
    void add(Renderer* r);
    void remove(Renderer* r);
    void addCamera(Camera* c);
    void removeCamera(Camera* c);
    void addParticles(ParticleSystem* p);
    void removeParticles(ParticleSystem* p);
    void countParticles(int delta) { liveParticles_ += delta; }
    // A soft white disc, the default look of particles.
    const TexturePtr& defaultParticleTexture();

    // Checks the renderers whose objects care whether they are seen against the main camera's
    // view and calls OnBecameVisible / OnBecameInvisible where that changed (onRender does it
    // every frame, before drawing, also when nothing is drawn).
    void updateVisibility();

private:
    void compact();
    void rasterize();
    void stepParticles(bool fixed, float scaledDt, float unscaledDt);

    Engine& engine_;
    std::unique_ptr<RenderBackend> backend_;
    RenderOptions options_;
    SortingLayers layers_;
    TextCache text_;
    DebugDraw debug_;
    std::vector<DrawList> passes_;
    Color clearColor_ = Color::black();
    std::vector<std::shared_ptr<const Texture>> retained_;
    bool pendingRaster_ = false;
    std::vector<Renderer*> renderers_;
    bool renderersHaveHoles_ = false;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    bool particlesHaveHoles_ = false;
    struct OverlayEntry {
        int id;
        int order;
        Overlay fn;
    };
    std::vector<OverlayEntry> overlays_;
    int nextOverlayId_ = 1;
    std::function<void(DebugDraw&)> debugSource_;
    int liveParticles_ = 0;
    Vec2 particleGravity_{0.f, settings::kParticleGravity};
    TexturePtr particleTexture_;
    Image lastFrame_;
    bool screenshotWritten_ = false;
    int itemsLastFrame_ = 0;
};

// Installs the render module on the engine (one per engine) and returns it.
RenderSystem& install(Engine& engine, const RenderOptions& options);
// The current engine's render module, or null.
RenderSystem* system();

}  // namespace eng::render

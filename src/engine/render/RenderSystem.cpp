/*
 * Runs the drawing side of a frame: onRender steps particles, reports visibility changes, gathers
 * draw lists and lets the text cache end its frame. Gathering is apart from rasterizing:
 * renderFrame fills one list per pass, and rasterize submits them at once or when the pixels are
 * asked for. Renderers, cameras and particle systems register as raw pointers and hold a back
 * pointer here, which the destructor clears. Removing a renderer or particle system only nulls its
 * slot, so a walk stays valid while callbacks change the list; compact closes the holes between
 * walks.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PhysicsDebugDraw.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/WindowBackend.h"

namespace eng::render {

namespace {
// The debug view is drawn above every sorting layer.
constexpr SortKey kDebugKey{1 << 20, 0};
constexpr int kParticleTextureSize = 32;
}  // namespace

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend, RenderOptions options)
    : engine_(engine), backend_(std::move(backend)), options_(std::move(options)) {
    // The other methods use backend_ without a null check, so a missing one is replaced here. The
    // size comes from options_ because the parameter has been moved from.
    if (!backend_) backend_ = std::make_unique<NullBackend>(options_.size);
    // Room for every particle system of a busy match: one that starts mid-step joins without growing the list.
    particles_.reserve(kParticleSystemsReserved);
    ParticleSystem::warmRoom();
    // The physics view is looked up each frame, so the physics module may come later.
    debugSource_ = [this](DebugDraw& out) {
        if (Physics2DModule* physics = engine_.module<Physics2DModule>()) DrawPhysicsDebug(physics->debugView(), out);
    };
}

RenderSystem::~RenderSystem() {
    // This comes first, while the backend and the gathered lists still exist; a frame not yet
    // rasterized is drawn now.
    if (!options_.screenshotPath.empty() && !screenshotWritten_) writeScreenshot();
    // Registered objects can outlive this module, so their back pointers are cleared. Renderer and
    // particle slots may be null after a removal; cameras are erased outright and need no check.
    for (Renderer* r : renderers_)
        if (r) r->system_ = nullptr;
    for (Camera* c : cameras_) c->system_ = nullptr;
    for (ParticleSystem* p : particles_)
        if (p) p->owner_ = nullptr;
}

PixelSize RenderSystem::viewportSize() const { return backend_->outputSize(); }

// The first enabled camera tagged MainCamera wins wherever it stands in the list; without one, the
// first enabled camera registered is used. Null when there is none.
Camera* RenderSystem::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (!c->enabled() || c->isDestroying()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

int RenderSystem::addOverlay(int order, Overlay overlay) {
    int id = nextOverlayId_++;
    overlays_.push_back({id, order, std::move(overlay)});
    // The stable sort keeps equal orders in the order they were added: adding 0 to overlays of
    // order 0 and 5 puts the new one between them.
    std::stable_sort(overlays_.begin(), overlays_.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::removeOverlay(int id) {
    std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

void RenderSystem::add(Renderer* r) {
    if (r->system_ == this) return;
    // The old system must let go first, because its remove finds the renderer through slot_, which
    // is overwritten below.
    if (r->system_) r->system_->remove(r);
    r->system_ = this;
    r->slot_ = renderers_.size();
    renderers_.push_back(r);
}

void RenderSystem::remove(Renderer* r) {
    if (r->system_ != this) return;
    if (r->slot_ < renderers_.size() && renderers_[r->slot_] == r) {
        renderers_[r->slot_] = nullptr;
        renderersHaveHoles_ = true;
    }
    r->system_ = nullptr;
}

void RenderSystem::addCamera(Camera* c) {
    if (c->system_ == this) return;
    c->system_ = this;
    cameras_.push_back(c);
}

void RenderSystem::removeCamera(Camera* c) {
    std::erase(cameras_, c);
    c->system_ = nullptr;
}

void RenderSystem::addParticles(ParticleSystem* p) {
    if (p->owner_ == this) return;
    p->owner_ = this;
    p->ownerSlot_ = particles_.size();
    particles_.push_back(p);
    // Particles it already holds count at once: a system joining with 50 raises the total by 50,
    // and removeParticles takes off the count it has at that time.
    liveParticles_ += p->particleCount();
}

void RenderSystem::removeParticles(ParticleSystem* p) {
    if (p->owner_ != this) return;
    if (p->ownerSlot_ < particles_.size() && particles_[p->ownerSlot_] == p) {
        particles_[p->ownerSlot_] = nullptr;
        particlesHaveHoles_ = true;
    }
    liveParticles_ -= p->particleCount();
    p->owner_ = nullptr;
}

void RenderSystem::compact() {
    if (renderersHaveHoles_) {
        std::erase(renderers_, nullptr);
        // Erasing shifts the later entries down, so slots are renumbered: in {A, null, B}, B moves
        // from slot 2 to 1. With a stale slot, remove would not find its renderer.
        for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->slot_ = i;
        renderersHaveHoles_ = false;
    }
    if (particlesHaveHoles_) {
        std::erase(particles_, nullptr);
        for (size_t i = 0; i < particles_.size(); ++i) particles_[i]->ownerSlot_ = i;
        particlesHaveHoles_ = false;
    }
}

const TexturePtr& RenderSystem::defaultParticleTexture() {
    if (!particleTexture_) {
        float r = kParticleTextureSize * 0.5f;
        ShapePainter p(kParticleTextureSize, kParticleTextureSize);
        // The texture is made on first use and then shared. For 32 pixels the gradient reaches
        // zero alpha at radius 16 while the disc ends at 15.5, so its rim is already almost clear.
        p.fillCircle({r, r}, r - 0.5f, Paint::radial({r, r}, r, Color::white(), Color(1, 1, 1, 0)));
        particleTexture_ = p.toTexture(FilterMode::Bilinear);
        particleTexture_->setName("particle-disc");
    }
    return particleTexture_;
}

// A system advances in one of two passes, by its clock: Fixed ones on physics steps, Frame and
// Unscaled ones from onRender.
void RenderSystem::stepParticles(bool fixed, float scaledDt, float unscaledDt) {
    // Systems started during this pass (a stop action, a callback) wait for the next one.
    size_t n = particles_.size();
    for (size_t i = 0; i < n; ++i) {
        ParticleSystem* p = particles_[i];
        // Null when the system was removed, possibly by one simulated earlier in this pass.
        if (!p) continue;
        SimulationClock c = p->main.clock;
        if (fixed) {
            if (c == SimulationClock::Fixed) p->Simulate(scaledDt);
        } else if (c == SimulationClock::Frame) {
            p->Simulate(scaledDt);
        } else if (c == SimulationClock::Unscaled) {
            p->Simulate(unscaledDt);
        }
    }
}

void RenderSystem::onPhysicsStep(float dt) { stepParticles(true, dt, dt); }

void RenderSystem::updateVisibility() {
    compact();
    // Most scenes have no one to tell: the renderers are not walked then.
    if (!engine_.anyVisibilityHandlers()) return;
    Camera* cam = mainCamera();
    std::optional<Bounds> view;
    if (cam) {
        OrthoView v = cam->view();
        // The backend's present size replaces the camera's, so the bounds match what renderFrame
        // will draw after a window resize.
        v.viewport = backend_->outputSize();
        view = v.worldBounds();
    }
    // Callbacks may add renderers; those are first checked in the next frame.
    const size_t n = renderers_.size();
    for (size_t i = 0; i < n; ++i) {
        Renderer* r = renderers_[i];
        if (!r || !(r->gameObject().handledCallbacks() & callbacks::Visibility)) continue;
        // No camera, a disabled renderer or one without bounds counts as unseen. Boxes that merely
        // touch the edge of the view count as seen.
        bool seen = false;
        if (view && r->enabled())
            if (std::optional<Bounds> b = r->worldBounds())
                seen = b->max.x >= view->min.x && b->max.y >= view->min.y && b->min.x <= view->max.x &&
                       b->min.y <= view->max.y;
        const Renderer::Visibility now = seen ? Renderer::Visibility::Seen : Renderer::Visibility::Unseen;
        if (now == r->visibility_) continue;
        // Stored before the callbacks run, so a nested check would not report the same change
        // twice, and the renderer need not be touched again after a callback may have destroyed
        // it.
        r->visibility_ = now;
        const uint32_t bit = seen ? callbacks::BecameVisible : callbacks::BecameInvisible;
        GameObject& go = r->gameObject();
        // The object's components as they stand now; one added by a callback waits for the next change.
        const size_t count = go.components().size();
        // The live size is tested too, since a callback may shrink the component list below count.
        for (size_t k = 0; k < count && k < go.components().size(); ++k) {
            Component* c = go.components()[k].get();
            if (!c || !(c->handledCallbacks() & bit) || c->isDestroying()) continue;
            if (seen) engine_.guarded(c, "OnBecameVisible", [c] { c->OnBecameVisible(); });
            else engine_.guarded(c, "OnBecameInvisible", [c] { c->OnBecameInvisible(); });
        }
        // A callback may have destroyed the renderer: its slot reads null from then on.
    }
}

void RenderSystem::onRender() {
    const Clock& c = engine_.clock();
    stepParticles(false, c.deltaTime, c.unscaledDeltaTime);
    updateVisibility();
    if (options_.draw) renderFrame();
    compact();
    text_.endFrame();
}

void RenderSystem::renderFrame() {
    compact();
    Camera* cam = mainCamera();
    PixelSize size = backend_->outputSize();
    // Pass 0 is the world; every overlay gets a pass of its own so its sorting stays its own.
    passes_.resize(1 + overlays_.size());
    for (DrawList& p : passes_) p.clear();
    // Without a camera the world pass stays empty, but the frame is still cleared to black and the
    // overlays still draw.
    clearColor_ = cam ? cam->backgroundColor() : Color::black();
    if (cam) {
        OrthoView view = cam->view();
        view.viewport = size;
        DrawContext ctx{passes_[0], layers_, view, view.worldToDevice(), view.worldBounds()};
        size_t n = renderers_.size();
        const uint64_t frame = engine_.clock().frameCount;
        for (size_t i = 0; i < n; ++i) {
            Renderer* r = renderers_[i];
            if (!r || !r->enabled() || r->drawnByCanvas(frame)) continue;
            engine_.guarded(r, "draw", [&] { r->draw(ctx); });
        }
        if (options_.debugPhysics && debugSource_) debugSource_(debug_);
        // The source only adds to debug_, so shapes put there through debug() are emitted even
        // with debugPhysics off.
        if (!debug_.empty()) debug_.emit(ctx, kDebugKey);
    }
    // Done with or without a camera; otherwise debug shapes would pile up over frames that have
    // none.
    debug_.clear();
    itemsLastFrame_ = static_cast<int>(passes_[0].itemCount());
    for (size_t i = 0; i < overlays_.size(); ++i) overlays_[i].fn(passes_[i + 1], size);

    if (options_.rasterizeEveryFrame) {
        rasterize();
    } else {
        // Only the last frame will be looked at: keep what it shows alive and draw it on demand.
        retained_.clear();
        for (const DrawList& p : passes_) p.collectTextures(retained_);
        // A later frame replaces the lists before they are drawn: after ten gathered frames, one
        // call to lastFrame rasterizes only the tenth.
        pendingRaster_ = true;
    }
}

void RenderSystem::rasterize() {
    backend_->beginFrame(clearColor_);
    for (DrawList& p : passes_) p.submit(*backend_);
    // The pixels are read before endFrame shows the frame, and only when a screenshot path is set
    // or frames are drawn on demand; other runs skip the copy.
    if (!options_.screenshotPath.empty() || !options_.rasterizeEveryFrame) backend_->readPixels(lastFrame_);
    backend_->endFrame();
    pendingRaster_ = false;
}

const Image& RenderSystem::lastFrame() {
    if (pendingRaster_) rasterize();
    return lastFrame_;
}

bool RenderSystem::writeScreenshot() { return writeScreenshot(options_.screenshotPath); }

bool RenderSystem::writeScreenshot(const std::string& path) {
    if (path.empty()) return false;
    if (pendingRaster_) rasterize();
    if (lastFrame_.empty()) backend_->readPixels(lastFrame_);
    bool ok = WritePng(path, lastFrame_);
    // Set even when writing failed, so the destructor does not try again. Writing to another path
    // leaves it unset, and the configured screenshot is still written at the end.
    if (path == options_.screenshotPath) screenshotWritten_ = true;
    if (ok) Log::Info("Screenshot written to ", path);
    return ok;
}

RenderSystem& install(Engine& engine, const RenderOptions& options) {
    // A second call returns the module already there and ignores the new options.
    if (RenderSystem* existing = engine.module<RenderSystem>()) {
        Log::Warn("Render: already installed");
        return *existing;
    }
    std::unique_ptr<RenderBackend> backend;
    switch (options.backend) {
        case RenderOptions::Backend::Window: {
            auto w = std::make_unique<WindowBackend>(options.title, options.size, options.vsync);
            // A window that is not ready is dropped for a software backend of the same size, so a
            // request for a window can end up drawing off screen.
            if (w->ready()) {
                backend = std::move(w);
            } else {
                Log::Warn("Render: no window; drawing off screen instead");
                backend = std::make_unique<SoftwareBackend>(options.size);
            }
            break;
        }
        case RenderOptions::Backend::Software:
            backend = std::make_unique<SoftwareBackend>(options.size);
            break;
        case RenderOptions::Backend::Null:
            backend = std::make_unique<NullBackend>(options.size);
            break;
    }
    return *engine.addModule(std::make_unique<RenderSystem>(engine, std::move(backend), options));
}

// Null both when no engine is current and when the current one has no render module, so callers
// must check.
RenderSystem* system() {
    Engine* e = Engine::currentOrNull();
    return e ? e->module<RenderSystem>() : nullptr;
}

}  // namespace eng::render

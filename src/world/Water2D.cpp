// The surface of Water2D: columns and their springs, ambient waves, the mesh, the registry and the
// lifecycle. The particles and the bodies in the water have files of their own.
#include "world/Water2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "world/WaterRegistry.h"
#include "world/WorldSettings.h"

namespace world {

namespace {

constexpr float kTau = 2.f * std::numbers::pi_v<float>;
// Fewest columns of a surface.
constexpr int kMinResolution = 8;
// Narrowest water: the column spacing is never 0.
constexpr float kMinWidth = 0.01f;
// Most spring steps in one frame; the rest of a longer frame is dropped.
constexpr int kMaxStepsPerFrame = 4;
// Mean energy per column under which the surface counts as at rest.
constexpr float kCalmEnergy = 0.0002f;
// Weakest impulse a splash acts on.
constexpr float kMinSplashImpulse = 0.0005f;
// Waves and sharpening and the swell below these are off.
constexpr float kMinWaveHeight = 0.0001f;
constexpr float kMinSharpness = 0.001f;
constexpr float kMinBreathing = 0.001f;
// The wave length and the breathing period are divisors in ambientWaveHeight, so these two are
// floors that values are raised to, not thresholds that switch a term off.
constexpr float kMinWaveLength = 0.1f;
constexpr float kMinBreathingPeriod = 1.f;
// The foam line takes its own colour only above this alpha.
constexpr float kMinFoamAlpha = 0.001f;
// Rows of the mesh: foam, surface, bottom.
constexpr int kRows = 3;
// Records kept ready at each build.
constexpr size_t kRecordRoom = 128;

// Doubles a record list's room in the frame once it is half full, so that the colliders a
// physics step brings into the basin find room waiting.
template <class List>
void keepRoomAhead(List& list) {
    // With room for 128 records, the 65th makes this reserve 256. An empty list with no room
    // passes untouched, since 0 > 0 is false; Build gives the lists their first room.
    if (list.size() * 2 > list.capacity()) list.reserve(std::max(kRecordRoom, list.capacity() * 2));
}

}  // namespace

// Made on first use and held as a service of the current engine, so each engine has its own list
// of waters.
WaterRegistry& WaterRegistry::current() {
    eng::Engine& e = eng::Engine::current();
    if (WaterRegistry* r = e.service<WaterRegistry>()) return *r;
    return *e.setService(std::make_shared<WaterRegistry>());
}

float Water2D::worldX() const { return transform().position().x; }
float Water2D::worldY() const { return transform().position().y; }
float Water2D::safeWidth() const { return std::max(width, kMinWidth); }
// The edges use the raw width, which agrees with the mesh and the column spacing once Build has
// written the clamped width back.
float Water2D::LeftX() const { return worldX() - width * 0.5f; }
float Water2D::RightX() const { return worldX() + width * 0.5f; }

// ---- Build ---------------------------------------------------------------------------------------

void Water2D::Build() {
    // The clamped values go back into the public fields, so later code reads what was really
    // built. At least 8 columns keeps n - 1 above zero; 60 wide with 56 columns gives a spacing of
    // 60 / 55, about 1.09.
    resolution = std::max(resolution, kMinResolution);
    width = safeWidth();
    const int n = resolution;
    columnSpacing_ = width / static_cast<float>(n - 1);
    const auto un = static_cast<size_t>(n);
    // The columns are reset only when their number changes, so a rebuild at the same resolution
    // keeps the waves that are running.
    if (columnHeights_.size() != un) {
        columnHeights_.assign(un, 0.f);
        columnVelocities_.assign(un, 0.f);
        leftDeltas_.assign(un, 0.f);
        rightDeltas_.assign(un, 0.f);
    }

    meshRenderer_ = GetComponent<eng::render::MeshRenderer>();
    if (!meshRenderer_) meshRenderer_ = gameObject().AddComponent<eng::render::MeshRenderer>();
    // A material already held survives a rebuild. Otherwise the first shader name that can be
    // found wins, and if none is found the renderer is given a null material.
    if (!waterMaterial_) {
        for (std::string_view name : WorldSettings::WaterShaders)
            if (eng::render::Shader::Find(std::string(name))) {
                waterMaterial_ = eng::render::Material::Create(std::string(name), std::string(WorldSettings::WaterMaterialName));
                break;
            }
    }
    meshRenderer_->setMaterial(waterMaterial_);
    meshRenderer_->setSortingLayerName(sortingLayerName.empty() ? std::string(WorldSettings::WaterFallbackLayer)
                                                                : sortingLayerName);
    meshRenderer_->setSortingOrder(sortingOrder);

    if (meshVertices_.size() != un * kRows) {
        meshVertices_.assign(un * kRows, eng::Vec2{});
        meshColors_.assign(un * kRows, eng::Color32::From(eng::Color::white()));
    }
    // Two strips of n - 1 quads with six indices each: 56 columns give 12 * 55 = 660.
    const auto triangleCount = static_cast<size_t>(12 * (n - 1));
    if (meshTriangles_.size() != triangleCount) {
        meshTriangles_.clear();
        meshTriangles_.reserve(triangleCount);
        // Vertices lie row after row: foam from 0, surface from n, bottom from 2n. Starting at 0
        // joins foam to surface, and starting at n joins surface to bottom.
        for (int top : {0, n}) {
            const int low = top + n;
            for (int i = 0; i + 1 < n; ++i)
                meshTriangles_.insert(meshTriangles_.end(), {top + i, top + i + 1, low + i + 1, low + i + 1, low + i, top + i});
        }
    }
    const eng::Color32 foam = eng::Color32::From(foamColor.a > kMinFoamAlpha ? foamColor : surfaceColor);
    const eng::Color32 surface = eng::Color32::From(surfaceColor), deep = eng::Color32::From(deepColor);
    for (size_t i = 0; i < un; ++i) {
        meshColors_[i] = foam;
        meshColors_[un + i] = surface;
        meshColors_[2 * un + i] = deep;
    }

    if (!waterMesh_) waterMesh_ = std::make_shared<eng::render::Mesh>();
    waterMesh_->Clear();
    rebuildVertices();
    waterMesh_->vertices = meshVertices_;
    waterMesh_->colors = meshColors_;
    waterMesh_->triangles = meshTriangles_;
    // The bounds come from the height settings, not from the current vertices, because later
    // frames replace only the vertices. With the defaults the top is 2.5 + 0.35 + 0.25 + 1 = 4.1,
    // so the bounds run from -20 to 4.1.
    const float top = maxWaveDepth + waveHeight + foamThickness + 1.f;
    const eng::Vec2 centre{0.f, (top - depth) * 0.5f}, extents{width * 0.5f, (top + depth) * 0.5f};
    waterMesh_->fixedBounds = eng::render::Bounds{centre - extents, centre + extents};
    meshRenderer_->setMesh(waterMesh_);

    eng::BoxCollider2D* box = GetComponent<eng::BoxCollider2D>();
    if (!box) box = gameObject().AddComponent<eng::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize({width, depth});
    // Shifted down by half the depth, the box has its top edge on the rest line; crests rise out
    // of it.
    box->setOffset({0.f, -depth * 0.5f});
    triggerBox_ = box;
    overlapFilter_ = eng::ContactFilter2D::Layers(interactionLayers, false);
    // Room for a crowded basin, so the physics steps do not allocate.
    trackedBodies_.reserve(kRecordRoom);
    floatingBodies_.reserve(kRecordRoom);
    ragdollSplashTimes_.reserve(kRecordRoom);

    setupParticles();
}

// ---- Waves and springs ---------------------------------------------------------------------------

float Water2D::ambientWaveHeight(float x, float t) const {
    const float a = waveHeight;
    if (a <= kMinWaveHeight) return 0.f;
    const float l = std::max(waveLength, kMinWaveLength);
    const float s = waveSpeed * t;
    // Three sines of falling length (16, 6.88 and 3.04 at the default) are summed. At positive
    // speed the second runs towards +x and the others towards -x, and the inner sine shifts the
    // first one's phase with position so its crests are unevenly spaced.
    const float w1 = std::sin(kTau * (x / l + 0.15f * s + 0.5f * spatialDrift * std::sin(kTau * x / (3.7f * l))));
    const float w2 = std::sin(kTau * (x / (0.43f * l) - 0.23f * s));
    const float w3 = std::sin(kTau * (x / (0.19f * l) + 0.37f * s));
    float g = 0.6f * w1 + 0.3f * w2 + 0.1f * w3;
    // The power is taken of the magnitude and the sign put back, as a negative base with a
    // fractional exponent gives NaN. The weights above add up to 1, so g stays within -1 to 1 and
    // the power flattens small values: 0.5 at sharpness 0.45 becomes about 0.37.
    if (waveSharpness > kMinSharpness) g = std::copysign(std::pow(std::fabs(g), 1.f + waveSharpness), g);
    float b = 1.f;
    if (waveBreathing > kMinBreathing)
        b = 1.f - 0.5f * waveBreathing * (1.f - std::cos(kTau * t / std::max(breathingPeriod, kMinBreathingPeriod)));
    return a * g * b;
}

// Velocities are in height per step, not per second, and no time step enters here. Changing
// simulationHz therefore changes how fast the waves run and die down.
void Water2D::stepSprings() {
    const size_t n = columnHeights_.size();
    if (n == 0) return;
    std::vector<float>& h = columnHeights_;
    std::vector<float>& v = columnVelocities_;
    float energy = 0.f;
    for (size_t i = 0; i < n; ++i) {
        // The velocity is updated first and the height then moves by the new velocity. At the
        // default stiffness a column at height 1 and at rest gets velocity -0.02 and height 0.98.
        v[i] = v[i] - stiffness * h[i] - damping * v[i];
        h[i] += v[i];
        if (h[i] > maxWaveDepth) {
            h[i] = maxWaveDepth;
            v[i] *= 0.5f;
        } else if (h[i] < -maxWaveDepth) {
            h[i] = -maxWaveDepth;
            v[i] *= 0.5f;
        }
        energy += v[i] * v[i] + h[i] * h[i];
    }
    // Each pass takes its differences from heights that stay fixed until the second inner loop, so
    // the sweep direction does not skew the result. What a column hands to a neighbour it loses
    // through that neighbour's own delta: heights 1 and 0 at spread 0.12 exchange 0.12 and -0.12.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t j = 0; j < n; ++j) {
            if (j > 0) {
                leftDeltas_[j] = spread * (h[j] - h[j - 1]);
                v[j - 1] += leftDeltas_[j];
            }
            if (j + 1 < n) {
                rightDeltas_[j] = spread * (h[j] - h[j + 1]);
                v[j + 1] += rightDeltas_[j];
            }
        }
        for (size_t j = 0; j < n; ++j) {
            if (j > 0) h[j - 1] += leftDeltas_[j];
            if (j + 1 < n) h[j + 1] += rightDeltas_[j];
        }
    }
    if (energy / static_cast<float>(n) < kCalmEnergy) {
        // A tracked body keeps the surface awake even when it is flat. Once calm, the leftover
        // motion is set to zero.
        isCalm_ = trackedBodies_.empty();
        if (isCalm_) {
            std::fill(h.begin(), h.end(), 0.f);
            std::fill(v.begin(), v.end(), 0.f);
        }
    } else {
        isCalm_ = false;
    }
}

// ---- Mesh ----------------------------------------------------------------------------------------

void Water2D::rebuildVertices() {
    const size_t n = static_cast<size_t>(resolution);
    // The arrays are sized by Build. If resolution has been changed since, nothing is written
    // until the next Build.
    if (meshVertices_.size() != n * kRows) return;
    const float t = eng::Time::time();
    for (size_t i = 0; i < n; ++i) {
        // Vertices are local to the object, running from -width / 2 to width / 2. GetSurfaceY
        // subtracts worldX before asking for the ambient wave so that both use the same x.
        const float x = columnSpacing_ * static_cast<float>(i) - width * 0.5f;
        const float h = i < columnHeights_.size() ? columnHeights_[i] : 0.f;
        const float y = h + ambientWaveHeight(x, t);
        meshVertices_[i] = {x, y + foamThickness};
        meshVertices_[n + i] = {x, y};
        meshVertices_[2 * n + i] = {x, -depth};
    }
}

void Water2D::uploadVertices() {
    if (!waterMesh_ || meshVertices_.size() != static_cast<size_t>(resolution) * kRows) return;
    // Same length as at the build, so the copy reuses the mesh's room.
    waterMesh_->vertices = meshVertices_;
}

// ---- Surface queries -----------------------------------------------------------------------------

float Water2D::GetSurfaceY(float x) const {
    if (columnHeights_.empty()) return worldY();
    const int n = static_cast<int>(columnHeights_.size());
    const float spacing = columnSpacing_ > 0.f ? columnSpacing_ : safeWidth() / static_cast<float>(n - 1);
    // Stopping just short of the last column leaves a right neighbour to blend with: for 56
    // columns u ends at 54.999, so i is 54. An x beyond the edges reads the edge column's height.
    const float u = std::clamp((x - LeftX()) / spacing, 0.f, static_cast<float>(n) - 1.001f);
    const int i = static_cast<int>(u);
    const float h0 = columnHeights_[static_cast<size_t>(i)];
    const float h1 = columnHeights_[static_cast<size_t>(std::min(i + 1, n - 1))];
    const float f = std::clamp(u - static_cast<float>(i), 0.f, 1.f);
    return h0 + f * (h1 - h0) + worldY() + ambientWaveHeight(x - worldX(), eng::Time::time());
}

void Water2D::Splash(float x, float impulse, float splashWidth) {
    if (columnHeights_.empty() || x < LeftX() || std::fabs(impulse) < kMinSplashImpulse || x > RightX()) return;
    isCalm_ = false;
    const float j = std::clamp(impulse, -maxImpulse, maxImpulse);
    const int n = static_cast<int>(columnHeights_.size());
    const float spacing = columnSpacing_ > 0.f ? columnSpacing_ : safeWidth() / static_cast<float>(n - 1);
    const int m = static_cast<int>(std::nearbyint((x - LeftX()) / spacing));
    // A huge width reaches no further than the whole surface.
    const float reach = std::nearbyint(0.5f * splashWidth / spacing);
    // The finite test and the cap at n come before the cast, since converting a float too large
    // for int is undefined. The lower limit of 1 keeps the division by r below valid.
    const int r = std::clamp(std::isfinite(reach) ? static_cast<int>(std::min(reach, static_cast<float>(n))) : n, 1, n);
    for (int k = -r; k <= r; ++k) {
        const int c = m + k;
        if (c < 0 || c >= n) continue;
        // A raised cosine, 1 at the centre and 0 at distance r. With r = 3 the weights are 1,
        // 0.75, 0.25 and 0; with r = 1 only the centre column is pushed.
        const float w = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * (1.f - static_cast<float>(std::abs(k)) / static_cast<float>(r)));
        columnVelocities_[static_cast<size_t>(c)] += j * w;
    }
}

// ---- Registry ------------------------------------------------------------------------------------

const std::vector<Water2D*>& Water2D::activeWaters() { return WaterRegistry::current().activeWaters; }

// Height only ranks the candidates and excludes none, so a point far above or below a water still
// finds it. On equal distance the one enabled earlier stays.
Water2D* Water2D::FindAt(eng::Vec2 p) {
    Water2D* best = nullptr;
    float bestDistance = 0.f;
    for (Water2D* w : activeWaters()) {
        if (p.x < w->LeftX() || p.x > w->RightX()) continue;
        const float d = std::fabs(w->worldY() - p.y);
        if (!best || d < bestDistance) {
            best = w;
            bestDistance = d;
        }
    }
    return best;
}

// ---- Lifecycle and frame -------------------------------------------------------------------------

void Water2D::OnEnable() {
    std::vector<Water2D*>& list = WaterRegistry::current().activeWaters;
    // Guards against a second entry for the same water. The registry holds plain pointers, which
    // is why both OnDisable and OnDestroy erase this one.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    Build();
}

void Water2D::OnDisable() {
    std::erase(WaterRegistry::current().activeWaters, this);
    clearTracking();
}

void Water2D::OnDestroy() {
    std::erase(WaterRegistry::current().activeWaters, this);
    // The mesh is detached only if the renderer still shows this water's own, so one set by other
    // code is left alone.
    if (auto* r = GetComponent<eng::render::MeshRenderer>(); r && r->mesh() == waterMesh_) r->setMesh(nullptr);
    meshRenderer_ = nullptr;
    waterMesh_.reset();
    waterMaterial_.reset();
    if (particleTexture_) particleTexture_->Destroy();
    particleTexture_.reset();
    roundParticleMaterial_.reset();
}

void Water2D::Update() {
    keepRoomAhead(trackedBodies_);
    keepRoomAhead(floatingBodies_);
    keepRoomAhead(ragdollSplashTimes_);
    const float dt = eng::Time::deltaTime();
    // Sleeping takes all three conditions. No time is accumulated meanwhile, so waking brings no
    // burst of overdue steps.
    if (!(sleepWhenCalm && isCalm_ && !isVisible_)) {
        stepAccumulator_ += dt;
        const float step = 1.f / static_cast<float>(std::max(simulationHz, 1));
        int steps = 0;
        while (stepAccumulator_ >= step && steps < kMaxStepsPerFrame) {
            stepSprings();
            stepAccumulator_ -= step;
            ++steps;
        }
        // At 30 Hz a frame of 0.5 s runs four steps and drops the remaining 0.37 s or so, which
        // keeps one slow frame from loading the next ones.
        if (steps == kMaxStepsPerFrame) stepAccumulator_ = 0.f;
    }
    // Rebuilt in each visible frame even when the springs are calm, because the ambient waves move
    // with game time.
    if (isVisible_) {
        rebuildVertices();
        uploadVertices();
    }
    pruneTimer_ += dt;
    if (pruneTimer_ > PruneInterval) {
        pruneTimer_ = 0.f;
        pruneRagdollTimes();
    }
}

}  // namespace world

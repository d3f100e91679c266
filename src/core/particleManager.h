#pragma once
#include <string>
#include <vector>

#include "core/ServicesSettings.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::render {
class ParticleSystem;
}

namespace core {

// A pool of hit effects made at start from one template; any contact handler plays one at a
// point with a strength. No object is made after start: an effect is reused once its template's
// own stop behaviour has deactivated it.
class particleManager : public eng::Component {
public:
    // The last-woken instance.
    static eng::Ref<particleManager> instance;

    // Strengths below this play nothing; above the cap they are held at it.
    static constexpr float MinStrength = 5.f;
    static constexpr float StrengthCap = 10.f;
    static constexpr float StrongAbove = 7.f;
    static constexpr float StrongScale = 0.7f;
    static constexpr float LifetimeDivisor = 40.f;
    static constexpr float BusyTime = 0.04f;

    // The template of one hit effect (an object carrying a particle system).
    std::string prefabParticle{ServicesSettings::HitEffectTemplate};
    int numParticle = 8;
    std::vector<eng::Ref<eng::render::ParticleSystem>> ps;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void hitpsActivateAtPos(float x, float y, float strength);
    bool isReady() const { return ready_; }

private:
    bool ready_ = false;
};

}  // namespace core

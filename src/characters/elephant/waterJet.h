#pragma once
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioClip;
namespace render {
class ParticleSystem;
}
}  // namespace eng

namespace characters {

// The elephant's water jet, on the object of its area effector under the trunk: switched on by
// the controller (its object made active), it sprays and hisses, and switches itself off
// `lifeTime` seconds later, so a jet fired by a punch, which no held stick keeps going, ends.
// The controller switches it on again at once while the stick keeps it charged.
class waterJet : public eng::Component {
public:
    float lifeTime = 1.f;
    float volume = 0.6f;
    eng::Ref<eng::render::ParticleSystem> spray;
    // The spray sound, or the address it is loaded from.
    std::shared_ptr<const eng::AudioClip> sprayClip;
    std::string sprayAddress;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Switches the jet off (its object inactive).
    void switchOff();
};

}  // namespace characters

/*
 * Makes the debris block and registers its builder under the debris address, so blocks can be made
 * from the template by that key.
 */
#include "content/world/DebrisTemplate.h"

#include <string>

#include "body/BodySettings.h"
#include "content/ContentAddresses.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "world/debrisFit.h"

namespace content {

namespace {
// Until it is lent (and sized to its block).
constexpr float kIdleSize = 0.25f;
constexpr float kFriction = 0.6f;
}  // namespace

eng::GameObject* buildDebrisBlock() {
    eng::GameObject* go = eng::GameObject::Create("debris");
    go->setLayer(core::PhysicsLayers::DroppedWeapon);
    go->setTag(std::string(body::BodySettings::GroundTag));
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    // A placeholder size, so the collider has a valid shape before debrisFit has a block to match.
    box->setSize({kIdleSize, kIdleSize});
    box->setFriction(kFriction);
    go->AddComponent<world::debrisFit>();
    // Switched off last, once fully set up, so an idle block neither collides nor falls until it
    // is activated.
    go->SetActive(false);
    return go;
}

void registerDebrisTemplates(eng::Engine& engine) {
    engine.templates().registerTemplate(ContentAddresses::kDebrisBlock, [] { return buildDebrisBlock(); });
}

}  // namespace content

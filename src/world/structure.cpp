#include "world/structure.h"

#include <string>

#include "core/PhysicsLayers.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "world/WorldSettings.h"
#include "world/structureManager.h"

namespace world {

static_assert(structure::FreeLayer == core::PhysicsLayers::Building);

void structure::Awake() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    if (!rb) eng::Log::Warn(WorldSettings::LogPieceNoBody, gameObject().name());
}

bool structure::canBeGrabbed() const {
    const structureManager* m = mainStruct.get();
    return m && m->structData && m->structData->canBeGrabbed;
}

void structure::setLayer(int layer) {
    gameObject().setLayer(layer);
    eng::RigidBody2D* body = rb.get();
    const structureManager* m = mainStruct.get();
    if (!body || !m || !m->structData) return;
    if (!massTaken_) {
        rbMass = body->mass();
        massTaken_ = true;
    }
    body->setMass(m->structData->rbMassGrab);
}

void structure::scheduleRestore(float delay) {
    Invoke(std::string(WorldSettings::CallRestorePiece), delay, [this] { restorePiece(); });
}

void structure::restorePiece() {
    if (hasOwner()) return;
    canBeDestroyed = true;
    gameObject().setLayer(FreeLayer);
    if (eng::RigidBody2D* body = rb.get(); body && massTaken_) body->setMass(rbMass);
}

}  // namespace world

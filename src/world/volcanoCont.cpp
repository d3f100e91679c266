/*
 * Moves one piece of ground at a time between two heights. A repeating tick calls `switchTerrain`,
 * which only sets the piece and the direction; `FixedUpdate` reads both and does the moving.
 * `modified` tells the tick whether a piece is down and must rise before another is drawn.
 */
#include "world/volcanoCont.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "world/WorldSettings.h"

namespace world {

void volcanoCont::Awake() {
    InvokeRepeating(WorldSettings::CallSwitchTerrain, TickPeriod, TickPeriod, [this] { switchTerrain(); });
}

bool volcanoCont::supported() {
    if (!terrain.empty()) return true;
    // Both the tick and the physics step ask this, so `warned_` keeps the log to one line.
    if (!warned_) eng::Log::Warn(WorldSettings::LogVolcanoNoTerrain, gameObject().name());
    warned_ = true;
    return false;
}

void volcanoCont::switchTerrain() {
    if (!supported()) return;
    if (modified) {
        modified = false;
        stateUp = true;
    } else {
        modified = true;
        // The draw happens only on the way down; the rising tick keeps the index, so the same
        // piece comes back up.
        selectTerrain = eng::Random::Range(0, static_cast<int>(terrain.size()));
        stateUp = false;
    }
    setEnabled(true);
}

void volcanoCont::FixedUpdate() {
    if (!supported() || selectTerrain < 0 || selectTerrain >= static_cast<int>(terrain.size())) return;
    eng::GameObject* piece = terrain[static_cast<size_t>(selectTerrain)].get();
    if (!piece) return;
    eng::Transform& t = piece->transform();
    const float y = t.position().y;
    float direction = 0.f;
    // The height is checked before the move, so the last step may pass the limit by up to one
    // step, 0.02 units at a 0.02 s step; after that the direction stays 0.
    if (stateUp && y < hightValue) direction = 1.f;
    else if (!stateUp && y > lowValue) direction = -1.f;
    if (direction == 0.f) return;
    const eng::Vec2 target = t.position() + t.up() * (direction * Speed * eng::Time::fixedDeltaTime());
    // A kinematic piece is driven, so what stands on it rides along; any other is placed.
    auto* body = piece->GetComponent<eng::RigidBody2D>();
    if (body && body->isKinematic()) body->MovePosition(target);
    else t.setPosition(target);
}

}  // namespace world

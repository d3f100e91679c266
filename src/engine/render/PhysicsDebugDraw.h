#pragma once

namespace eng {
struct PhysicsDebugView;
}

namespace eng::render {

class DebugDraw;

// Draws the physics world into the debug view: every collider outlined by its body's kind
// (dynamic awake, asleep, kinematic, static; triggers dimmed), a spoke on circles to show turning,
// joints as lines from each body through its anchors, and this step's contact points with
// their normals.
void DrawPhysicsDebug(const PhysicsDebugView& view, DebugDraw& out);

}  // namespace eng::render

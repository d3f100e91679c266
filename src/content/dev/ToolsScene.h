#pragma once

namespace content {

// The development scene: one marching-squares cell (SquareTester; its corners and midpoints show
// with --debug-physics) and a ball that travels up and back (tweenTest).
void buildToolsScene();

}  // namespace content

#pragma once

namespace eng {

class GameObject;

// A part of the engine that runs in the frame (input, assets, physics, tweens, drawing).
// The engine calls the hooks in the frame order; each is optional.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void onInput() {}
    virtual void onAssets() {}
    // Before each fixed step, outside it: room for what the step will take is made here.
    virtual void onBeforeFixedStep() {}
    // Each fixed step, after every FixedUpdate: the world step, contacts, joint breaks.
    virtual void onPhysicsStep(float /*dt*/) {}
    virtual void onTweens(float /*dt*/, float /*unscaledDt*/) {}
    virtual void onRender() {}
    // Last in the frame, after the destroy flush (never inside a fixed step).
    virtual void onFrameEnd() {}
    // Before a scene's objects are removed, and after the new scene is built.
    virtual void onSceneUnloading() {}
    virtual void onSceneLoaded() {}
    // An object is about to be removed from the table (its components already had OnDestroy).
    virtual void onObjectDestroyed(GameObject&) {}
    virtual void onLayerChanged(GameObject&) {}
};

}  // namespace eng
